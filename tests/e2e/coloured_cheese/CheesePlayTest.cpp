// Coloured cheese against the real local service, headless, on a seeded generator: level 1 run
// home by a bot (one result, the next level's splash), then five losses (one more result, the
// board once); a training run (the level's report, then the end of the play, no splash); the
// play in Arabic; and the program on the tutorial's script (no result, the level untouched).
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/LevelLoadingCC.h"
#include "games/action/coloured_cheese/MiceHandler.h"
#include "games/action/coloured_cheese/Scene.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/games/action/coloured_cheese/CheeseBot.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using testing::CheeseBot;
using State = ColoreCheeseGameState;

// Plays the cheese game through script lines and a bot, then compares the live managers with what
// the service stored under game 16. The tests that play in this process set the language, call
// OpenPlay and start the play, since the manager's state can be read only once its scene is up.
// StepUntil runs the game until a condition holds or its seconds run out, and Play does the same
// with a bot move before each check. The last test hands the program its own data folder and
// script instead, and reads its return code and the service.
class CheesePlay : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both the process seed and the generator's current state are set, so the mouse and the
        // cheese do not depend on numbers drawn earlier.
        Random::SetProcessSeed(5u);
        Random::InitState(5u);
    }
    void TearDown() override {
        // The process seed belongs to no single test; left set, it would carry over into the tests
        // that follow.
        Random::SetProcessSeed(std::nullopt);
        GameTest::TearDown();
    }
    ColoredCheeseManager* m() const { return ColoredCheeseManager::Instance(); }
    MiceHandler* mouse() const { return MiceHandler::Instance(); }
    void Language(int index) {
        GlobalScript::SetLanguageInd(index);
        GlobalScript::SetLanguageDir(index == 2 ? "rtl" : "ltr");
    }
    void OpenPlay() {
        // Stored before the game opens, so that it starts on the play button and not in the
        // tutorial.
        PlayerPrefs::SetInt("TutorialColouredCheese", 1);
        ASSERT_TRUE(OpenGame(games::coloured_cheese()));
        Run("wait-until-active PlayButton 20");
        Run("wait 1.2");
    }
    void StartPlay() {
        Run("tap PlayButton");
        // The manager may not exist yet just after the tap, so it is tested for null before its
        // state is read.
        ASSERT_TRUE(StepUntil([&] { return m() && m()->gameState == State::Running; }, 12));
    }
    bool Play(CheeseBot& bot, const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                // The bot moves before the condition is read, so a play that ends on this step is
                // seen at once.
                bot.Step();
                return done();
            },
            seconds);
    }
};

TEST_F(CheesePlay, LevelOneHomeThenFiveLossesReportOnceEach) {
    Language(1);
    OpenPlay();
    Run("expect-active DemoMouse");
    Run("screenshot coloured_cheese_en_start.png");
    StartPlay();
    Run("expect-text LevelText \"1\"");
    CheeseBot bot;
    // Not asserted, because it just brings the mouse far enough for a picture; the asserted run
    // below goes on with the same bot.
    Play(
        bot, [&] { return mouse()->transform()->position().x > 14; }, 20);
    Run("screenshot coloured_cheese_en_play.png");
    ASSERT_TRUE(Play(
        bot, [&] { return m()->gameState == State::Comleted; }, 90))
        << "the mouse stands at x " << mouse()->transform()->position().x;
    // Colour and lives are kept at the moment of reaching home, to prove further down that level 2
    // starts with the same ones.
    const MiceAndCheesType colour = mouse()->miceType;
    const int lives = mouse()->life;
    Run("screenshot coloured_cheese_en_home.png");
    Run("wait-until-active LevelLoadingScreen 5");
    Run("expect-text LevelNumText \"Level 2\"");
    Run("screenshot coloured_cheese_en_splash.png");
    EXPECT_EQ(PlayerPrefs::GetInt("ColoredCheese_level"), 2);
    // The report reaches the service some time after the level ends, so the count is polled and
    // not read once.
    ASSERT_TRUE(StepUntil([&] { return Results(16) == 1; }, 10));
    EXPECT_EQ(LastResult(16, "unlock_level"), 2);
    EXPECT_EQ(LastScore(16), KivoScoringSystem::instance()->gamePlayScore);
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Running; }, 5));
    EXPECT_EQ(mouse()->miceType, colour);
    EXPECT_EQ(mouse()->life, lives);
    Run("expect-text LevelText \"2\"");

    // The bot stops: the mouse keeps its lane until the last life goes.
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Gameover; }, 200));
    // The mouse may get home again without the bot, so the expected count is worked out: with
    // level 1 alone home, 1 + 1 = 2 reports; with level 2 home as well, 1 + 2 = 3.
    const int levels = m()->levelsCompleted;
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(16) == 1 + levels; }, 10));
    // The pause gives a repeated report time to arrive before the count is checked again as an
    // exact number.
    Run("wait 3");
    Run("screenshot coloured_cheese_en_board.png");
    EXPECT_EQ(Results(16), 1 + levels) << "one report per level home and one at the end";
    EXPECT_EQ(LastResult(16, "unlock_level"), PlayerPrefs::GetInt("ColoredCheese_level"));
    EXPECT_EQ(KivoScoringSystem::instance()->boardsOpened, 1);
    EXPECT_EQ(mouse()->life, 0);
}

TEST_F(CheesePlay, ATrainingRunEndsAfterLevelOneWithTwoReportsAndNoSplash) {
    Language(1);
    OpenPlay();
    ASSERT_TRUE(ApiHandler::Instance());
    // Set once the game is open, because the handler must exist, and before the play button is
    // tapped.
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;
    StartPlay();
    CheeseBot bot;
    ASSERT_TRUE(Play(
        bot, [&] { return m()->levelsCompleted == 1; }, 90));
    ASSERT_TRUE(StepUntil([&] { return Results(16) == 1; }, 10));
    EXPECT_FALSE(KivoScoringSystem::instance()->playEnded()) << "the board follows a second later";
    Run("wait-until-active ScoreBoardPanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(16) == 2; }, 10));
    Run("wait 2");
    EXPECT_EQ(Results(16), 2);
    // Both rows, the level's and the final one, must be stored as training results of the type
    // chosen above.
    EXPECT_EQ(TrainingResults(16, "easy"), 2);
    EXPECT_EQ(LastResult(16, "unlock_level"), 2);
    EXPECT_EQ(m()->levelLoading->showings, 1) << "only the first level's splash";
    EXPECT_EQ(KivoScoringSystem::instance()->boardsOpened, 1);
}

TEST_F(CheesePlay, ArabicPlayAndTutorial) {
    Language(2);
    PlayerPrefs::SetInt("ColoredCheese_level", 6);
    OpenPlay();
    Run("screenshot coloured_cheese_ar_start.png");
    // Tapped here and not through StartPlay, which would wait past the splash that the next lines
    // need to picture.
    Run("tap PlayButton");
    Run("wait-until-active LevelLoadingScreen 12");
    Run("wait 0.5");
    Run("screenshot coloured_cheese_ar_splash.png");
    ASSERT_TRUE(StepUntil([&] { return m()->gameState == State::Running; }, 5));
    EXPECT_EQ(m()->cheeseDatasLimited.size(), 3u);
    CheeseBot bot;
    Play(
        bot, [&] { return mouse()->transform()->position().x > 16; }, 20);
    // No life may be lost on the way, so the full five are still there when the mouse passes x 16.
    EXPECT_EQ(mouse()->life, 5);
    Run("screenshot coloured_cheese_ar_play.png");
    EXPECT_EQ(Results(16), 0) << "nothing is reported before the home";
}

// The program itself: a first play runs the whole tutorial from its script.
TEST_F(CheesePlay, TheProgramRunsTheTutorialScriptWithoutAResult) {
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/coloured_cheese/cheese_tutorial.script";
    // The seed equals the fixture's, and no tutorial mark is stored in this test, so the program
    // begins with the tutorial.
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      "16",           "--seed", "5",
        "--script",   script, "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 300), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(16), 0) << "the tutorial reports nothing";
    // Beyond the missing result, the service must hold no level at all for this user, not even
    // level 1.
    EXPECT_FALSE(UnlockLevel(16).has_value());
}

}  // namespace
}  // namespace kq
