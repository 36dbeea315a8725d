// The queue that hands results to the main thread, and how outcome settings are found.
#include <stdexcept>

#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Checks how queued results are delivered and how outcome settings are looked up. The queue keeps
// each callback with its owner until Poll() runs them in posting order, leaving out those whose
// owner is gone. A setting is searched from the value set in code, through the environment, down
// to the config file, and Choose() turns the text into an enum value or a fallback.
TEST(CompletionQueue, RunsResultsOnlyWhenPolledAndInOrder) {
    CompletionQueue queue;
    auto owner = std::make_shared<int>(0);
    std::vector<int> ran;
    queue.Post(owner, [&] {
        ran.push_back(1);
        queue.Post(owner, [&] { ran.push_back(3); });  // queued while polling: next poll
    });
    queue.Post(owner, [&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // Poll() returns how many callbacks ran. It is 2 and not 3, so a callback that posts again
    // cannot keep one poll going forever.
    EXPECT_EQ(queue.Poll(), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Poll(), 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Poll(), 0);
}

TEST(CompletionQueue, DropsResultsOfOwnersThatAreGoneAndSurvivesThrowingCallbacks) {
    CompletionQueue queue;
    std::string error;
    queue.onError = [&](const std::string& what) { error = what; };
    auto gone = std::make_shared<int>(0);
    auto alive = std::make_shared<int>(0);
    bool goneRan = false, afterThrowRan = false;
    queue.Post(gone, [&] { goneRan = true; });
    queue.Post(alive, [] { throw std::runtime_error("bad answer"); });
    queue.Post(alive, [&] { afterThrowRan = true; });
    // This releases the last reference, so the queue must not keep its owners alive.
    gone.reset();
    queue.Poll();
    EXPECT_FALSE(goneRan);
    EXPECT_TRUE(afterThrowRan);
    // The exception stays inside Poll(); its text goes to onError and the callback after it still
    // runs.
    EXPECT_EQ(error, "bad answer");
}

class KitConfigTest : public KitTest {};

TEST_F(KitConfigTest, SetterBeatsEnvironmentBeatsFile) {
    WriteConfigFile(R"({"facebook": {"login": "error", "graph": "cancel"}, "google": "cancel"})");
    KitConfig& config = Context().Config();
    EXPECT_EQ(config.OutcomeText("facebook", "login"), "error");
    EXPECT_EQ(config.OutcomeText("google", "signin"), "cancel");  // kit-wide entry of the file

    setenv("KQ_KIT_FACEBOOK", "success", 1);
    EXPECT_EQ(config.OutcomeText("facebook", "login"), "success");  // kit-wide env over the file
    // The variable for one operation outranks the kit-wide one, which still says "success".
    setenv("KQ_KIT_FACEBOOK_LOGIN", "cancel", 1);
    EXPECT_EQ(config.OutcomeText("facebook", "login"), "cancel");
    config.Set("facebook", "login", "error");
    EXPECT_EQ(config.OutcomeText("facebook", "login"), "error");
    // Clear() takes away just the value set in code, so the environment's "cancel" shows again.
    config.Clear("facebook", "login");
    EXPECT_EQ(config.OutcomeText("facebook", "login"), "cancel");

    // The kit-wide setting is for outcomes only, not for values such as a path.
    EXPECT_EQ(config.Value("facebook", "applink"), std::nullopt);
}

TEST_F(KitConfigTest, MalformedFileAndUnknownOutcomesAreReportedAndIgnored) {
    WriteConfigFile("{\"facebook\": {\"login\": ");
    EXPECT_EQ(Context().Config().OutcomeText("facebook", "login"), std::nullopt);
    ASSERT_FALSE(Context().Log().Find("config", "warning").empty());

    Configure("gallery", "pick", "maybe");
    enum class E { A, B };
    // "maybe" is not in the list, so the last argument is returned and one warning is logged.
    EXPECT_EQ(Context().Choose("gallery", "pick", {{"a", E::A}, {"b", E::B}}, E::B), E::B);
    EXPECT_EQ(Context().Log().Find("gallery", "warning").size(), 1u);

    // A kit-wide value that one operation does not know falls back silently.
    setenv("KQ_KIT_REWARDED", "cancel", 1);
    EXPECT_EQ(Context().Choose("rewarded", "init", {{"success", E::A}, {"error", E::B}}, E::A),
              E::A);
    EXPECT_TRUE(Context().Log().Find("rewarded", "warning").empty());
}

TEST_F(KitConfigTest, FileValuesOfEveryScalarTypeAreRead) {
    WriteConfigFile(
        R"({"apple": {"supported": false}, "device": {"screen": "720x1280", "kind": "Handheld"},
                        "share": {"retries": 3}, "bad": [1, 2]})");
    // JSON booleans and numbers are read as text: false becomes "false" and 3 becomes "3". Flag()
    // then lets "false" win over its default of true.
    EXPECT_EQ(Context().Config().Value("apple", "supported"), "false");
    EXPECT_EQ(Context().Config().Value("share", "retries"), "3");
    EXPECT_FALSE(Context().Flag("apple", "supported", true));
    EXPECT_EQ(Context().Log().Find("config", "warning").size(), 1u);  // the array
}

}  // namespace
}  // namespace kq::kits
