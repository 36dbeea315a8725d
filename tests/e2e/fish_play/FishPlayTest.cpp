// One whole play of fish arithmetic against the real local service: a user signed up by the
// fixture, the game opened as --open-game does, driven through the script driver's taps on the
// headless renderer. The answers are read off the balloons, as a player reads them.
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class FishPlay : public testing::GameTest {
  protected:
    FishGameManager* manager() const { return FishGameManager::instance(); }
    // Taps the answer of a balloon on screen on the keypad, then Enter.
    void TypeAnswerOf(int slot) {
        for (char c : std::to_string(RandomNumberAssignment::fishGameResult[size_t(slot)]))
            Run(c == '-' ? "frames 1" : std::string("tap Key") + c);
        Run("tap EnterButton");
    }
    void Open() { ASSERT_TRUE(OpenGame(games::fish_arithmetic())); }
    std::pair<int, int> Results() const {
        return {GameTest::Results(1), LastScore(1).value_or(-1)};
    }
    // A balloon on screen whose answer the keypad can type (a non-negative one).
    int TypeableSlot() {
        for (int i = 0; i < fish::kSlots; ++i)
            if (manager()->OnScreen(i) && RandomNumberAssignment::fishGameResult[size_t(i)] >= 0)
                return i;
        return -1;
    }
};

TEST_F(FishPlay, FirstPlayFromTutorialToBoardReplayAndQuit) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    EXPECT_EQ(TutorialStatus(1), std::nullopt) << "a new user has seen no tutorial";
    Open();
    // First play: the server says the tutorial was not seen.
    Run("wait-until-active TutorialPanel 15");
    ASSERT_TRUE(GamePlayUIController::tutorialBool);
    // The tutorial fish stops at the mark and the keypad types its answer; the player presses
    // Enter.
    Run("frames 2");  // the play under the tutorial draws its first problem
    const std::string answer0 = std::to_string(RandomNumberAssignment::fishGameResult[0]);
    ASSERT_TRUE(StepUntil([&] { return Shown("InputText") == answer0; }, 15))
        << "typed: " << Shown("InputText");
    Run("expect-text GuideText \"Solve the sum on the balloon and type the answer on the "
        "keypad.\"");
    Run("screenshot fish_en_tutorial.png");
    Run("tap EnterButton");
    Run("frames 2");
    EXPECT_FALSE(manager()->OnScreen(0)) << "the tutorial balloon pops";
    EXPECT_EQ(KivoScoringSystem::instance()->tutorialGuideIndex, 1);
    Run("tap SkipTutorialButton");
    Run("wait-until-active CountDownPanel 10");
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialFish"), 1);
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    // The count-down takes three real seconds.
    Run("wait 2.9");
    Run("expect-active CountDownPanel");
    Run("wait 0.2");
    Run("expect-active GamePlayPanel");

    // A typed answer pops its balloon and scores.
    Run("wait 1");
    int slot = TypeableSlot();
    ASSERT_GE(slot, 0);
    TypeAnswerOf(slot);
    Run("frames 2");
    EXPECT_FALSE(manager()->OnScreen(slot));
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
    Run("expect-text ScoreText \"10\"");
    // An over-long entry matches nothing and is cleared.
    for (int i = 0; i < 14; ++i) Run("tap Key9");
    Run("wait 0.3");
    Run("tap EnterButton");
    Run("expect-text InputText \"\"");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
    Run("wait 3");
    Run("screenshot fish_en_play.png");

    // Fish that reach the far side cost lives; the last one ends the play, once.
    Run("expect-active Life2");
    ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Life2"); }, 30)) << "a miss costs a life";
    Run("wait-until-active ScoreBoardPanel 60");
    Run("wait 5");
    Run("tap ContinueButton");
    Run("wait 1.6");
    Run("screenshot fish_en_board.png");
    const std::string boardScore = Shown("EarnedPoints");
    EXPECT_EQ(boardScore, "10");
    ASSERT_TRUE(StepUntil([&] { return Results().first == 1; }, 10));
    EXPECT_EQ(Results(), std::make_pair(1, 10));
    EXPECT_EQ(TutorialStatus(1), 1) << "the skipped tutorial counts as seen";
    EXPECT_TRUE(UnlockLevel(1).has_value()) << "the play stored its progress";
    EXPECT_EQ(Time::timeScale, 0.0f);

    // Replay reloads the scene into a new count-down; quit leaves for the games menu.
    Run("tap BoardReplayButton");
    Run("wait-until-active CountDownPanel 10");
    Run("wait 3.2");
    Run("expect-active GamePlayPanel");
    Run("tap PauseButton");
    Run("expect-active PausePanel");
    Run("tap QuitButton");
    Run("wait-until-scene 0-GamesMenu 5");
    EXPECT_EQ(Results(), std::make_pair(1, 10)) << "exactly one result for the one play";
}

TEST_F(FishPlay, ArabicPlayAndBoardRightToLeft) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialFish", 1);
    Open();
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 1");
    int slot = TypeableSlot();
    ASSERT_GE(slot, 0);
    TypeAnswerOf(slot);
    Run("wait 4");
    Run("screenshot fish_ar_play.png");
    Run("wait-until-active ScoreBoardPanel 60");
    Run("wait 5");
    Run("expect-active LegendScoreBoard");  // a first play is the best of all
    Run("screenshot fish_ar_board_top_score.png");
    Run("tap ContinueButton");
    Run("wait 1.6");
    Run("expect-text Rank0 \".1\"");
    Run("screenshot fish_ar_board.png");
    ASSERT_TRUE(StepUntil([&] { return Results().first == 1; }, 10));
}

// The program itself, as a person starts it: a session in the data folder, --open-game 1 and a
// script.
TEST_F(FishPlay, TheProgramOpensTheGameFromItsDataFolder) {
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/fish_play/fish_open_game.script";
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      "1",
        "--script",   script, "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(), std::make_pair(1, 0)) << "one result, the board's 0 points";

    // Without a session the program says why and stops.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_EQ(RunProgram(args, 60), 2);
}

// The game's information fails: the play starts on level 1 at least (a level game would start at
// level 0 otherwise).
class FishPlayWithoutGameInfo : public FishPlay {
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", R"(user-game-info=status:500:{"status":"error","message":"down"})"};
    }
};

TEST_F(FishPlayWithoutGameInfo, ThePlayStartsOnTheFirstLevel) {
    PlayerPrefs::SetInt("TutorialFish", 1);
    Open();
    Run("wait-until-active GamePlayPanel 20");
    ASSERT_TRUE(ApiHandler::Instance());
    EXPECT_EQ(ApiHandler::Instance()->totalUnlockedLevels, 1);
}

// The tutorial status cannot be had: the error box says so, as for the game's information, and
// the play starts all the same.
class FishPlayWithoutTutorialStatus : public FishPlay {
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", "get-tutorial-status=drop"};
    }
};

TEST_F(FishPlayWithoutTutorialStatus, TheErrorBoxShowsAndThePlayStarts) {
    PlayerPrefs::SetInt("TutorialFish", 1);
    Open();
    Run("wait-until-active ErroeMsg 20");
    Run("expect-text MsgText \"" + ServerUnreachableText() + "\"");
    // The play waits for the box: no count-down and no clock behind it.
    Run("wait 3");
    EXPECT_EQ(GameObject::Find("CountDownPanel"), nullptr);
    EXPECT_EQ(GameObject::Find("GamePlayPanel"), nullptr);
    Run("tap CloseErrorBtn");
    Run("wait-until-active GamePlayPanel 20");
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialFish"), 1) << "nothing stored from a failed answer";
}

}  // namespace
}  // namespace kq
