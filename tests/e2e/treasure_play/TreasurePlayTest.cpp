// Treasure islands against the real local service: the first open's tutorial over the map and its
// end (level 2 stays open on the service after the reload), a level won by dragging tiles (one
// result, chest 2 unlocked), a training run (the map skipped, Next only after the level end, the
// plan moved), Arabic, and the program itself on its script.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/treasure_islands/Scene.h"
#include "games/numbers/treasure_islands/TreasureIslandsController.h"
#include "games/numbers/treasure_islands/TutorialTreasureIslandsController.h"
#include "services/ApiHandler.h"
#include "tests/games/numbers/treasure_islands/TreasureBoard.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class TreasurePlay : public testing::GameTest {
  protected:
    static TreasureIslandsController* Game() {
        GameObject* go = GameObject::Find("Board");
        return go ? go->GetComponent<TreasureIslandsController>() : nullptr;
    }
    static TutorialTreasureIslandsController* Tutorial() {
        GameObject* go = GameObject::Find("TutorialBoard");
        return go ? go->GetComponent<TutorialTreasureIslandsController>() : nullptr;
    }
    void Solve(const TreasureRound& r, const std::string& prefix = "") {
        for (const std::string& line : testing::SolvingMoves(r, prefix)) Run(line);
    }
    // From the map: chest `level`, its opening and the count-down, up to round 1.
    void PlayChest(int level) {
        Run("tap LevelChest" + std::to_string(level));
        Run("wait-until-active CountDownPanel 5");
        Run("wait-until-active GamePlayPanel 5");
        Run("wait 0.7");
        ASSERT_TRUE(Game());
    }
    // A solved round and its 1.2 s to the solution panel.
    void SolvedRound() {
        Solve(*Game());
        Run("tap SubmitButton");
        Run("wait 1.2");
    }
};

TEST_F(TreasurePlay, TheTutorialOverTheMapEndsWithLevelTwoOpenAfterTheReload) {
    Language(1);
    ASSERT_TRUE(OpenGame(games::treasure_islands()));
    Run("wait-until-active TutorialPanel 20");
    Run("wait 0.8");  // the boat's clip, then the frame on the tile to drag
    Run("expect-active TutorialHighlight");
    Run("screenshot treasure_en_tutorial.png");
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        if (step > 1) Run("wait 0.7");
        Solve(*Tutorial(), "Tutorial");
        Run("tap TutorialSubmitButton");
        if (step < 3) {
            Run("wait-until-active TutorialNextButton 3");
            Run("tap TutorialNextButton");
        }
    }
    Run("wait-until-active TutorialEndPanel 5");
    Run("wait 2");
    ASSERT_TRUE(StepUntil([&] { return Results(23) == 1; }, 10)) << "the tutorial's level report";
    EXPECT_EQ(UnlockLevel(23), 2);
    Run("tap TutorialEndButton");
    Run("wait-until-active LevelSelectionPanel 20");
    Run("expect-active LevelLock3");
    EXPECT_EQ(GameObject::Find("LevelLock2"), nullptr) << "level 2 open after the reload";
    EXPECT_EQ(PlayerPrefs::GetInt("treasureIslandLevels"), 2);
    EXPECT_EQ(TutorialStatus(23), 1);
}

TEST_F(TreasurePlay, ALevelWonByDraggingGivesOneResultAndOpensChestTwo) {
    Language(1);
    PlayerPrefs::SetInt("TutorialTreasure", 1);
    ASSERT_TRUE(OpenGame(games::treasure_islands()));
    Run("wait-until-active LevelSelectionPanel 20");
    Run("wait 0.5");
    Run("screenshot treasure_en_map.png");
    // A locked chest takes no pick.
    Run("tap LevelLock2");
    Run("wait 1.5");
    Run("expect-active LevelSelectionPanel");
    PlayChest(1);
    Run("expect-text RoundCounter \"1  of  3\"");
    Run("screenshot treasure_en_round.png");
    SolvedRound();
    Run("expect-text RoundCounter \"2  of  3\"");
    Run("screenshot treasure_en_solution.png");
    // A failed submit sets the count back: the next solved round is round 2 of 3 again.
    Run("tap NextButton");
    Run("wait 0.3");
    Run("tap SubmitButton");
    Run("wait 1.2");
    SolvedRound();
    Run("expect-text RoundCounter \"2  of  3\"");
    for (int round = 0; round < 2; ++round) {
        Run("tap NextButton");
        Run("wait 0.3");
        SolvedRound();
    }
    Run("expect-text RoundCounter \"3  of  3\"");
    Run("screenshot treasure_en_chest.png");
    EXPECT_EQ(Results(23), 0) << "the level end comes 4 s after the win";
    Run("wait-until-active LevelSelectionPanel 6");
    ASSERT_TRUE(StepUntil([&] { return Results(23) == 1; }, 10));
    EXPECT_EQ(UnlockLevel(23), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("treasureIslandLevels"), 2);
    EXPECT_EQ(GameObject::Find("LevelLock2"), nullptr);
    Run("expect-active LevelLock3");
    Run("wait 2");
    EXPECT_EQ(Results(23), 1) << "exactly one result for the level";
}

TEST_F(TreasurePlay, TrainingSkipsTheMapAndItsNextWaitsForTheLevelEnd) {
    Language(1);
    PlayerPrefs::SetInt("TutorialTreasure", 1);
    ASSERT_TRUE(PlanTraining("23"));
    ASSERT_TRUE(OpenGame(games::treasure_islands()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;  // the easy list
    Run("wait-until-active CountDownPanel 20");
    EXPECT_EQ(GameObject::Find("LevelSelectionPanel"), nullptr) << "training skips the map";
    Run("wait-until-active Board 5");
    Run("wait 0.7");
    EXPECT_EQ(KivoScoringSystem::instance()->level, 1) << "max(1, unlocked - 1)";
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            Run("tap NextButton");
            Run("wait 0.3");
        }
        SolvedRound();
    }
    EXPECT_EQ(GameObject::Find("NextButton"), nullptr) << "no Next before the level end";
    Run("wait-until-active NextButton 5");
    ASSERT_TRUE(StepUntil([&] { return Results(23) == 1; }, 10));
    EXPECT_EQ(ServiceInt("SELECT count(*) FROM results WHERE game_id = 23 AND training_group = "
                         "'easy' AND user_id = " +
                         UserRow()),
              1);
    EXPECT_EQ(ServiceInt("SELECT easy_index FROM training WHERE user_id = " + UserRow()), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("training_treasure_level"), 1);
    Run("tap NextButton");
    Run("wait-until-scene 0-GamesMenu 10");
}

TEST_F(TreasurePlay, ArabicTutorialMapRoundAndSolution) {
    Language(2);
    ASSERT_TRUE(OpenGame(games::treasure_islands()));
    Run("wait-until-active TutorialPanel 20");
    Run("wait 1.0");  // the boat's clip, then the guide laid out a word a frame
    Run("screenshot treasure_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active LevelSelectionPanel 20");
    Run("wait 0.5");
    Run("screenshot treasure_ar_map.png");
    PlayChest(1);
    Run("screenshot treasure_ar_round.png");
    // Two failures: the solution shows the sequence with its blank still blank.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run("tap SubmitButton");
        Run("wait 1.1");
    }
    Run("expect-active SolutionPanel");
    Run("wait 0.4");
    Run("screenshot treasure_ar_solution.png");
    EXPECT_EQ(KivoScoringSystem::instance()->gamePlayScore, 0);
}

// The program as a person starts it: the first open's tutorial, skip, the map with 13 locks, a
// locked chest, chest 1 into round 1, pause and quit with no result.
TEST_F(TreasurePlay, TheProgramOpensTheMapAndQuitsWithoutAResult) {
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/treasure_play/treasure_open_game.script";
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      "23",
        "--script",   script, "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(23), 0);
}

}  // namespace
}  // namespace kq
