// The result outbox: what a send's outcome means, the file across a restart, a damaged file, and
// results of another account.
#include "services/ResultOutbox.h"

#include <gtest/gtest.h>

#include "engine/files/PersistentData.h"
#include "services/GlobalScript.h"
#include "tests/support/DataFolder.h"

namespace kq {
namespace {

// Checks how an unsent result is handled from the HTTP answer to the next attempt: sorting an
// answer into an outcome, keeping entries in a file, and deciding whether an entry may go out
// under the current profile. The outbox list and GlobalScript::profileData are shared static
// state, so the tests that touch files open their own data folder before anything else. Reload
// stands in for a program restart, because it reads the list again from the file.
TEST(ResultOutbox, OnlyWhatSurelyDidNotArriveIsSentAgain) {
    struct Case {
        bool connectionError, requestSent;
        long status;
        std::string body;
        SendOutcome outcome;
    } cases[] = {
        {true, false, 0, "", SendOutcome::NotSent},  // refused, offline
        {true, true, 0, "", SendOutcome::Unknown},   // sent, answer lost or timed out
        {false, true, 500, "<html>", SendOutcome::NotSent},
        {false, true, 503, "", SendOutcome::NotSent},
        {false, true, 429, "", SendOutcome::NotSent},
        {false, true, 200, R"({"status":"success"})", SendOutcome::Taken},
        {false, true, 422, R"({"status":"error"})", SendOutcome::Refused},
        {false, true, 200, R"({"status":"error"})", SendOutcome::Refused},
    };
    // The body counts as well as the status: 200 with an error body and 422 are both Refused,
    // while 500, 503 and 429 are NotSent. A lost connection is NotSent only if the request had not
    // gone out.
    for (const Case& c : cases) {
        HttpResponse r;
        r.connectionError = c.connectionError;
        r.requestSent = c.requestSent;
        r.status = c.status;
        r.body = c.body;
        EXPECT_EQ(ClassifySend(r), c.outcome) << c.status << " " << c.body;
    }
}

TEST(ResultOutbox, EntriesOutliveARestartAndADamagedFileIsSetAside) {
    testing::DataFolder data("kq-outbox");
    // Entries stay in memory between tests, so the list must be read again after the folder has
    // changed.
    ResultOutbox::Reload();
    EXPECT_TRUE(ResultOutbox::Entries().empty());
    const std::string a = ResultOutbox::NewKey(), b = ResultOutbox::NewKey();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    ASSERT_TRUE(ResultOutbox::Add({a, R"({"game_id":1})", ""}));
    ASSERT_TRUE(ResultOutbox::Add({b, R"({"game_id":2})", "acc"}));
    // Adding a stored key again still reports success but makes no second entry, so three Add
    // calls leave two entries.
    ASSERT_TRUE(ResultOutbox::Add({a, R"({"game_id":1})", ""}));  // once per key
    ResultOutbox::Reload();                                       // as a new start reads it
    ASSERT_EQ(ResultOutbox::Entries().size(), 2u);
    EXPECT_EQ(ResultOutbox::Entries()[1].account, "acc");
    ResultOutbox::Remove(a);
    // Reading the file again proves that the removal was written to it and not just made in
    // memory.
    ResultOutbox::Reload();
    ASSERT_EQ(ResultOutbox::Entries().size(), 1u);
    EXPECT_TRUE(ResultOutbox::Contains(b));

    // The text starts like a list but breaks off, so it does not parse. Loading must then give an
    // empty outbox and keep a file under the added suffix.
    ASSERT_TRUE(files::WriteFileAtomic(ResultOutbox::Path(), "[{\"key\": 5}, torn"));
    ResultOutbox::Reload();
    EXPECT_TRUE(ResultOutbox::Entries().empty());
    EXPECT_TRUE(files::Exists(ResultOutbox::Path() + ".unreadable")) << "kept for a person";
    ResultOutbox::Reload();
}

TEST(ResultOutbox, AResultGoesOutOnlyInItsOwnAccountsName) {
    testing::DataFolder data("kq-outbox");
    GlobalScript::profileData.data.email = "Rita@example.com";
    const std::string rita = CurrentAccount();
    EXPECT_FALSE(rita.empty());
    EXPECT_EQ(rita.find("rita"), std::string::npos) << "not the address itself";
    EXPECT_TRUE(SendableNow({"k", "{}", rita}));
    // An entry without an account is not tied to a profile, so it may go out here and also below,
    // when no address is set.
    EXPECT_TRUE(SendableNow({"k", "{}", ""}));
    GlobalScript::profileData.data.email = "other@example.com";
    EXPECT_FALSE(SendableNow({"k", "{}", rita}));
    GlobalScript::profileData.data.email = "";
    EXPECT_FALSE(SendableNow({"k", "{}", rita})) << "waits until the profile is in";
    EXPECT_TRUE(SendableNow({"k", "{}", ""}));
}

}  // namespace
}  // namespace kq
