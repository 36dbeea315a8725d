// The offline wait, the completion contract and what the play requests do with their answers.
#include <optional>

#include "ServicesFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/SoundPause.h"

namespace kq::test {
namespace {

// Runs an ApiHandler against the recording server and checks what its answers change: callbacks,
// stored PlayerPrefs keys, the time scale, GlobalScript values and error boxes. The usual path is
// to program an answer, start a request, step frames until a flag or a request count changes, and
// then read the shared state. The fixture hooks the connectivity check into the frame loop, so
// going offline or coming back takes effect when frames are stepped. Routines that the handler
// returns are run on a bare component and stop when its object is destroyed.
class Caller : public Behaviour {};

// The panel component of a game start: names its stored keys.
class StartPanel : public Behaviour, public StartPanelKeys {
  public:
    std::string BestScoreKey() const override { return "best12"; }
    std::string TotalStatKey() const override { return "total12"; }
};

// Adds a handler and a per-frame connectivity check to the services fixture. The check needs
// somewhere to keep the time scale between frames, which is why saved is a member and not a local
// of the hook.
class OfflineAndPlayTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        api = MakeApi();
        // What the overlay does each frame.
        check_ = Engine::AddHook(FramePhase::Input, [this] { InternetAvailabilityCheck(saved); });
    }
    void TearDown() override {
        // The hook captures this, so it is removed before the base class tears down; left
        // registered, it would run on a destroyed fixture in later frames.
        Engine::RemoveHook(check_);
        ServicesTest::TearDown();
    }
    ApiHandler* api = nullptr;
    // The time scale found when the connection was lost, put back when it returns.
    float saved = 1.0f;

  private:
    int check_ = 0;
};

TEST_F(OfflineAndPlayTest, WaitingRequestGoesOnceWhenTheConnectionReturns) {
    Reachability::ForceOffline(true);
    Time::timeScale = 0.01f;  // a count-down is running
    StepFrames(3);
    EXPECT_TRUE(GlobalScript::interNetConnBool);
    // Offline stops the clock completely, even from the 0.01 of a count-down, and 0.01 is what has
    // to come back at the end.
    EXPECT_EQ(Time::timeScale, 0.0f);

    int calls = 0;
    // A success adds 1 and a failure 100, so a final value of 1 means exactly one success and no
    // failure; a failure followed by a success would read 101.
    api->ApiGameList([&](bool ok, const std::string&) { calls += ok ? 1 : 100; });
    // Unlike the game list, the version check and the avatar upload do not wait for the
    // connection: both report failure while the device is still offline, and the upload also hands
    // over an error text.
    std::vector<bool> failedAtOnce;
    api->ApiVersionCheck([&](bool ok, const std::string&) { failedAtOnce.push_back(ok); });
    api->ApiUploadAvatar(nullptr, 2, [&](bool ok, const std::string& error) {
        failedAtOnce.push_back(ok);
        EXPECT_FALSE(error.empty());
    });
    ASSERT_TRUE(StepUntil([&] { return failedAtOnce.size() == 2; }));
    EXPECT_EQ(failedAtOnce, (std::vector<bool>{false, false}));
    // Thirty more offline frames show that the waiting request neither reaches the server nor
    // gives up with a failure.
    StepFrames(30);
    EXPECT_EQ(server.Count("game-list"), 0u);
    EXPECT_EQ(calls, 0);

    Reachability::ForceOffline(false);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // Further frames after the first callback, so that a second sending or a second callback would
    // show in the counts below.
    StepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.Count("game-list"), 1u);
    EXPECT_FALSE(GlobalScript::interNetConnBool);
    EXPECT_EQ(Time::timeScale, 0.01f);  // the scale found when going offline, once saved
}

TEST_F(OfflineAndPlayTest, OfflineCheckSavesTheScaleOnceAndPausesSoundWhenOff) {
    Time::timeScale = 1.0f;
    Reachability::ForceOffline(true);
    StepFrames(2);
    Time::timeScale = 0.5f;  // someone changes it meanwhile: not saved again
    StepFrames(2);
    Reachability::ForceOffline(false);
    StepFrames(1);
    // The value saved on the first offline frame returns. Saving again on later offline frames
    // would have kept the stopped clock's 0 or the 0.5 set meanwhile.
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Sound is switched on by hand, and the next online frame applies the stored setting over it:
    // 0 or an absent key pauses, 1 leaves it playing.
    SoundPause::Set(false);
    StepFrames(1);
    EXPECT_TRUE(SoundPause::paused());  // "app_sound" absent reads 0
    PlayerPrefs::SetInt("app_sound", 1);
    SoundPause::Set(false);
    StepFrames(1);
    EXPECT_FALSE(SoundPause::paused());
    ApiHandler::SoundsStatus();
    EXPECT_FALSE(SoundPause::paused());
    PlayerPrefs::DeleteKey("app_sound");
    // No frame is stepped after the key is deleted, so the pause comes from SoundsStatus itself
    // and not from the per-frame check.
    ApiHandler::SoundsStatus();
    EXPECT_TRUE(SoundPause::paused());
}

TEST_F(OfflineAndPlayTest, CompletionTellsConnectionFailuresFromHttpErrors) {
    // The callback's bool says whether an answer arrived, not whether the server agreed. A 500 is
    // therefore passed on as true with its body untouched, and judging the body is up to the
    // caller.
    server.Answer("game-list", 500, R"({"status":"error","message":"boom"})");
    std::optional<std::pair<bool, std::string>> got;
    api->ApiGameList([&](bool ok, const std::string& body) { got = {ok, body}; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, std::make_pair(true, std::string(R"({"status":"error","message":"boom"})")));

    api->baseUrl = "http://127.0.0.1:1/api/auth/";  // nothing listens there
    got.reset();
    api->ApiGameList([&](bool ok, const std::string& body) { got = {ok, body}; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->first);
    EXPECT_FALSE(got->second.empty());

    api->baseUrl = server.base();
    api->ApiGameList(nullptr);  // still sent
    // The count is 2 and not 3: the 500 above was the first request, and the one sent to the dead
    // port never reached this server.
    ASSERT_TRUE(StepUntil([&] { return server.Count("game-list") == 2; }));
}

TEST_F(OfflineAndPlayTest, SecondHandlerDestroysItself) {
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<ApiHandler>();
    // The second handler is gone within one frame together with its whole GameObject, while
    // Instance keeps pointing to the first.
    StepFrames(1);
    EXPECT_EQ(ApiHandler::Instance(), api);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

// One row of the game-info table. storedBest and storedTotal are written to PlayerPrefs before the
// call, best and total are what must be stored after it. extra is pasted right behind the data
// object, inside the same outer braces, so a non-empty one has to begin with a comma.
struct GameInfoCase {
    const char* what;
    int storedBest, storedTotal;
    const char* data;   // the "data" object of the answer
    const char* extra;  // further top-level keys
    int unlocked;
    const char* scoreText;
    const char* statText;
    std::vector<int> ratings;
    int best, total;
};

TEST_F(OfflineAndPlayTest, GameInfoAnswerFillsStateLabelsAndStoredValues) {
    // The call does not finish before the game texts are in, so without this the wait in the loop
    // would run out.
    GamesTranslationManager::gameTranslationDone = true;
    // Stored values only go up: with 500 and 80 stored, an answer of 700 and 55 leaves 700 and 80,
    // and with 900 and 10 it leaves 900 and 55. The labels show the server's numbers even when the
    // stored one is higher. In the level-based rows the second label is the unlocked level instead
    // of custom. With 5 levels unlocked and six ratings sent, the first four are copied, giving 3,
    // 2, 1, 3.
    const GameInfoCase cases[] = {
        {"unlock 0 gives 1, plain game",
         500,
         80,
         R"({"game_id":3,"unlock_level":0,"highscore":700,"custom":55})",
         "",
         1,
         "700",
         "55",
         {},
         700,
         80},
        {"stored best stays when higher",
         900,
         10,
         R"({"game_id":3,"unlock_level":2,"highscore":700,"custom":55})",
         "",
         2,
         "700",
         "55",
         {},
         900,
         55},
        {"game 12 copies ratings of unlocked levels but the last",
         0,
         0,
         R"({"game_id":12,"unlock_level":5,"has_rating":true,"levels_info":{"level_based":true,"time_based":true},"highscore":40})",
         R"(,"level_rating":[{"rating":3},{"rating":2},{"rating":1},{"rating":3},{"rating":2},{"rating":1}])",
         5,
         "40",
         "5",
         {3, 2, 1, 3},
         40,
         0},
        {"task-based without best performance",
         0,
         0,
         R"({"game_id":18,"unlock_level":4,"levels_info":{"level_based":true,"task_based":true}})",
         "",
         4,
         "-",
         "4",
         {},
         0,
         0},
        {"task-based with best performance",
         0,
         0,
         R"({"game_id":18,"unlock_level":4,"levels_info":{"level_based":true,"task_based":true}})",
         R"(,"best_performance":{"level":3,"time_spent":"00:41"})",
         4,
         "00:41 (level 3)",
         "4",
         {},
         0,
         0},
    };
    for (const GameInfoCase& c : cases) {
        PlayerPrefs::SetInt("best12", c.storedBest);
        PlayerPrefs::SetInt("total12", c.storedTotal);
        // Ratings live on the handler, so they are emptied for each row; otherwise those of the
        // game 12 row could be taken for the result of the rows after it.
        api->levels_Rating = {};
        server.Answer("user-game-info", 200,
                      std::string(R"({"status":"success","data":)") + c.data + c.extra + "}");
        GameObject* panel = GameObject::Create("Panel");
        panel->AddComponent<StartPanel>();
        std::string score = "unset", stat = "unset";
        int handed = 0;
        // Installed again for each row, because a successful answer calls the hand-off once and
        // then empties it, as checked below.
        api->SetDataFromServer = [&](const GamePlayData&) { ++handed; };
        api->UserGameInfoCall(
            12, panel, [&](const std::string& t) { score = t; },
            [&](const std::string& t) { stat = t; });
        // The flag is still up from the previous row, so the call has to lower it when it starts;
        // otherwise this wait would end at once with both labels still "unset".
        ASSERT_TRUE(StepUntil([&] { return api->UserGameInfoBool; })) << c.what;
        EXPECT_EQ(api->totalUnlockedLevels, c.unlocked) << c.what;
        EXPECT_EQ(score, c.scoreText) << c.what;
        EXPECT_EQ(stat, c.statText) << c.what;
        EXPECT_EQ(api->levels_Rating, c.ratings) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("best12"), c.best) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("total12"), c.total) << c.what;
        EXPECT_EQ(handed, 1) << c.what;
        EXPECT_FALSE(api->SetDataFromServer) << c.what;
        EXPECT_EQ(Time::timeScale, 1.0f) << c.what;
        // The panel goes before the next row creates another one of the same name.
        Object::Destroy(panel);
    }
}

TEST_F(OfflineAndPlayTest, GameInfoWaitsForTheGameTextsAndKeepsTheHandOffOnRefusal) {
    server.Answer("user-game-info", 200, R"({"status":"error","message":"no"})");
    overlay.loading = true;
    int handed = 0;
    api->SetDataFromServer = [&](const GamePlayData&) { ++handed; };
    // A null panel and empty label functions are accepted here; the request is sent all the same.
    api->UserGameInfoCall(5, nullptr, {}, {});
    ASSERT_TRUE(StepUntil([&] { return server.Count("user-game-info") == 1; }));
    // The answer has had time to arrive, so what holds the call back now is the missing game
    // texts. The clock stays at 0.01 and the loading sign stays up meanwhile.
    StepFrames(20);
    EXPECT_FALSE(api->UserGameInfoBool);  // the game texts are not in yet
    EXPECT_EQ(Time::timeScale, 0.01f);
    GamesTranslationManager::gameTranslationDone = true;
    ASSERT_TRUE(StepUntil([&] { return api->UserGameInfoBool; }));
    EXPECT_FALSE(overlay.loading);
    EXPECT_EQ(handed, 0);
    // A refusal finishes the wait but does not use up the hand-off, which stays installed for a
    // later answer.
    EXPECT_TRUE(api->SetDataFromServer);
}

TEST_F(OfflineAndPlayTest, ResultCarriesTrainingGroupOnlyInTraining) {
    Caller* caller = GameObject::Create("Scorer")->AddComponent<Caller>();
    for (bool training : {false, true}) {
        // The group "easy" is passed in both passes; the handler's training flag decides whether
        // it is sent or replaced by an empty string.
        api->trainingBool = training;
        caller->StartCoroutine(
            api->UserGameStatus(4, 10, 10, 1, 1, 0, 3, "00:00:10", 1.0f, true, "easy", "", ""));
        ASSERT_TRUE(
            StepUntil([&] { return server.Count("user-game-status") == (training ? 2u : 1u); }));
        GamePlayData sent;
        ASSERT_TRUE(json::FromJson(server.Last("user-game-status")->body, sent));
        EXPECT_EQ(sent.training_group, training ? "easy" : "");
        // The record has two separate rating flags. The argument true fills hasRating, and
        // has_rating keeps its default.
        EXPECT_TRUE(sent.hasRating);
        EXPECT_FALSE(sent.has_rating);
    }
}

TEST_F(OfflineAndPlayTest, TutorialStatusStoresValueAndOpensTheTutorial) {
    Caller* shell = GameObject::Create("Shell")->AddComponent<Caller>();
    int opened = 0;
    ApiHandler::openTutorial = [&] { ++opened; };
    // The order matters: 0 comes first and opens the tutorial, then 1 is stored, and the check
    // after the loop builds on that stored 1.
    for (int value : {0, 1}) {
        server.Answer("get-tutorial-status", 200,
                      R"({"status":"success","value":)" + std::to_string(value) + "}");
        shell->StartCoroutine(api->GetTutorialStatus(8, "Tutorial8"));
        // StartCoroutine runs the routine up to its first wait, so the flag is already down here
        // although the previous pass left it up.
        EXPECT_FALSE(api->tutorialInfoBool);
        ASSERT_TRUE(StepUntil([&] { return api->tutorialInfoBool; }));
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt("Tutorial8", -1), value);
        EXPECT_EQ(PlayerPrefs::GetInt("tutorials"), 1);
    }
    EXPECT_EQ(opened, 1);  // only for value 0
    // A skip the server never heard of (its "set" failed): the stored 1 wins over the server's 0,
    // and the tutorial does not come back.
    server.Answer("get-tutorial-status", 200, R"({"status":"success","value":0})");
    shell->StartCoroutine(api->GetTutorialStatus(8, "Tutorial8"));
    ASSERT_TRUE(StepUntil([&] { return api->tutorialInfoBool; }));
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial8", -1), 1);
    EXPECT_EQ(opened, 1);

    // A failed answer: nothing stored, the error box says why, and the game may start.
    struct Failure {
        // shown is the text expected in the error box for this status and body.
        int status;
        std::string body, shown;
    };
    // A message in readable JSON is shown as the server wrote it. HTML, broken JSON and a success
    // without a value carry no such message, so the general server error text is shown instead.
    const Failure failures[] = {
        {500, "<html>oops</html>", ServerErrorText()},
        {401, R"({"status":"error","message":"Unauthenticated."})", "Unauthenticated."},
        {200, "{not json", ServerErrorText()},
        // A success without the state, and a refusal sent as 200: neither opens the tutorial.
        {200, R"({"status":"success","value":null})", ServerErrorText()},
        {200, R"({"status":"error","message":"No such game."})", "No such game."},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.body);
        overlay.errors.clear();
        // No answer here carries 5, so finding 5 afterwards proves that nothing was stored.
        PlayerPrefs::SetInt("Tutorial8", 5);
        server.Answer("get-tutorial-status", f.status, f.body);
        shell->StartCoroutine(api->GetTutorialStatus(8, "Tutorial8"));
        ASSERT_TRUE(StepUntil([&] { return api->tutorialInfoBool; }));
        EXPECT_EQ(PlayerPrefs::GetInt("Tutorial8"), 5);
        EXPECT_TRUE(LogContains("tutorial errror: "));
        ASSERT_EQ(overlay.errors.size(), 1u);
        EXPECT_EQ(overlay.errors[0].second, f.shown);
    }
}

TEST_F(OfflineAndPlayTest, GetWaitsForSetAndSetFlagClearsWhenItsSceneGoes) {
    // The 300 ms delay keeps the "set" under way while the "get" is started behind it.
    server.Answer("set-tutorial-status", 200, R"({"status":"success"})", 300);
    Caller* shell = GameObject::Create("Shell")->AddComponent<Caller>();
    shell->StartCoroutine(api->SetTutorialStatus(8));
    EXPECT_TRUE(api->tutorialSetBool);
    shell->StartCoroutine(api->GetTutorialStatus(8, "Tutorial8"));
    ASSERT_TRUE(StepUntil([&] { return api->tutorialInfoBool; }));
    const auto requests = server.Requests();
    // The order of the two records is the proof: the "get" was started during the "set" but was
    // sent after it.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "set-tutorial-status");
    EXPECT_EQ(requests[1].path, "get-tutorial-status");
    EXPECT_FALSE(api->tutorialSetBool);

    // The scene is left while a "set" is under way: the flag must not stay up.
    shell->StartCoroutine(api->SetTutorialStatus(8));
    ASSERT_TRUE(api->tutorialSetBool);
    // Destroying the object ends the routine in the middle of its wait, so code placed after that
    // wait would not run; the flag has to come down on this path too, or later "get" calls would
    // wait for it.
    Object::Destroy(shell->gameObject());
    StepFrames(3);
    EXPECT_FALSE(api->tutorialSetBool);
}

TEST_F(OfflineAndPlayTest, SettingsAdsAndDeviceAnswers) {
    // 7 is neither of the values a setting is stored as, so a key that still reads 7 was not
    // written.
    for (const char* key :
         {"daily_training", "game_version", "app_version", "new_game", "app_sound", "tutorials"})
        PlayerPrefs::SetInt(key, 7);
    server.Answer("get-user-setting", 200, R"({"status":"error"})");
    api->ApiKivoGetSettings();
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-user-setting") == 1; }));
    // The server counts a request before it sends the answer, so the count alone does not mean
    // that the answer was handled; these frames give it time.
    StepFrames(5);
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 7);
    server.Answer("get-user-setting", 200,
                  R"({"status":"success","data":{"app_sound":false,"tutorials":true}})");
    api->ApiKivoGetSettings();
    ASSERT_TRUE(StepUntil([&] { return PlayerPrefs::GetInt("app_sound") == 0; }));
    // A setting missing from a successful answer is stored as 0, not left at 7; false is stored as
    // 0 and true as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("daily_training"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorials"), 1);

    server.Answer("get-ad", 200, R"({"status":"error","ad_type":"admob"})");
    api->ApiAdsSelection();
    // The kind is taken although the status says error: for this answer the ad type counts and the
    // status does not.
    ASSERT_TRUE(StepUntil([&] { return GlobalScript::adType == "admob"; }));
    server.Answer("get-ad", 500, "<html/>");
    api->ApiAdsSelection();
    ASSERT_TRUE(StepUntil([&] { return server.Count("get-ad") == 2; }));
    StepFrames(5);
    EXPECT_EQ(GlobalScript::adType, "admob");
    // Answers whose kind is missing or mistyped keep it; a status of another type does not hide
    // a good kind.
    const std::pair<const char*, const char*> ads[] = {
        {R"({"status":"success","ad_type":5})", "admob"},
        {R"({"status":"success"})", "admob"},
        {R"({"status":true,"ad_type":"unity"})", "unity"},
        {R"({"status":"success","ad_type":null})", "unity"},
    };
    // The rows run in order and each expected kind builds on the one before: "admob" survives the
    // first two, the third sets "unity", and the last leaves it.
    for (const auto& [body, kind] : ads) {
        const size_t before = server.Count("get-ad");
        server.Answer("get-ad", 200, body);
        api->ApiAdsSelection();
        ASSERT_TRUE(StepUntil([&] { return server.Count("get-ad") == before + 1; }));
        StepFrames(5);
        EXPECT_EQ(GlobalScript::adType, kind) << body;
    }

    // A failed device registration still counts as done.
    api->baseUrl = "http://127.0.0.1:1/api/auth/";
    Caller* home = GameObject::Create("Home")->AddComponent<Caller>();
    home->StartCoroutine(api->UserDeviceInfoUpload());
    // The stored flag is raised even though nothing was reached.
    ASSERT_TRUE(StepUntil([] { return PlayerPrefs::GetInt("DeviceInfo", 0) == 1; }));
}

// A server that cannot be reached is said so; "no internet" is kept for a device without network.
TEST_F(OfflineAndPlayTest, AFailedConnectionCallsBackTheAppsWordsAndLogsTheDetail) {
    api->baseUrl = "http://127.0.0.1:1/api/auth/";
    for (const char* dir : {"ltr", "rtl"}) {
        GlobalScript::SetLanguageDir(dir);
        // Cleared in each pass, so the second language cannot pass on the log line left by the
        // first.
        log.clear();
        std::optional<std::pair<bool, std::string>> answer;
        api->ApiGameList([&](bool ok, const std::string& body) { answer = {ok, body}; });
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(answer->first);
        EXPECT_EQ(answer->second, ServerUnreachableText()) << dir;
        EXPECT_NE(answer->second, NoConnectionText()) << dir;
        EXPECT_TRUE(LogContains("Couldn't connect")) << "the transport's words are logged";
    }
    // The Arabic words on Arabic screens, the English ones otherwise.
    const std::string arabic = ServerUnreachableText();
    // The loop ended on "rtl", so the text taken just above is the Arabic one.
    GlobalScript::SetLanguageDir("ltr");
    EXPECT_NE(ServerUnreachableText(), arabic);
    // The word "offline" selects the no-connection text; another failure, such as an empty reply,
    // gives the unreachable text.
    EXPECT_EQ(ConnectionFailureText("offline"), NoConnectionText());
    EXPECT_EQ(ConnectionFailureText("Empty reply from server"), ServerUnreachableText());
}

// An answer nobody shows is warned about only when it refused: a record without "status" that
// came with 200 went through.
TEST_F(OfflineAndPlayTest, OnlyRefusedUnshownAnswersAreWarnedAbout) {
    // The first and the last row have the same todayTrainingText but differ in status: 200 passes
    // without a warning and 500 is warned about. A 200 with HTML is warned about as well, since it
    // cannot be read as a record.
    const struct {
        int status;
        std::string body;
        bool warned;
    } cases[] = {
        {200, R"({"todayTrainingText":"Today","training":{}})", false},
        {200, R"({"status":"success","data":{}})", false},
        {200, R"({"status":"error","message":"no"})", true},
        {200, "<html></html>", true},
        {500, R"({"todayTrainingText":"Today"})", true},
    };
    // Requests add up over the cases, so each pass waits for its own running total.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        log.clear();
        server.Answer("game-training", c.status, c.body);
        api->ApiStartTraining();
        ++sent;
        ASSERT_TRUE(StepUntil([&] { return server.Count("game-training") == sent; }));
        // The answer's own log line comes once it is handled.
        ASSERT_TRUE(
            StepUntil([&] { return LogContains(" answered " + std::to_string(c.status)); }));
        EXPECT_EQ(LogContains("not taken"), c.warned);
    }
}

TEST_F(OfflineAndPlayTest, UserGeneralReplacesCountryZeroByUae) {
    // Both the query and the stored setting end up with the replacement, so a later read of the
    // country finds UAE and not 0.
    GlobalScript::SetCountryCode("0");
    api->ApiUserGeneral(2024, 1, nullptr);
    ASSERT_TRUE(StepUntil([&] { return server.Count("user-general-settings/2024/1") == 1; }));
    EXPECT_EQ(server.Last("user-general-settings/2024/1")->query, "language_id=0&country_code=UAE");
    EXPECT_EQ(PlayerPrefs::GetString("countryCode"), "UAE");
}

}  // namespace
}  // namespace kq::test
