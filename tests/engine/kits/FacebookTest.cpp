// The local Facebook kit: login outcomes, graph answers, sharing, log-out.
#include <nlohmann/json.hpp>

#include "engine/kits/LocalIdentities.h"
#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Drives the local Facebook kit from initialisation through login, graph queries, sharing and
// log-out, and checks what the callbacks receive. The helpers start an operation, poll once so
// that its queued result is delivered, and hand that result back. Outcomes are chosen by a setter,
// an environment variable or the config file. The kit keeps its login state between calls, so a
// later step in a test sees the user and permissions of the latest login.
class FacebookTest : public KitTest {
  protected:
    FacebookKit& Fb() { return *Kits().facebook; }

    // A failed ASSERT here leaves just this helper: the test is marked as failed but its next
    // lines still run.
    void InitKit() {
        bool done = false;
        Fb().Init([&] { done = true; }, nullptr);
        Poll();
        ASSERT_TRUE(done);
    }

    // The callback writes to a local variable by reference, so the poll has to happen before this
    // returns. An empty return value means the callback did not run.
    std::optional<FacebookLoginResult> LogIn(std::vector<std::string> permissions = {
                                                 "public_profile", "email"}) {
        std::optional<FacebookLoginResult> result;
        Fb().LogInWithReadPermissions(permissions,
                                      [&](const FacebookLoginResult& r) { result = r; });
        EXPECT_FALSE(result) << "the result must wait for the poll";
        Poll();
        return result;
    }

    FacebookGraphResult Graph(const std::string& query) {
        std::optional<FacebookGraphResult> result;
        Fb().GraphRequest(query, "GET", [&](const FacebookGraphResult& r) { result = r; });
        Poll();
        EXPECT_TRUE(result);
        // An unanswered request gives a default result, so callers can read its fields without
        // dereferencing an empty optional.
        return result.value_or(FacebookGraphResult{});
    }
};

TEST_F(FacebookTest, LoginOutcomeChosenBySetter) {
    struct Case {
        const char* outcome;
        bool loggedIn, cancelled, error;
    } cases[] = {{"success", true, false, false},
                 {"cancel", false, true, false},
                 {"error", false, false, true}};
    InitKit();
    for (const Case& c : cases) {
        Configure("facebook", "login", c.outcome);
        const auto result = LogIn();
        ASSERT_TRUE(result) << c.outcome;
        EXPECT_EQ(result->accessToken.has_value(), c.loggedIn) << c.outcome;
        EXPECT_EQ(result->cancelled, c.cancelled) << c.outcome;
        EXPECT_EQ(!result->error.empty(), c.error) << c.outcome;
        EXPECT_EQ(Fb().IsLoggedIn(), c.loggedIn) << c.outcome;
        // Without this, the user of the "success" case would still be logged in when the "cancel"
        // case expects IsLoggedIn() to be false.
        Fb().LogOut();
    }
}

TEST_F(FacebookTest, LoginOutcomeChosenByEnvironmentAndByFile) {
    // The variable names no operation, so it reaches init as well as login.
    setenv("KQ_KIT_FACEBOOK", "cancel", 1);
    InitKit();  // "cancel" is no outcome of init: it still comes up
    EXPECT_TRUE(Fb().IsInitialized());
    EXPECT_TRUE(LogIn()->cancelled);

    // The environment outranks the file, so it has to go first. Dropping the set as well makes
    // InitKit() build a new one after the file is written.
    ClearKitEnvironment();
    set.reset();
    WriteConfigFile(R"({"facebook": {"login": "error"}})");
    InitKit();
    EXPECT_FALSE(LogIn()->error.empty());
}

TEST_F(FacebookTest, FailedInitialisationMakesLoginFail) {
    Configure("facebook", "init", "error");
    InitKit();
    EXPECT_FALSE(Fb().IsInitialized());
    // Login still answers through its callback when initialisation failed; the failure arrives as
    // error text and no token.
    const auto result = LogIn();
    EXPECT_FALSE(result->error.empty());
    EXPECT_FALSE(result->accessToken);
}

TEST_F(FacebookTest, LoginGivesTheLocalUserAndAFreshTokenThatIsNeverLogged) {
    std::vector<bool> shown;
    // Init is called directly because InitKit() passes no callback for the game being hidden and
    // shown.
    Fb().Init([] {}, [&](bool isGameShown) { shown.push_back(isGameShown); });
    Poll();
    const auto first = LogIn();
    ASSERT_TRUE(first && first->accessToken);
    EXPECT_EQ(first->accessToken->userId, local::kFacebookUserId);
    EXPECT_TRUE(local::TokenNamesUser(first->accessToken->tokenString, local::kFacebookTokenPrefix,
                                      local::kFacebookUserId));
    EXPECT_EQ(Fb().CurrentAccessToken()->tokenString, first->accessToken->tokenString);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));  // the dialog covered the app and left
    const auto second = LogIn();
    // The user is the same but the token differs, so a token cannot be used to tell whether the
    // user changed.
    EXPECT_NE(second->accessToken->tokenString, first->accessToken->tokenString);

    const std::string log = AllLogText();
    EXPECT_EQ(log.find(first->accessToken->tokenString), std::string::npos);
    // Searching for the prefix also covers the token of the second login. The check after it shows
    // that the call itself was logged, so an empty log cannot pass.
    EXPECT_EQ(log.find(local::kFacebookTokenPrefix), std::string::npos);
    EXPECT_NE(log.find("LogInWithReadPermissions"), std::string::npos);
}

TEST_F(FacebookTest, MeRequestAnswersTheAskedFieldsAndEmailOnlyWithItsPermission) {
    InitKit();
    LogIn();
    const auto me = nlohmann::json::parse(Graph("/me?fields=id,name,email,first_name").rawResult);
    EXPECT_EQ(me["id"], local::kFacebookUserId);
    EXPECT_EQ(me["name"], local::kFacebookName);
    EXPECT_EQ(me["email"], local::kFacebookEmail);
    EXPECT_EQ(me["first_name"], local::kFacebookFirstName);
    EXPECT_FALSE(me.contains("last_name"));

    // The second login replaces the granted permissions. The query still asks for the email, but
    // the answer leaves it out without failing. The path has no leading slash this time, and both
    // forms must work.
    LogIn({"public_profile"});
    const auto noEmail = nlohmann::json::parse(Graph("me?fields=id,email").rawResult);
    EXPECT_FALSE(noEmail.contains("email"));
    EXPECT_EQ(noEmail["id"], local::kFacebookUserId);
}

TEST_F(FacebookTest, PictureRequestGivesAPictureOfTheAskedSize) {
    InitKit();
    LogIn();
    const FacebookGraphResult picture = Graph("me/picture?type=square&height=128&width=128");
    ASSERT_TRUE(picture.texture);
    EXPECT_EQ(picture.texture->width, 128);
    EXPECT_EQ(picture.texture->height, 128);
    // Four bytes per pixel: 128 x 128 x 4 = 65536.
    EXPECT_EQ(picture.texture->pixels.size(), 128u * 128u * 4u);

    // A user without a picture is a normal answer: there is no texture, yet the result does not
    // count as failed.
    Configure("facebook", "picture", "none");
    const FacebookGraphResult none = Graph("/me/picture?type=square&height=128&width=128");
    EXPECT_FALSE(none.texture);
    EXPECT_FALSE(none.Failed());
}

TEST_F(FacebookTest, GraphFailures) {
    InitKit();
    EXPECT_FALSE(Graph("/me?fields=id").error.empty()) << "no user logged in";
    LogIn();
    Configure("facebook", "graph", "cancel");
    EXPECT_TRUE(Graph("/me?fields=id").cancelled);
    Configure("facebook", "graph", "error");
    const FacebookGraphResult failed = Graph("/me?fields=id");
    EXPECT_FALSE(failed.error.empty());
    // A failed query carries its error twice, as text and as an "error" member of the JSON body.
    EXPECT_TRUE(nlohmann::json::parse(failed.rawResult).contains("error"));
    EXPECT_FALSE(Graph("/12345/friends").error.empty());
}

TEST_F(FacebookTest, FeedShareAppRequestAndLogOut) {
    InitKit();
    LogIn();
    std::optional<FacebookShareResult> shared;
    FacebookFeed feed;
    feed.toId = local::kFacebookUserId;
    feed.link = "https://example.com/app";
    feed.linkName = "Kivoquest";
    Fb().FeedShare(feed, [&](const FacebookShareResult& r) { shared = r; });
    Poll();
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->Failed());
    EXPECT_FALSE(shared->postId.empty());
    const auto shareLog = Context().Log().Find("facebook", "FeedShare");
    ASSERT_EQ(shareLog.size(), 1u);
    EXPECT_NE(shareLog[0].detail.find("https://example.com/app"), std::string::npos);

    std::optional<FacebookAppRequestResult> request;
    FacebookAppRequest ask;
    ask.message = "Play with me";
    ask.filters = {"app_users"};
    Fb().AppRequest(ask, [&](const FacebookAppRequestResult& r) { request = r; });
    Configure("facebook", "share", "cancel");
    Fb().FeedShare(feed, [&](const FacebookShareResult& r) { shared = r; });
    // One poll delivers both queued results. The share was started after its outcome became
    // "cancel", while the app request still names its recipient.
    Poll();
    EXPECT_EQ(request->to, std::vector<std::string>{std::string(local::kFacebookFriendId)});
    EXPECT_TRUE(shared->cancelled);

    Fb().LogOut();
    EXPECT_FALSE(Fb().IsLoggedIn());
    EXPECT_FALSE(Fb().CurrentAccessToken());
    // `shared` still holds the cancelled result, whose callback is done; this call must overwrite
    // it with an error.
    Fb().FeedShare(feed, [&](const FacebookShareResult& r) { shared = r; });
    Poll();
    EXPECT_FALSE(shared->error.empty()) << "sharing needs a logged-in user";
}

TEST_F(FacebookTest, ResultsOfADestroyedKitAreDropped) {
    InitKit();
    bool called = false;
    Fb().LogInWithReadPermissions({"email"}, [&](const FacebookLoginResult&) { called = true; });
    // The result is already queued when its owner goes. The queue is polled through the context,
    // which outlives the kit, so Poll() still runs and must skip the callback.
    Kits().facebook.reset();
    Poll();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kq::kits
