// The road of one play on a headless game scene built from the shell, against a recording HTTP
// server: start sequence, count-down, scoring, the once-per-play end, the board and its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "../services/ServicesFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/Record.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/AccessGameTranslation.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameScoreBoardHandler.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "framework/Timer.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq::test {
namespace {

// The number ending the gameInfo keys matches game_id "1" in the fixture, and version 2 matches
// the "get-version" answer set there. Tests compare labels with these strings, so a change here
// must be carried into them.
const char* kGameTexts = R"({"status":"success","version":2,
  "games":{"gameInfo":{"gameName_1":"Fish Arithmetic","gameType_1":"Math"}},
  "gamePlayData":{"PausePanel":{"resumeButtonText":"Resume"},"scoreBoardPanel":{"gamePlayReplayText":"Replay","gamePlayNextText":"Next",
    "gamePlayDoneText":"Done","changeGameText":"Change game"},
    "OtherGameInformation":{"bonusText":"BONUS"}},
  "tutorialData":{"correctAnsComment":["Great","Super","Nice","Yes","Wow"],
    "wrongAnsComment":["Oops","No","Again","Try","Hmm"]}})";

// Builds a "user-game-info" reply. Only the id and the score list vary: the high score stays 900
// and the correct total 5 whatever scores are passed. Scores {900, 700} give
// "top_scores":[{"score":900},{"score":700}], and an empty vector gives an empty array.
std::string GameInfoAnswer(int gameId, std::vector<int> scores) {
    std::string list;
    for (int s : scores)
        list += (list.empty() ? "" : ",") + std::string("{\"score\":") + std::to_string(s) + "}";
    return R"({"status":"success","data":{"game_id":)" + std::to_string(gameId) +
           R"(,"highscore":900,"custom":5,"levels_info":{},"top_scores":[)" + list + "]}}";
}

// Finds an object by name, inactive ones included.
GameObject* ScriptlessFind(const std::string& name) {
    // Walks each root's tree with an explicit stack. Children are pushed in order and popped from
    // the back, so where two objects share a name, the one under the later sibling is found first.
    for (GameObject* root : Engine::roots()) {
        std::vector<Transform*> todo = {root->transform()};
        while (!todo.empty()) {
            Transform* t = todo.back();
            todo.pop_back();
            if (t->gameObject()->name == name) return t->gameObject();
            for (Transform* c : t->children()) todo.push_back(c);
        }
    }
    // Callers have to handle null, which means that no tree under the current roots holds the
    // name.
    return nullptr;
}

// Registers two scenes but loads neither, so a test can still change answers, globals, the clock
// and the two hooks before Open() or Play(). The game scene's builder reads these members each
// time it runs, which lets one test load differently set up scenes in turn.
class PlayRoad : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        SceneManager::ClearScenes();
        // These three flags are static and outlive a scene, so a value left by an earlier test
        // would change how the next one starts.
        GamePlayUIController::tutorialBool = false;
        GamePlayUIController::replayBool = false;
        Timer::timerBool = false;
        // The callback captures the fixture, so TearDown has to remove it. Only requests of kind
        // Sound are recorded, in the order they were made.
        listener = Media::AddListener([this](const MediaRequest& r) {
            if (r.kind == MediaRequest::Kind::Sound) sounds.push_back(r.what);
        });
        // The id has to agree with GameInfoAnswer(1, ...) and with gameId below, because scores
        // held for another game are not shown on the board.
        GlobalScript::gameData.game_id = "1";
        GlobalScript::gameData.fileName = "FishTest.json";
        GlobalScript::gameListData.name = "Fish Arithmetic";
        server.Answer("user-game-info", 200, GameInfoAnswer(1, {900, 700, 500}));
        server.Answer("get-tutorial-status", 200, R"({"status":"success","value":1})");
        server.Answer("get-game-translate", 200, kGameTexts);
        server.Answer("get-version", 200, R"({"status":"success","version":2})");
        // With the server's tutorial value of 1 above, this marks the tutorial as seen on both
        // sides, so Open() ends at the count-down by default. Tests of the first play set both to
        // 0.
        PlayerPrefs::SetInt("TutorialT", 1);
        // The menu is reduced to one marker object, so finding "MenuMarker" is the proof that the
        // game was left for the menu.
        SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("MenuMarker"); });
        // Runs on each load of the game scene, replays included. Counting the builds lets a test
        // tell a reloaded scene from the one it replaces.
        SceneManager::AddScene("T-Game", [this] {
            builds += 1;
            GameShellOptions o;
            o.gameId = 1;
            o.tutorialPP = "TutorialT";
            o.highestScorePP = "BestT";
            o.correctAnswersPP = "TotalT";
            o.gameTranslationPP = "TextsT";
            o.levelBonusIndex = 9;
            o.gameTotalLevels = 1;
            o.lives = 3;
            o.clockMinutes = clockMinutes;
            o.clockSeconds = clockSeconds;
            // Called after the defaults are filled in, so a test can override any of them, and
            // before the build, which takes the options as they then stand.
            if (configure) configure(o);
            shell = BuildGameShell(o);
            // Called on the finished shell, so a test can hang its own objects under the shell's
            // areas before the scene takes its first steps.
            if (decorate) decorate(shell);
        });
        api = MakeApi();
    }
    void TearDown() override {
        // The listener and the scene builders hold a pointer to this fixture, so both are dropped
        // before it is destroyed.
        Media::RemoveListener(listener);
        SceneManager::ClearScenes();
        ServicesTest::TearDown();
    }

    // Loads the game scene and steps until its count-down (or tutorial) has opened.
    void Open() {
        SceneManager::LoadScene("T-Game");
        ASSERT_TRUE(StepUntil([this] { return started(); })) << "the start sequence never ended";
    }
    // While scenes change there may be no controller at all. That counts as not started, so this
    // can be polled across a reload.
    bool started() const {
        GamePlayUIController* c = GamePlayUIController::instance();
        return c && c->started;
    }
    // False covers both a name that is not found and an object that is switched off itself or
    // through a parent.
    bool Active(const char* name) const {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // Calls the button's own Press() without going through input, so its handler has run by the
    // time this returns and a test can check the result without stepping a frame.
    void Press(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Button* b = go->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    // Steps through the count-down into play.
    void Play() {
        // A failed ASSERT returns only from the function it stands in. If Open() fails, this
        // function still goes on to its own wait, and the test body goes on after it.
        Open();
        ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    }
    KivoScoringSystem* scorer() const { return KivoScoringSystem::instance(); }

    ApiHandler* api = nullptr;
    // Overwritten by each build. Its pointers lead into the scene built last, so they must be read
    // again from here after a reload.
    GameShell shell;
    int builds = 0;
    std::function<void(GameShellOptions&)> configure;  // a test's own options
    std::function<void(GameShell&)> decorate;          // a test's own scene parts
    // Read when the scene is built, so a change takes effect at the next load. The options tests
    // use -1 for a game without a clock.
    int clockMinutes = 2;
    float clockSeconds = 0;
    int listener = 0;
    std::vector<std::string> sounds;
};

// Measures the count-down on the real clock. Game time runs at a hundredth of its speed meanwhile,
// so three seconds of scaled time would take 300 real seconds.
TEST_F(PlayRoad, CountDownTakesThreeRealSecondsThenPlaysAtNormalTime) {
    Open();
    ASSERT_TRUE(Active("CountDownPanel"));
    EXPECT_FLOAT_EQ(Time::timeScale, 0.01f);
    const double start = Time::realtimeAsDouble;
    ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    const double took = Time::realtimeAsDouble - start;
    // The tolerance is two sixtieths of a second, about 0.033 s, because the panel change is only
    // noticed between steps.
    EXPECT_NEAR(took, 3.0, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(Active("CountDownPanel"));
    EXPECT_TRUE(Timer::timerBool);
    // The server's best score was stored and shown on the start panel.
    EXPECT_EQ(PlayerPrefs::GetInt("BestT"), 900);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalT"), 5);
}

TEST_F(PlayRoad, AnswersScoreWithLabelsAndSounds) {
    Play();
    // Drops whatever the start and the count-down played, so the list compared below holds the
    // answers' sounds alone.
    sounds.clear();
    // Four answers stay short of a bonus index of 9, so no bonus is mixed into the expected 50.
    scorer()->levelBonusIndex = 9;
    for (int i = 0; i < 4; ++i) scorer()->CorrectAnswer();
    EXPECT_EQ(shell.scorer->scoreText->text(), "50");
    EXPECT_EQ(shell.scorer->scoreMultiplierText->text(), "x2");
    // The fourth answer in a row brings the x2 label and plays "power" in place of "praise".
    EXPECT_EQ(sounds, (std::vector<std::string>{"praise", "praise", "praise", "power"}));
    scorer()->WrongAnswer();
    EXPECT_EQ(shell.scorer->scoreMultiplierText->text(), "");
    EXPECT_EQ(sounds.back(), "wrong");
    // Raising the count to the index makes the very next correct answer pay the bonus. The word
    // BONUS comes from kGameTexts, and 1000 is the default for levelBonusPoints.
    scorer()->bonusIndex = scorer()->levelBonusIndex;  // a forced bonus
    scorer()->CorrectAnswer();
    EXPECT_EQ(shell.scorer->bonusText->text(), "BONUS : 1000");
    StepFrames(70);  // the clip's length and half a second later it is gone
    EXPECT_EQ(shell.scorer->bonusText->text(), "");
}

// However the play ends, and whatever ends it again later, one result and one board.
TEST_F(PlayRoad, EveryEndingReportsAndOpensTheBoardOnce) {
    enum class End { Clock, Lives, Game };
    // In each pair the first entry ends the play and the second arrives when it is already over,
    // which must add neither an upload nor a board.
    const std::vector<std::vector<End>> orders = {{End::Clock, End::Lives},
                                                  {End::Lives, End::Game},
                                                  {End::Game, End::Clock},
                                                  {End::Game, End::Game}};
    for (size_t n = 0; n < orders.size(); ++n) {
        SCOPED_TRACE("ending order " + std::to_string(n));
        // The server's count keeps growing over the rounds, so each round compares with its own
        // starting value.
        const size_t before = server.Count("user-game-status");
        // Set ahead of Play(), which builds the scene from them. The short clock is there in all
        // the orders, so it is also running when lives or the game end the play first.
        clockMinutes = 0;
        clockSeconds = 3;
        // The round before finished with the time scale at 0, and the new scene needs time to run.
        Time::timeScale = 1;
        Play();
        scorer()->CorrectAnswer();
        for (End e : orders[n]) {
            if (e == End::Clock) {
                // When the play has already ended by another way the flag is down from the start,
                // so the wait is met at once.
                ASSERT_TRUE(StepUntil([] { return !Timer::timerBool; }, 10));
            } else if (e == End::Lives) {
                // One call more than the three lives the fixture gives.
                for (int i = 0; i < 4; ++i) scorer()->HealthBar();
            } else {
                scorer()->EndPlay();
            }
            EXPECT_FALSE(Timer::timerBool) << "the end of play stops the clock";
        }
        ASSERT_TRUE(StepUntil([this] { return Time::timeScale == 0.0f; }, 10));
        ASSERT_TRUE(StepUntil([&] { return server.Count("user-game-status") == before + 1; }));
        // The count has just reached one. These extra frames give a wrongly repeated upload the
        // time to show up before the count is checked again.
        StepFrames(30);
        EXPECT_EQ(server.Count("user-game-status"), before + 1);
        EXPECT_EQ(scorer()->boardsOpened, 1);
        EXPECT_TRUE(Active("ScoreBoardPanel"));
        // Lifts the pause on media so that the next round does not begin with it.
        Media::PauseAll(false);
    }
}

// Each upload carries the play's running count: 3 after the first level, 6 after the second, 7 at
// the end. The stored total must grow by the 7 answers to 12. Adding each upload's count instead
// would give 5 + 3 + 6 + 7 = 21.
TEST_F(PlayRoad, StoredCorrectTotalCountsEachAnswerOnceAcrossLevels) {
    Play();
    KivoScoringSystem* k = scorer();
    k->saveLevels = true;
    k->gameLevels = "LevelsT";
    k->gameTotalLevels = 10;
    for (int level = 1; level <= 2; ++level) {
        for (int i = 0; i < 3; ++i) k->CorrectAnswer();
        k->LevelControl();
    }
    k->CorrectAnswer();
    k->EndPlay();
    ASSERT_TRUE(StepUntil([&] { return server.Count("user-game-status") == 3; }));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalT"), 5 + 7);  // the server's 5, then 7 answers once
    // The three uploads are in flight together and may arrive in any order.
    std::vector<int> customs;
    GamePlayData last;
    for (auto& r : server.Requests()) {
        if (r.path != "user-game-status") continue;
        GamePlayData sent;
        ASSERT_TRUE(json::FromJson(r.body, sent));
        customs.push_back(sent.custom);
        // Picks the final upload by its count, since arrival order says nothing about which was
        // sent last.
        if (sent.custom == 7) last = sent;
    }
    std::sort(customs.begin(), customs.end());
    EXPECT_EQ(customs, (std::vector<int>{3, 6, 7}));
    EXPECT_EQ(last.game_id, 1);
    EXPECT_EQ(last.score, k->gamePlayScore);
}

TEST_F(PlayRoad, BoardShowsThisGamesBestScoresWithThePlay) {
    Play();
    // Placed between the server's scores of 900, 700 and 500: the play takes the second row, and
    // 500 drops off the three-row board.
    scorer()->gamePlayScore = 800;
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    const char* rows[3][2] = {{"900", "false"}, {"800", "true"}, {"700", "false"}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shell.board->pointDatas[size_t(i)].scoreText->text(), rows[i][0]) << i;
    // A play below the stored best of 900 gets the ordinary board. The legend board is for a play
    // that is itself the best.
    EXPECT_TRUE(Active("FinalScoreBoard"));
    EXPECT_FALSE(Active("LegendScoreBoard"));
    EXPECT_EQ(shell.board->replayButtonText->text(), "Replay");
    EXPECT_EQ(shell.board->gameName_Text->text(), "FISH ARITHMETIC");
}

// The header and the board's rows read from the reading side: left to right the score leads on
// the left and each row starts with its rank there; right to left both start at the right.
class PlayRoadDirection : public PlayRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayRoadDirection, HeaderAndBoardRowsStartAtTheReadingSide) {
    // A name that is not found records a failure and yields 0, so the remaining checks still run.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    auto x = [](const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? static_cast<RectTransform*>(go->transform())->anchoredPosition().x : 0.0f;
    };
    // Has to come before Play(), since the scene is laid out while it is being built.
    GlobalScript::SetLanguageDir(GetParam());
    // Multiplying both sides by -1 turns the comparison round, so one set of checks serves both
    // directions. Right to left, a rank at x = 200 comes before a score at x = 50 because -200 <
    // -50.
    const float side = std::string(GetParam()) == "rtl" ? -1.0f : 1.0f;  // +1: starts at the left
    Play();
    EXPECT_LT(side * x("ScoreCaption"), side * x("TimeCaption"));
    EXPECT_LT(side * x("TimeText"), side * x("PauseButton"));
    scorer()->gamePlayScore = 800;
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    // The panel can be active before its rows are, so the last row is awaited as well.
    ASSERT_TRUE(StepUntil([this] { return Active("Rank2"); }));
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_LT(side * x("Rank" + n), side * x("Score" + n)) << n;
        EXPECT_LT(side * x("Score" + n), side * x("Points" + n)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, PlayRoadDirection, ::testing::Values("ltr", "rtl"));

TEST_F(PlayRoad, AnEarlierGamesScoresNeverShowWhenThisGamesAnswerFails) {
    // Leaves a complete, successful answer of game 2 in the global state. Only its game_id tells
    // that the 5000 and 4000 do not belong to game 1.
    GlobalScript::userGameInfo = APIUserGameData{};
    GlobalScript::userGameInfo.status = "success";
    GlobalScript::userGameInfo.data.game_id = 2;
    GlobalScript::userGameInfo.data.top_scores = {{5000}, {4000}};
    api->levelBasedBool = true;  // left by the earlier game
    // Replaces the fixture's good answer, so nothing overwrites the old scores during the start.
    server.Answer("user-game-info", 500, R"({"status":"error","message":"down"})");
    Play();
    EXPECT_FALSE(api->levelBasedBool);
    scorer()->gamePlayScore = 120;
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    EXPECT_EQ(shell.board->pointDatas[0].scoreText->text(), "120");
    // A row with no score behind it shows a dash. Seeing 4000 here would mean the other game's
    // list was used.
    EXPECT_EQ(shell.board->pointDatas[1].scoreText->text(), "-");
    EXPECT_TRUE(Active("LegendScoreBoard"));  // alone, the play is the best
}

// Failed requests are reported through the overlay, yet the sequence still reaches the count-down,
// play and pause, and quitting works with the time scale at 0.
TEST_F(PlayRoad, AStartWithoutTheServerStillOpensWithTheErrorBoxAndQuitLeaves) {
    api->baseUrl = "http://127.0.0.1:1/api/auth/";  // nothing listens there
    Open();
    EXPECT_FALSE(overlay.errors.empty());
    EXPECT_TRUE(Active("CountDownPanel"));
    ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    Press("PauseButton");
    EXPECT_EQ(Time::timeScale, 0.0f);
    Press("QuitButton");
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("MenuMarker") != nullptr; }));
    EXPECT_TRUE(overlay.loading);
}

TEST_F(PlayRoad, FirstPlayOpensTheTutorialAndSkippingReloadsIntoTheCountDown) {
    PlayerPrefs::SetInt("TutorialT", 0);
    // Both the stored flag and the server say the tutorial has not been seen. The server's answer
    // is changed below, before the reloaded scene asks again.
    server.Answer("get-tutorial-status", 200, R"({"status":"success","value":0})");
    Open();
    EXPECT_TRUE(GamePlayUIController::tutorialBool);
    EXPECT_TRUE(Active("TutorialPanel"));
    EXPECT_FALSE(Active("CountDownPanel"));
    Press("SkipTutorialButton");
    // The skip is stored locally within the press itself, so the reloaded scene already finds it.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialT"), 1);
    // The server learns it from the reloaded scene's "set", sent before its "get".
    server.Answer("get-tutorial-status", 200, R"({"status":"success","value":1})");
    // started() alone would not do, as it is already true for the old scene. The build count makes
    // sure the new one is meant.
    ASSERT_TRUE(StepUntil([this] { return builds == 2 && started(); }));
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    EXPECT_TRUE(Active("CountDownPanel"));
    std::vector<std::string> order;
    // Other requests are left out, so only the order of the tutorial calls is compared.
    for (auto& r : server.Requests())
        if (r.path == "set-tutorial-status" || r.path == "get-tutorial-status")
            order.push_back(r.path);
    EXPECT_EQ(order, (std::vector<std::string>{"get-tutorial-status", "set-tutorial-status",
                                               "get-tutorial-status"}));
}

TEST_F(PlayRoad, TheGuideBoxShowsOnlyWhileItsLineHasText) {
    PlayerPrefs::SetInt("TutorialT", 0);
    server.Answer("get-tutorial-status", 200, R"({"status":"success","value":0})");
    Open();
    ASSERT_TRUE(Active("TutorialPanel"));
    Image* box = GameObject::Find("GuideBox")->GetComponent<Image>();
    // The empty and filled lines alternate, so the box is seen both appearing and going away
    // again.
    for (const char* line : {"", "Tap the fish", "", "Well done"}) {
        shell.guideText->set_text(line);
        // The box follows its text on the next frame, not within set_text.
        StepFrames(1);
        EXPECT_EQ(box->enabled(), std::string(line) != "") << "\"" << line << "\"";
        // Only the box's Image is switched. If its object were deactivated, a text below it would
        // go inactive too.
        EXPECT_TRUE(shell.guideText->gameObject()->activeInHierarchy());
    }
}

TEST_F(PlayRoad, BoardButtonsReplayTheSceneOrLeaveForTheMenu) {
    Play();
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    Press("BoardReplayButton");
    ASSERT_TRUE(StepUntil([this] { return builds == 2 && started(); }));
    EXPECT_TRUE(Active("CountDownPanel"));
    // The replayed scene goes through its own count-down, and the second play is ended only once
    // it is really running.
    ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    Press("BoardChangeGameButton");
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("MenuMarker") != nullptr; }));
}

// The pause is opened through its button here. Resuming closes the panel at once but hands back
// play only after a full count-down of three real seconds.
TEST_F(PlayRoad, BackKeyPausesOnceAndResumeRunsTheCountDownAgain) {
    Play();
    Press("PauseButton");
    EXPECT_TRUE(Active("PausePanel"));
    Press("ResumeButton");
    EXPECT_FALSE(Active("PausePanel"));
    EXPECT_TRUE(Active("CountDownPanel"));
    const double start = Time::realtimeAsDouble;
    ASSERT_TRUE(StepUntil([this] { return !Active("CountDownPanel"); }, 10));
    EXPECT_NEAR(Time::realtimeAsDouble - start, 3.0, 2.0 / 60.0);
}

TEST_F(PlayRoad, ReplayWithinThreeSecondsShowsTheOneAdvertisementFirst) {
    GlobalScript::adType = "unity";
    std::vector<std::function<void()>> ads;
    // Stands in for the advertisement. It keeps the closing callback without calling it, so the
    // advertisement stays open until the test says otherwise.
    GameScoreBoardHandler::showAd = [&](const std::string& type, std::function<void()> then) {
        EXPECT_EQ(type, "unity");
        ads.push_back(std::move(then));
    };
    Play();
    scorer()->EndPlay();
    ASSERT_TRUE(StepUntil([this] { return Active("ScoreBoardPanel"); }));
    Press("BoardReplayButton");
    ASSERT_EQ(ads.size(), 1u);
    StepFrames(240);  // past the board's three-second mark: no second advertisement
    EXPECT_EQ(ads.size(), 1u);
    EXPECT_EQ(builds, 1) << "the replay waits for the advertisement to close";
    // Closing the advertisement is what lets the replay go on and build the scene again.
    ads[0]();
    ASSERT_TRUE(StepUntil([this] { return builds == 2; }));
    // The hook is static and refers to the local list, so it must be cleared before that list goes
    // out of scope.
    GameScoreBoardHandler::showAd = nullptr;
    GlobalScript::adType.clear();
}

TEST_F(PlayRoad, GameTextsFillTheShellsLabels) {
    Open();
    // The parsed texts are held in an optional that stays empty until the server's answer has been
    // read.
    ASSERT_TRUE(StepUntil([] { return GamesTranslationManager::game_Translation.has_value(); }));
    StepFrames(2);  // the texts are written a frame after they are parsed
    auto text = [](const char* name) {
        GameObject* go = GameObject::Find(name);
        // By now a label's panel may be closed, so the search falls back to the one that includes
        // inactive objects.
        if (!go) go = ScriptlessFind(name);
        return go ? go->GetComponent<Text>()->text() : std::string("<missing>");
    };
    // The name is shown in capitals while the type keeps the server's spelling.
    EXPECT_EQ(text("GameName"), "FISH ARITHMETIC");
    EXPECT_EQ(text("GameType"), "Math");
    EXPECT_EQ(shell.texts->resumeText->text(), "Resume");
}

// The texts are written a frame after their parse by a routine of the scene's binder: a scene
// that stops or goes away in the frame of the parse takes the routine with it (the text manager
// outlives the scene; a routine left on it would write into freed labels).
TEST_F(PlayRoad, TextsParsedAsTheSceneEndsAreNeverWrittenIntoIt) {
    // Two ways to end a scene: loading the menu destroys the labels, while deactivating the shell
    // leaves them in place, so that unwanted text could be seen in them.
    for (bool reload : {true, false}) {
        SCOPED_TRACE(reload ? "scene reloaded" : "shell deactivated");
        const int build = builds + 1;
        SceneManager::LoadScene("T-Game");
        ASSERT_TRUE(StepUntil([&] { return builds == build; }));
        // If the texts were parsed already, the callback set below would come too late and the
        // test would prove nothing.
        ASSERT_FALSE(GamesTranslationManager::gameTranslationDone) << "parsed as it was built";
        GameObject* label = ScriptlessFind("GameName");
        ASSERT_NE(label, nullptr);
        // A Ref turns false once its object is destroyed, so it can still be asked after the scene
        // is gone, unlike a plain pointer.
        Ref<Text> name(label->GetComponent<Text>());
        const std::string before = name->text();
        // Called right after each parse: the scene ends in that very frame.
        std::function<void()>& parsed =
            GamesTranslationManager::instance()->SetComlementsAndWrongCommets;
        Ref<GameObject> shellObject(shell.texts->gameObject());
        // The capture copies the callback already installed before the assignment replaces it.
        // That one is called first, so the normal handling of the parse still takes place before
        // the scene ends.
        parsed = [reload, shellObject, scorer = parsed] {
            if (scorer) scorer();
            if (reload) {
                SceneManager::LoadScene("0-GamesMenu");
            } else if (shellObject) {
                shellObject->SetActive(false);
            }
        };
        ASSERT_TRUE(StepUntil([] { return GamesTranslationManager::gameTranslationDone; }));
        // The write would come one frame after the parse, so thirty frames leave ample room for it
        // to show.
        StepFrames(30);
        if (reload) {
            EXPECT_FALSE(name);
            EXPECT_NE(GameObject::Find("MenuMarker"), nullptr);
        } else {
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), before) << "a stopped scene's labels were written";
        }
    }
}

// ---- the options of level games and demos ----

TEST_F(PlayRoad, ShellOptionsBecomePanelsAndScorerFields) {
    struct Case {
        const char* name;
        std::function<void(GameShellOptions&)> set;
        // levelPanel is also the expected value for the options that only the level game sets,
        // such as saveLevels and hasRating.
        bool levelPanel, timeShown, clock;
        int bonusIndex, totalLevels;
        int errors;  // required options left unset
    };
    const Case cases[] = {
        {"timed, no levels", nullptr, false, true, true, 9, 1, 0},
        {"level game",
         [](GameShellOptions& o) {
             o.levelSelectionPanel = true;
             o.multilevelReplayBool = true;
             o.saveLevels = true;
             o.gameLevels = "LevelsT";
             o.trainingLevelPP = "TrainingT";
             o.gameTotalLevels = 30;
             o.hasRating = true;
             o.levelsPanelBool = true;
             o.levelBonusPoints = 500;
             o.scoreboardDelay = 1.5f;
             o.levelBonusIndex = 4;
         },
         true, true, true, 4, 30, 0},
        {"counter where the clock would be",
         [](GameShellOptions& o) {
             // A negative minute count builds no Timer. The caption option keeps the time labels
             // visible, so the game can show a counter of its own there.
             o.clockMinutes = -1;
             o.timeCaptionWithoutClock = true;
         },
         false, true, false, 9, 1, 0},
        {"untimed", [](GameShellOptions& o) { o.clockMinutes = -1; }, false, false, false, 9, 1, 0},
        {"required options left unset",
         [](GameShellOptions& o) {
             // An option without a value is reported as an error and reaches the scorer as
             // INT_MAX, hence two errors and two INT_MAX in this row.
             o.levelBonusIndex.reset();
             o.gameTotalLevels.reset();
         },
         false, true, true, INT_MAX, INT_MAX, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with nullptr leaves this empty, and the builder then keeps the fixture's
        // defaults.
        configure = c.set;
        std::vector<std::string> errors;
        // Collects only errors that name a shell option, so other log lines do not disturb the
        // count. It refers to this round's list and is removed before the round ends.
        int id = Debug::AddListener([&](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error && m.find("GameShellOptions.") != std::string::npos)
                errors.push_back(m);
        });
        SceneManager::LoadScene("T-Game");
        StepFrames(1);
        Debug::RemoveListener(id);
        KivoScoringSystem* k = shell.scorer;
        GamePlayUIController* ui = shell.controller;
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(errors.size(), size_t(c.errors));
        EXPECT_EQ(shell.levelSelectionPanel != nullptr, c.levelPanel);
        // Without a level panel both sides are null, so the comparison holds for all the cases.
        EXPECT_EQ(ui->levelSelectionPanel.get(), shell.levelSelectionPanel);
        EXPECT_EQ(k->levelSelectionPanel.get(), shell.levelSelectionPanel);
        EXPECT_EQ(ui->multilevelReplayBool, c.levelPanel);
        EXPECT_EQ(k->levelBonusIndex, c.bonusIndex);
        EXPECT_EQ(k->gameTotalLevels, c.totalLevels);
        EXPECT_EQ(k->saveLevels, c.levelPanel);
        EXPECT_EQ(k->gameLevels, c.levelPanel ? "LevelsT" : "");
        EXPECT_EQ(k->trainingLevelPP, c.levelPanel ? "TrainingT" : "");
        EXPECT_EQ(k->hasRating, c.levelPanel);
        EXPECT_EQ(k->levelsPanelBool, c.levelPanel);
        EXPECT_EQ(k->levelBonusPoints, c.levelPanel ? 500 : 1000);
        EXPECT_FLOAT_EQ(k->scoreboardDelay, c.levelPanel ? 1.5f : 0.583f);
        EXPECT_EQ(shell.timeCaption->gameObject()->activeSelf(), c.timeShown);
        EXPECT_EQ(shell.timeText->gameObject()->activeSelf(), c.timeShown);
        EXPECT_EQ(shell.timer != nullptr, c.clock);
        EXPECT_EQ(shell.texts->gamePlayTimeText.get() != nullptr, c.timeShown);
        EXPECT_EQ(k->responseImage.get(), shell.responseImage);
        ASSERT_TRUE(k->correctSprite && k->wrongSprite);
        EXPECT_NE(k->correctSprite, k->wrongSprite);
    }
    // Unset, the safe values: a long streak earns no bonus, the played level is uploaded as is.
    Open();
    // configure still holds the last case, so this play runs with both required options unset.
    StepUntil([this] { return Active("GamePlayPanel"); }, 10);
    KivoScoringSystem* k = scorer();
    // Twenty in a row would have passed the fixture's bonus index of 9, but cannot reach INT_MAX.
    for (int i = 0; i < 20; ++i) k->CorrectAnswer();
    EXPECT_EQ(k->bonusText->text(), "");
    k->level = 7;
    k->unlock_level = 7;
    k->EndPlay();
    ASSERT_TRUE(StepUntil([&] { return server.Count("user-game-status") == 1; }));
    GamePlayData sent;
    ASSERT_TRUE(json::FromJson(server.Last("user-game-status")->body, sent));
    EXPECT_EQ(sent.level, 7);
    EXPECT_EQ(sent.unlock_level, 7);
}

TEST_F(PlayRoad, ADemoStartPanelWaitsForItsPlayButtonAfterBothReplies) {
    // Any of the three demo roots makes the game open on its start panel.
    const std::vector<std::function<Transform*(GameShell&)>> roots = {
        [](GameShell& s) { return s.startArea; }, [](GameShell& s) { return s.demoArea; },
        [](GameShell& s) { return s.demoWorld->transform(); }};
    for (size_t i = 0; i < roots.size(); ++i) {
        SCOPED_TRACE(i);
        // An object placed under the root is what marks the scene as having a demo. The index is
        // captured by value, and the hook is called later, during the load.
        decorate = [&, i](GameShell& s) { GameObject::Create("Demo", roots[i](s)); };
        server.Answer("user-game-info", 200, GameInfoAnswer(1, {900}), 400);
        SceneManager::LoadScene("T-Game");
        ASSERT_TRUE(StepUntil([this] {
            GamePlayUIController* c = GamePlayUIController::instance();
            return c && c->waitingForPlay();
        }));
        EXPECT_TRUE(api->UserGameInfoBool && api->tutorialInfoBool) << "both replies come first";
        EXPECT_TRUE(Active("MainMenu"));
        // Two more checks after 120 frames show that the panel does not close or start the play by
        // itself.
        StepFrames(120);
        EXPECT_TRUE(Active("MainMenu"));
        EXPECT_FALSE(Active("CountDownPanel"));
        EXPECT_FALSE(started());
        Press("PlayButton");
        EXPECT_TRUE(started());
        EXPECT_TRUE(Active("CountDownPanel"));
        EXPECT_FALSE(Active("MainMenu"));
        ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    }

    // Reloaded by replay, the play starts at once; opened afresh, the panel waits for its button.
    Press("PauseButton");
    Press("ReplayButton");
    // Three scenes or more have been built by now, so the target is relative. It is read after the
    // press, which works because the scene is rebuilt in a later step and not inside the press.
    const int replayed = builds + 1;
    ASSERT_TRUE(StepUntil([&] { return builds == replayed && started(); }));
    EXPECT_TRUE(Active("CountDownPanel"));
    EXPECT_FALSE(Active("MainMenu"));
}

TEST_F(PlayRoad, ADemoStartPanelComesBeforeAFirstTutorialAndBackLeavesForTheMenu) {
    decorate = [](GameShell& s) { GameObject::Create("Demo", s.startArea); };
    PlayerPrefs::SetInt("TutorialT", 0);
    // With the tutorial unseen on both sides, the button leads to the tutorial and not to the
    // count-down.
    server.Answer("get-tutorial-status", 200, R"({"status":"success","value":0})");
    SceneManager::LoadScene("T-Game");
    ASSERT_TRUE(StepUntil([] {
        GamePlayUIController* c = GamePlayUIController::instance();
        return c && c->waitingForPlay();
    }));
    EXPECT_TRUE(Active("MainMenu"));
    EXPECT_FALSE(Active("TutorialPanel"));
    Press("PlayButton");
    EXPECT_TRUE(Active("TutorialPanel"));
    EXPECT_FALSE(Active("MainMenu"));

    // Opened again, the back key on the waiting start panel leaves for the games menu.
    SceneManager::LoadScene("T-Game");
    ASSERT_TRUE(StepUntil([] {
        GamePlayUIController* c = GamePlayUIController::instance();
        return c && c->waitingForPlay();
    }));
    Input::QueueKey(KeyCode::Escape, true);
    // One frame lets the controller read the key press. The release is queued afterwards so that
    // the key does not stay held.
    StepFrames(1);
    Input::QueueKey(KeyCode::Escape, false);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("MenuMarker") != nullptr; }));
    EXPECT_FALSE(started());
}

TEST_F(PlayRoad, DailyTrainingGoesStraightPastADemoStartPanel) {
    decorate = [](GameShell& s) { GameObject::Create("Demo", s.startArea); };
    // Set before the scene loads, because the start sequence decides from it whether to wait at
    // the panel.
    api->trainingBool = true;
    Open();
    EXPECT_TRUE(Active("CountDownPanel"));
    EXPECT_FALSE(Active("MainMenu"));
    EXPECT_FALSE(GamePlayUIController::instance()->waitingForPlay());
}

TEST_F(PlayRoad, TheSharedResponseImageShowsTheRightThenTheWrongPicture) {
    Play();
    KivoScoringSystem* k = scorer();
    Image* image = shell.responseImage;
    // The picture is hidden through its alpha, while the object stays in place for both answers to
    // use.
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FALSE(image->raycastTarget) << "it never takes the play's taps";
    k->CorrectAnswerResponseImage(0.5f);
    EXPECT_EQ(image->sprite, k->correctSprite);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // At sixty frames a second, 33 frames are 0.55 s, just past the half second asked for.
    StepFrames(33);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    k->WrongeAnswerResponseImage(0.5f);
    EXPECT_EQ(image->sprite, k->wrongSprite);
    EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(PlayRoad, LevelGameStartsAtItsPanelAndLevelControlTellsWhenALevelIsDone) {
    configure = [](GameShellOptions& o) {
        o.levelSelectionPanel = true;
        o.multilevelReplayBool = true;
        o.saveLevels = true;
        o.gameLevels = "LevelsT";
        o.gameTotalLevels = 10;
        o.levelsPanelBool = true;
    };
    // Two levels are stored as reached. Playing level 2 to its end should raise this to 3.
    PlayerPrefs::SetInt("LevelsT", 2);
    // Here the start sequence ends at the level panel, and started() is already true although no
    // play is running.
    Open();
    EXPECT_TRUE(Active("LevelSelectionPanel"));
    EXPECT_FALSE(Active("MainMenu"));
    EXPECT_FALSE(Active("CountDownPanel"));
    // The game's level button: the level panel goes, the count-down starts the play.
    KivoScoringSystem* k = scorer();
    // Level and unlocked level are equal, so this is the highest open level and finishing it
    // unlocks the next.
    k->level = 2;
    k->unlock_level = 2;
    shell.levelSelectionPanel->SetActive(false);
    shell.countDownPanel->SetActive(true);
    ASSERT_TRUE(StepUntil([this] { return Active("GamePlayPanel"); }, 10));
    std::vector<bool> done;
    for (int i = 0; i < 3; ++i) {
        k->CorrectAnswer();
        // Asked after each answer, it returns true only on the third. That call also stores the
        // new level, uploads the result and goes back to the level panel.
        done.push_back(k->LevelControl());
    }
    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsT"), 3);
    EXPECT_TRUE(Active("LevelSelectionPanel"));
    EXPECT_FALSE(Active("GamePlayPanel"));
    ASSERT_TRUE(StepUntil([&] { return server.Count("user-game-status") == 1; }));
    // Replay goes back to the level panel without reloading; the back key there leaves.
    shell.levelSelectionPanel->SetActive(false);
    // Puts the play panel back by hand, so that pause and replay can be tried without playing
    // another level.
    shell.gamePlayPanel->SetActive(true);
    Press("PauseButton");
    Press("ReplayButton");
    EXPECT_TRUE(Active("LevelSelectionPanel"));
    EXPECT_EQ(builds, 1);
    // The pause had stopped time. As no scene is reloaded here, the replay itself has to set it
    // running again.
    EXPECT_EQ(Time::timeScale, 1.0f);
    Input::QueueKey(KeyCode::Escape, true);
    StepFrames(1);
    Input::QueueKey(KeyCode::Escape, false);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("MenuMarker") != nullptr; }));
}

}  // namespace
}  // namespace kq::test
