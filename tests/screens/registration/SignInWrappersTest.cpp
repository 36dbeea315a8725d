// The social sign-in wrappers over the local kits, and the stored session of a sign-in.
#include <gtest/gtest.h>

#include "screens/registration/FacebookLogin.h"
#include "screens/registration/GoogleLogin.h"
#include "screens/registration/SignInState.h"
#include "tests/screens/registration/DataFolder.h"

namespace kq {
namespace {

using kits::Kits;

// Drives the social sign-in wrappers against the local kits, then checks what StoreSignIn writes
// for a server answer. Login only starts the work; its callback arrives through Kits::Poll, which
// the tests call a fixed number of times, so a callback that never comes shows as an unchanged
// count and not as a hang. Failures are chosen through Kits::Config before Login is called. The
// results of a sign-in end up in GlobalScript, which is shared by all code in the process, so a
// test that depends on empty values must clear them itself.
class WrappersTest : public DataFolderTest {};

struct FacebookOutcome {
    int calls = 0;
    std::string userId, name, token;
    size_t jpegBytes = 0;
};

// Runs one whole sign-in and reports what reached the callback; calls stays 0 when none did. The
// callback writes to a local by reference, so the polling has to happen before the function
// returns.
FacebookOutcome RunFacebook() {
    FacebookOutcome out;
    Ref<FacebookLogin> fb = FacebookLogin::CreateForProcess();
    Kits::Poll();  // the kit's start-up
    fb->Login([&](const std::string& id, const std::string& name, const std::string& token,
                  std::vector<std::uint8_t> jpeg) {
        ++out.calls;
        out.userId = id;
        out.name = name;
        out.token = token;
        out.jpegBytes = jpeg.size();
    });
    // A sign-in has a login, a graph and a picture step, so one poll is not relied on to finish
    // it.
    for (int i = 0; i < 10; ++i) Kits::Poll();
    return out;
}

TEST_F(WrappersTest, FacebookSuccessHandsOverIdTokenAndPicture) {
    FacebookOutcome out = RunFacebook();
    ASSERT_EQ(out.calls, 1);
    EXPECT_FALSE(out.userId.empty());
    EXPECT_FALSE(out.token.empty());
    EXPECT_GT(out.jpegBytes, 100u);
    // Besides the callback, the user id is also left in GlobalScript, and the two must agree.
    EXPECT_EQ(GlobalScript::facebookUserid(), out.userId);
}

TEST_F(WrappersTest, FacebookStopsSilentlyOnAnyFailedStep) {
    const std::pair<const char*, const char*> failures[] = {
        {"login", "cancel"}, {"login", "error"},  {"graph", "error"},
        {"graph", "cancel"}, {"picture", "none"}, {"picture", "error"}};
    for (auto [op, value] : failures) {
        // The kits are started again for each row, in the same folder, before that row's failure
        // is set.
        Kits::Start(dir);
        Kits::Log().SetSink(nullptr);
        Kits::Config().Set("facebook", op, value);
        // A failure at any of the three steps means no callback at all, so a caller cannot count
        // on being told that the sign-in stopped.
        EXPECT_EQ(RunFacebook().calls, 0) << op << " " << value;
    }
}

TEST_F(WrappersTest, GoogleConfigurationAndOutcomes) {
    Ref<GoogleLogin> google = GoogleLogin::CreateForProcess("client-1");
    EXPECT_EQ(google->configuration.webClientId, "client-1");
    EXPECT_TRUE(google->configuration.requestEmail);
    EXPECT_TRUE(google->configuration.requestIdToken);
    EXPECT_FALSE(google->configuration.useGameSignIn);
    EXPECT_FALSE(google->configuration.requestProfile);

    int calls = 0;
    std::string token;
    auto done = [&](const std::string&, const std::string&, const std::string& t,
                    const std::string&) {
        ++calls;
        token = t;
    };
    google->Login(done);
    for (int i = 0; i < 5; ++i) Kits::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(token.empty());
    // The kit itself now holds the request for an id token, so the wrapper's configuration reached
    // it and did not stay a local setting.
    EXPECT_TRUE(Kits::Google().Configuration().requestIdToken);

    for (const char* outcome : {"cancel", "error"}) {
        Kits::Config().Set("google", "signin", outcome);
        google->Login(done);
        for (int i = 0; i < 5; ++i) Kits::Poll();
        // The count is still 1 from the earlier success: neither a cancel nor an error adds a
        // call.
        EXPECT_EQ(calls, 1) << outcome;
    }
}

TEST_F(WrappersTest, AWrapperReplacedByALaterSplashCallsNothing) {
    int calls = 0;
    Ref<GoogleLogin> first = GoogleLogin::CreateForProcess("a");
    // The login is left pending on purpose, with no poll before the second wrapper is created.
    first->Login([&](auto&&...) { ++calls; });
    Ref<GoogleLogin> second = GoogleLogin::CreateForProcess("b");
    // Creating the second wrapper ends the first, and the reference held here turns false. The
    // polls that follow would deliver the pending answer, and the callback must stay silent.
    EXPECT_FALSE(first);
    for (int i = 0; i < 5; ++i) Kits::Poll();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(second);
}

TEST_F(WrappersTest, StoreSignInKeepsTheSession) {
    SuccessResponseParams answer;
    answer.status = "success";
    answer.data.access_token = "tok-123";
    answer.data.name = "Ann";
    answer.data.country_code = "EG";
    StoreSignIn(answer, 0);
    // The token is stored with its "Bearer " prefix already added, so code that reads it must not
    // add another.
    EXPECT_EQ(GlobalScript::SessionToken(), "Bearer tok-123");
    EXPECT_EQ(GlobalScript::UserLogIn(), 0);
    EXPECT_EQ(GlobalScript::profileData.data.name, "Ann");
    EXPECT_EQ(GlobalScript::CountryCode(), "EG");
    EXPECT_EQ(GlobalScript::SSignInType(), "");  // e-mail sign-in leaves it

    // An empty country code does not keep the "EG" stored just before; it is replaced by the
    // default "UAE".
    answer.data.country_code = "";
    StoreSignIn(answer, 1, "google");
    EXPECT_EQ(GlobalScript::UserLogIn(), 1);
    EXPECT_EQ(GlobalScript::SSignInType(), "google");
    EXPECT_EQ(GlobalScript::CountryCode(), "UAE");
    // The token is kept among the credentials, not the plain settings.
    EXPECT_FALSE(PlayerPrefs::HasKey("sessionToken"));
}

// Every sign-in road stores a session only from a success with a token that can go in a header:
// "Bearer " alone would sign the user in and every later request would be refused.
TEST_F(WrappersTest, NoSessionWithoutAToken) {
    struct Case {
        const char* status;
        std::string token;
        bool starts;
    } cases[] = {
        {"success", "tok-123", true},  {"success", "", false},        {"error", "tok-123", false},
        {"success", "tok 123", false}, {"success", "tok\r\n", false}, {"", "tok-123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " / " + c.token);
        // A refused answer changes nothing, so values left by the row before would look like a
        // stored session. All three are cleared before each row.
        GlobalScript::SetSessionToken("");
        GlobalScript::SetUserLogIn(0);
        GlobalScript::profileData = {};
        SuccessResponseParams answer;
        answer.status = c.status;
        answer.data.access_token = c.token;
        answer.data.name = "Nobody";
        EXPECT_EQ(CanStartSession(answer), c.starts);
        // Storing makes the same decision as CanStartSession and returns it. On a refusal the
        // token, the signed-in flag and the profile all stay as they were, so no half-stored
        // session remains.
        EXPECT_EQ(StoreSignIn(answer, 1, "google"), c.starts);
        EXPECT_EQ(GlobalScript::SessionToken().empty(), !c.starts);
        EXPECT_EQ(GlobalScript::UserLogIn(), c.starts ? 1 : 0);
        EXPECT_EQ(GlobalScript::profileData.data.name, c.starts ? "Nobody" : "");
    }
}

}  // namespace
}  // namespace kq
