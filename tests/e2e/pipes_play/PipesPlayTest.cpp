// Pipes against the real local service: the first open's tutorial routed drop by drop to its end
// and the status on the service, level 1 played to time-up (exactly one row, level 2 open there
// and stored), the board's replay into level 1 again, a training run on the highest open level
// (one row in the easy group), and the level screen and play in Arabic. Valves are tapped
// through the script driver, as a person would.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"
#include "games/puzzles/pipe_it_up/Scene.h"
#include "services/ApiHandler.h"
#include "tests/games/puzzles/pipe_it_up/PipesSteer.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class PipesPlay : public testing::GameTest {
  protected:
    // Works the valves until `done` (or `seconds` of stepped time).
    bool PlayUntil(testing::PipesSteer& steer, const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                steer.Step([&](const std::string& name) { Run("tap " + name); });
                return done();
            },
            seconds);
    }
    static bool Shows(const std::string& name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(PipesPlay, TheTutorialRoutesThreeDropsAndItsEndSetsTheStatus) {
    Language(1);
    ASSERT_TRUE(OpenGame(games::pipe_it_up()));
    PlayFromStartPanel();
    Run("wait-until-active GamePlayPanel 20");
    Run("expect-active PipesLevel1");
    Run("expect-active SkipTutorialButton");
    Run("wait 1.1");
    Run("expect-active TutorialCircle");
    Run("screenshot pipes_en_tutorial.png");
    testing::PipesSteer steer(1);
    ASSERT_TRUE(PlayUntil(
        steer, [] { return Shows("TutorialEndPanel"); }, 60));
    EXPECT_GE(ContainerController::totaldrops, 3);
    Run("wait 2");
    Run("screenshot pipes_en_tutorial_end.png");
    EXPECT_EQ(KivoScoringSystem::instance()->gamePlayScore, 0);
    Run("tap TutorialEndButton");
    Run("wait-until-active LevelSelectionPanel 20");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(13) == 1; }, 10));
    EXPECT_EQ(Results(13), 0) << "the tutorial reports no result";
}

TEST_F(PipesPlay, ALevelToTimeUpGivesOneRowAndTheBoardsReplayPlaysItAgain) {
    Language(1);
    PlayerPrefs::SetInt("TutorialPipes", 1);
    ASSERT_TRUE(OpenGame(games::pipe_it_up()));
    PlayFromStartPanel();
    Run("wait-until-active LevelSelectionPanel 20");
    Run("expect-active LevelLock2");
    Run("screenshot pipes_en_levels.png");
    Run("tap LevelButton1");
    Run("wait-until-active CountDownPanel 5");
    Run("wait-until-active GamePlayPanel 5");
    testing::PipesSteer steer(1);
    ASSERT_TRUE(PlayUntil(
        steer, [] { return ContainerController::totaldrops >= 3; }, 30));
    Run("screenshot pipes_en_play.png");
    ASSERT_TRUE(PlayUntil(
        steer, [] { return Shows("ScoreBoardPanel"); }, 70));
    KivoScoringSystem* k = KivoScoringSystem::instance();
    EXPECT_GE(k->totalCorrectAnswers, ContainerController::totaldrops / 2);
    ASSERT_TRUE(StepUntil([&] { return Results(13) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(13), 1) << "one upload for the play, none for the level";
    EXPECT_EQ(UnlockLevel(13), 2);
    EXPECT_EQ(LastResult(13, "unlock_level"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("pipeItUpLevels"), 2);
    Run("screenshot pipes_en_board.png");

    // The board's replay (after the new best score's page) starts level 1 again in a fresh scene.
    if (Shows("ContinueButton")) Run("tap ContinueButton");
    Run("wait-until-active BoardReplayButton 5");
    Run("wait 1");
    Run("tap BoardReplayButton");
    Run("wait-until-active CountDownPanel 20");
    EXPECT_EQ(PipeItUpLevelController::currentLevel, 1);
    Run("wait-until-active GamePlayPanel 5");
    Run("expect-active PipesLevel1");
    Run("expect-text ScoreText \"0 of 0\"");
    // Quitting mid-play sends nothing more.
    Run("tap PauseButton");
    Run("tap QuitButton");
    Run("wait 2");
    EXPECT_EQ(Results(13), 1);
}

TEST_F(PipesPlay, ATrainingRunPlaysTheHighestOpenLevelAndUploadsOneRow) {
    PlayerPrefs::SetInt("TutorialPipes", 1);
    PlayerPrefs::SetInt("pipeItUpLevels", 2);
    ASSERT_TRUE(OpenGame(games::pipe_it_up()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;  // the easy list
    Run("wait-until-active CountDownPanel 20");
    EXPECT_FALSE(Shows("LevelSelectionPanel")) << "training skips the level screen";
    EXPECT_EQ(PipeItUpLevelController::currentLevel, 2);
    Run("wait-until-active GamePlayPanel 5");
    Run("expect-active PipesLevel2");
    testing::PipesSteer steer(2);
    ASSERT_TRUE(PlayUntil(
        steer, [] { return Shows("ScoreBoardPanel"); }, 70));
    ASSERT_TRUE(StepUntil([&] { return Results(13) == 1; }, 10));
    Run("wait 2");
    EXPECT_EQ(Results(13), 1);
    EXPECT_EQ(TrainingResults(13, "easy"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("pipeItUpLevels"), 3);
}

TEST_F(PipesPlay, ArabicLevelScreenAndPlay) {
    Language(2);
    PlayerPrefs::SetInt("TutorialPipes", 1);
    PlayerPrefs::SetInt("pipeItUpLevels", 9);
    ASSERT_TRUE(OpenGame(games::pipe_it_up()));
    PlayFromStartPanel();
    Run("wait-until-active LevelSelectionPanel 20");
    Run("wait 0.5");
    Run("screenshot pipes_ar_levels.png");
    Run("tap LevelButton9");
    Run("wait-until-active GamePlayPanel 10");
    testing::PipesSteer steer(9);
    ASSERT_TRUE(PlayUntil(
        steer, [] { return ContainerController::totaldrops >= 2; }, 40));
    Run("wait 1");
    Run("screenshot pipes_ar_play.png");
    EXPECT_GE(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
}

}  // namespace
}  // namespace kq
