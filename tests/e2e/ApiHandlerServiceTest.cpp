// The real ApiHandler against the real local service: sign-up, sign-in, the start-up answers of
// the games menu, a result read back, play dates, leaderboard, and log-out.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/store/PlayerPrefs.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/records/ServerRecords.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LocalService.h"

namespace kq {
namespace {

// gtest builds a new fixture object for each test, so service_ is already constructed when SetUp
// runs, and every test gets a service object, a data folder and an ApiHandler of its own.
class ApiHandlerServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may use api_
        // without checking it for null.
        ASSERT_TRUE(service_.ok()) << service_.error();
        data_ = std::make_unique<testing::DataFolder>("kq-e2e");
        GlobalScript::SetLanguageInd(1);
        // Nothing else in this fixture polls the HTTP client, so answers depend on this hook: each
        // Engine::Step runs it in the Input phase. Without it, the loops below would step until
        // their limits and find no answer.
        hook_ = Engine::AddHook(FramePhase::Input, [] {
            HttpClient::Main().Poll();
            kits::Kits::Poll();
        });
        GameObject* object = GameObject::Create("ApiHandler");
        api_ = object->AddComponent<ApiHandler>();
        // Must be set before the first request, since this is what points the handler at the local
        // service.
        api_->baseUrl = service_.BaseUrl();
    }
    // The hook goes first, so no later step polls on this test's behalf. service_ is not touched
    // here: it lives until the fixture object itself is destroyed, after TearDown.
    void TearDown() override {
        Engine::RemoveHook(hook_);
        data_.reset();
    }

    // Runs frames until the request calls back; the body, or a failed test.
    std::string Await(const std::function<void(ApiCallback)>& start) {
        // The callback writes all three through references, so they hold nothing useful until done
        // is true.
        bool done = false, ok = false;
        std::string body;
        start([&](bool k, const std::string& b) {
            done = true;
            ok = k;
            body = b;
        });
        // The limit is ten real seconds, not a number of frames: the loop steps 1/60 s of engine
        // time per pass, however long the pass really takes.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < until) {
            Engine::Step(1.0 / 60.0);
            HttpClient::Main().WaitForActivity(2);
        }
        // These are EXPECT and not ASSERT because gtest's fatal checks need a function that
        // returns void. A failed request therefore still returns its body, and the caller's
        // parsing goes on with it.
        EXPECT_TRUE(done) << "no answer";
        EXPECT_TRUE(ok) << body;
        return body;
    }
    // Parses a body into a value-initialised T. If the parse fails, the test is marked as failed
    // with the first 300 characters of the body, and the record is still returned, so the caller's
    // own checks run on whatever it holds.
    template <class T>
    T Read(const std::string& body) {
        T record{};
        EXPECT_TRUE(json::FromJson(body, record)) << body.substr(0, 300);
        return record;
    }

    testing::LocalService service_;
    ApiHandler* api_ = nullptr;
    std::unique_ptr<testing::DataFolder> data_;
    int hook_ = 0;
};

// One long test, because each step needs the one before: the account must exist before sign-in,
// the token must be set before the user's data is read, and the result must be posted before the
// dates and the leaderboard can show it. Log-out comes last, as it ends the session.
TEST_F(ApiHandlerServiceTest, FromSignUpToLogOut) {
    SignUpSystem form;
    form.name = "End To End";
    form.email = "e2e@example.com";
    form.password = form.password_confirmation = "longpassword";
    auto up =
        Read<SuccessResponseParams>(Await([&](ApiCallback cb) { api_->ApiSignUp(form, cb); }));
    ASSERT_EQ(up.status, "success") << up.message;

    LogInSystem login{"e2e@example.com", "longpassword", true, 1};
    auto in =
        Read<SuccessResponseParams>(Await([&](ApiCallback cb) { api_->ApiSignIn(login, cb); }));
    ASSERT_EQ(in.status, "success");
    // The requests below take no token argument, so the session from the sign-in answer has to be
    // stored here once, with its "Bearer " prefix.
    GlobalScript::SetSessionToken("Bearer " + in.data.access_token);

    // The start-up answers of the games menu.
    auto general =
        Read<UserGeneral>(Await([&](ApiCallback cb) { api_->ApiUserGeneral(2024, 5, cb); }));
    EXPECT_EQ(general.training.easy.game_ids.size(), 3u);
    EXPECT_EQ(general.Prizes.status, "success");
    auto profile =
        Read<SuccessResponseParams>(Await([&](ApiCallback cb) { api_->ApiUserProfile(cb); }));
    EXPECT_EQ(profile.data.name, "End To End");
    auto games = Read<GameList>(Await([&](ApiCallback cb) { api_->ApiGameList(cb); }));
    EXPECT_EQ(games.status, "success");
    EXPECT_GE(games.data.size(), 24u);
    auto eula = Read<std::vector<EULAData>>(Await([&](ApiCallback cb) { api_->ApiEULA(cb); }));
    EXPECT_FALSE(eula.empty());
    auto privacy = Read<std::vector<PrivacyPolicyData>>(
        Await([&](ApiCallback cb) { api_->ApiPrivacyPolicy(cb); }));
    EXPECT_FALSE(privacy.empty());
    auto terms = Read<std::vector<std::string>>(
        Await([&](ApiCallback cb) { api_->ApiTermsConditions(cb); }));
    EXPECT_FALSE(terms.empty());
    auto texts = Read<AppTranslation>(Await([&](ApiCallback cb) { api_->ApiAppTranslation(cb); }));
    EXPECT_EQ(texts.status, "success");

    // A result posted by the scorer's routine comes back in "user-game-info".
    GameObject* scorer = GameObject::Create("Scorer");
    // The routine comes from api_, but a coroutine needs a behaviour to run on. A plain Behaviour
    // on its own object plays the scorer's part.
    auto* owner = scorer->AddComponent<Behaviour>();
    owner->StartCoroutine(
        api_->UserGameStatus(4, 800, 800, 2, 1, 0, 7, "00:01:30", 0.5f, false, "", "", ""));
    // The posting routine is given no callback here, so it simply gets 120 frames to finish.
    // Whether it worked shows only when the result is read back.
    for (int i = 0; i < 120; ++i) {
        Engine::Step(1.0 / 60.0);
        HttpClient::Main().WaitForActivity(2);
    }
    // The test sets this flag itself, as it creates no translations manager that could do so.
    GamesTranslationManager::gameTranslationDone = true;
    bool got = false;
    GamePlayData data;
    // Assigned before the call below, so the answer cannot arrive while there is no receiver for
    // it.
    api_->SetDataFromServer = [&](const GamePlayData& d) {
        got = true;
        data = d;
    };
    api_->UserGameInfoCall(4, nullptr, nullptr, nullptr);
    // Ends on the handler's own flag or after 600 frames. The flag does not prove that
    // SetDataFromServer was called, so got is checked separately.
    for (int i = 0; i < 600 && !api_->UserGameInfoBool; ++i) {
        Engine::Step(1.0 / 60.0);
        HttpClient::Main().WaitForActivity(2);
    }
    ASSERT_TRUE(got);
    // These are values from the posted result: 800 as the high score, 7 as custom and 2 as the
    // unlocked levels.
    EXPECT_EQ(data.highscore, 800);
    EXPECT_EQ(data.custom, 7);
    EXPECT_EQ(api_->totalUnlockedLevels, 2);

    // The month must be the current one, since the result was posted just now. std::tm counts
    // years from 1900 and months from 0, so May 2024 is held as 124 and 4 and is sent as "2024"
    // and "5".
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    auto dates = Read<CalenderData>(Await([&](ApiCallback cb) {
        api_->ApiUserPlayLogs(std::to_string(local.tm_year + 1900),
                              std::to_string(local.tm_mon + 1), cb);
    }));
    EXPECT_EQ(dates.status, "success");
    // The only result was posted today, so exactly one play date is expected.
    EXPECT_EQ(dates.data.dates.size(), 1u);
    auto board =
        Read<Leaderboard>(Await([&](ApiCallback cb) { api_->ApiLeaderBoardData("GLOBAL", cb); }));
    EXPECT_FLOAT_EQ(board.my_point, 80.0f);
    EXPECT_NE(board.my_rank, "-");

    auto out = Read<SuccessResponseParams>(Await([&](ApiCallback cb) { api_->ApiLogOut(cb); }));
    EXPECT_EQ(out.status, "success");
    // The token is still set, but its session has ended. Await expects ok here too, so a refusal
    // has to reach the callback as a normal answer whose body carries the "error" status.
    auto refused =
        Read<SuccessResponseParams>(Await([&](ApiCallback cb) { api_->ApiUserProfile(cb); }));
    EXPECT_EQ(refused.status, "error");
}

}  // namespace
}  // namespace kq
