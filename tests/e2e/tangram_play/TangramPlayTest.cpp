// Tangram against the real local service: the first open's tutorial shape (four pieces in place,
// three dragged) and its report as level 1, its status after the next open, a shape passed in
// time (level 2 with three stars) and one solved too slowly (no report), a training run that
// leaves for the games menu after one shape, Arabic, and the program itself on its script.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"
#include "games/puzzles/tangram/Scene.h"
#include "games/puzzles/tangram/SevenSkillsGameController.h"
#include "games/puzzles/tangram/Timer_Upward.h"
#include "services/ApiHandler.h"
#include "tests/games/puzzles/tangram/TangramMoves.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class TangramPlay : public testing::GameTest {
  protected:
    // Drags the pieces still in the tray onto their slots.
    void Solve() {
        for (const std::string& line : testing::TangramMoves()) Run(line);
    }
    // From a board's grid: the shape, its count-down, up to the play.
    void StartShape(int board, int shape) {
        Run("tap ShapeButton" + std::to_string(board) + "_" + std::to_string(shape));
        Run("wait-until-active CountDownPanel 5");
        Run("wait 3.5");
        Run("expect-active TurnButton");
    }
};

TEST_F(TangramPlay, TheTutorialShapeThenAShapeInTimeAndOneTooSlow) {
    Language(1);
    ASSERT_TRUE(OpenGame(games::tangram()));
    Run("wait-until-active TangramGuideBox 20");
    for (int i = 0; i < 4; ++i) Run("expect-active Slot0_0_" + std::to_string(i));
    Run("wait 3.5");
    Run("screenshot tangram_en_tutorial.png");
    Solve();
    Run("wait-until-active TutorialEndPanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(12) == 1; }, 10)) << "the tutorial shape's report";
    EXPECT_EQ(LastResult(12, "level"), 1);
    EXPECT_EQ(LastResult(12, "rating"), 3);
    EXPECT_EQ(LastResult(12, "unlock_level"), 2);
    Run("tap TutorialEndButton");
    Run("wait-until-active BoardGrid0 5");
    EXPECT_EQ(PlayerPrefs::GetInt("SevenBoardsT"), 1);
    EXPECT_EQ(TutorialStatus(12).value_or(0), 0) << "reported at the next open";

    // Back from the grid to the boards, to the start panel, and out to the games menu.
    Run("tap GridBackButton");
    Run("expect-active BoardList");
    Run("tap BoardBackButton");
    Run("wait-until-active ChangeGameButton 2");
    Run("tap ChangeGameButton");
    Run("wait-until-scene 0-GamesMenu 10");

    // The next open reports the tutorial and shows the boards with two shapes open.
    ASSERT_TRUE(OpenGame(games::tangram()));
    Run("wait-until-active LevelSelectionPanel 20");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(12) == 1; }, 10));
    Run("expect-text BoardProgress0 \"2 / 21\"");
    Run("screenshot tangram_en_boards.png");
    Run("tap BoardButton0");
    Run("wait 0.3");
    Run("screenshot tangram_en_grid.png");
    StartShape(0, 1);
    Run("screenshot tangram_en_play.png");
    Solve();
    Run("wait-until-active ShapeCompletePanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(12) == 2; }, 10));
    EXPECT_EQ(LastResult(12, "level"), 2);
    EXPECT_EQ(LastResult(12, "rating"), 3);
    EXPECT_EQ(LastResult(12, "unlock_level"), 3);
    EXPECT_EQ(UnlockLevel(12), 3);
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM level_ratings WHERE game_id = 12 AND rating = 3 "
                         "AND level IN (1, 2) AND user_id = " +
                         UserRow()),
              2);
    Run("wait 2");
    Run("screenshot tangram_en_result.png");
    Run("tap ShapeContinueButton");
    Run("wait-until-active BoardGrid0 5");

    // Shape 3 after 5 minutes: no star, nothing reported, nothing opened.
    StartShape(0, 2);
    auto* clock = GameObject::Find("TangramClock")->GetComponent<Timer_Upward>();
    clock->min = 5;
    clock->sec = 1;
    Run("wait 0.1");
    Solve();
    Run("wait-until-active ShapeCompletePanel 5");
    Run("wait 1");
    EXPECT_EQ(Results(12), 2);
    EXPECT_EQ(UnlockLevel(12), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("0level2"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("shapesLevels"), 3);
}

TEST_F(TangramPlay, TrainingPlaysTheNewestShapeOnceAndLeavesForTheMenu) {
    Language(1);
    PlayerPrefs::SetInt("SevenBoardsT", 1);
    ASSERT_TRUE(PlanTraining("12"));
    ASSERT_TRUE(OpenGame(games::tangram()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;  // the easy list
    Run("wait-until-active CountDownPanel 20");
    EXPECT_EQ(GameObject::Find("LevelSelectionPanel"), nullptr) << "training skips the boards";
    Run("wait 3.5");
    EXPECT_EQ(Levels_SevenBoardsOfSkills::currentLevel, 0);
    EXPECT_EQ(Levels_SevenBoardsOfSkills::currentShapeNum, 0);
    Solve();
    Run("wait-until-active ShapeCompletePanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(12) == 1; }, 10));
    EXPECT_EQ(TrainingResults(12, "easy"), 1);
    Run("tap ShapeContinueButton");
    Run("wait-until-scene 0-GamesMenu 10");
    EXPECT_EQ(Results(12), 1);
}

TEST_F(TangramPlay, ArabicTutorialBoardsAndResult) {
    Language(2);
    ASSERT_TRUE(OpenGame(games::tangram()));
    Run("wait-until-active TangramGuideBox 20");
    Run("wait 3.5");  // the count-down; the guide laid out a word a frame
    Run("screenshot tangram_ar_tutorial.png");
    Run("tap TangramSkipButton");
    Run("wait-until-active LevelSelectionPanel 20");
    Run("wait 0.3");
    Run("screenshot tangram_ar_boards.png");
    Run("tap BoardButton0");
    Run("wait 0.3");
    Run("screenshot tangram_ar_grid.png");
    StartShape(0, 0);
    Solve();
    Run("wait-until-active ShapeCompletePanel 5");
    Run("wait 2");
    Run("screenshot tangram_ar_result.png");
    ASSERT_TRUE(StepUntil([&] { return Results(12) == 1; }, 10));
}

// The program as a person starts it: the tutorial shape, its skip, the boards, a locked shape,
// shape 1 into its play, pause and quit with no result.
TEST_F(TangramPlay, TheProgramOpensTheTutorialAndTheBoardsAndQuitsWithoutAResult) {
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/tangram_play/tangram_open_game.script";
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      "12",
        "--script",   script, "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(12), 0);
}

}  // namespace
}  // namespace kq
