// Sliding blocks against the real local service: the tutorial followed by the hand to its status
// on the service, a level played by dragging each puzzle's stored solution (one row, the next
// level unlocked), a hint bought from the bank, the clock's end (one more row), the next open at
// the stored level, a training run (one row), and Arabic. Drags go through the script driver.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/sliding_blocks/BlockMovement.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"
#include "games/puzzles/sliding_blocks/Scene.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using sliding::Block;

class SlidingPlay : public testing::GameTest {
  protected:
    GameControllerUM* c() const { return GameControllerUM::Instance(); }
    // One cell in reference pixels: 0.76 world units at 192 reference pixels a unit.
    static float CellPixels() { return 0.76f * 192.0f; }
    // Drags block h by one slide, as the finger would, then waits for its snap.
    void Slide(int h, const Block& was, const Block& now) {
        const float dx = float(now._col - was._col) * CellPixels();
        const float dy = -float(now._row - was._row) * CellPixels();
        Run("drag Block" + std::to_string(h) + "Centre " + std::to_string(int(std::lround(dx))) +
            " " + std::to_string(int(std::lround(dy))) + " 0.3");
        Run("wait 0.15");
    }
    // Plays the puzzle on the board by its stored solution.
    void PlayStoredSolution() {
        ASSERT_TRUE(c() && c()->sln);
        const auto moves = c()->sln->Moves;
        for (std::size_t k = 1; k < moves.size(); ++k) {
            const int h = moves[k].HighlightIndex();
            Slide(h, moves[k - 1].Blocks()[std::size_t(h)], moves[k].Blocks()[std::size_t(h)]);
        }
    }
    // Waits for a puzzle laid out and grown, ready to drag.
    void WaitForPuzzle() {
        ASSERT_TRUE(StepUntil(
            [&] {
                return c() && c()->gameStateUM == GameStateUM::Running &&
                       GameObject::Find("Block0Centre");
            },
            20));
        Run("wait 1.1");
    }
    int Level() const { return PlayerPrefs::GetInt("curruntLevel_UM", 1); }
};

TEST_F(SlidingPlay, FirstOpenFollowsTheTutorialHandToItsEnd) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::sliding_blocks()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    for (int slides = 0; slides < 12 && !GameObject::Find("TutorialEndPanel"); ++slides) {
        // The hand shows the next slide on the hinted block (after 1 s, 6 s on the last puzzle).
        auto hinted = [&]() -> int {
            if (!c() || !c()->HintMode) return -1;
            for (std::size_t i = 0; i < c()->gameObjs.size(); ++i)
                if (GameObject* go = c()->gameObjs[i].get())
                    if (go->GetComponent<BlockMovement>()->isthiscurrHintObj) return int(i);
            return -1;
        };
        ASSERT_TRUE(
            StepUntil([&] { return hinted() >= 0 || GameObject::Find("TutorialEndPanel"); }, 12));
        if (GameObject::Find("TutorialEndPanel")) break;
        if (slides == 0) Run("screenshot sliding_en_tutorial.png");
        const int h = hinted();
        // The marker stands where the hand leads: the block's target cell.
        const Vector3 target = c()->hintObj->transform()->position();
        const Block was = c()->GameBoard.Blocks()[std::size_t(h)];
        Block now = was;
        const float cell = c()->boxSize / 100.0f;
        now._col = int(std::lround((target.x - c()->LeftTopPos.x) / cell));
        now._row = int(std::lround((c()->LeftTopPos.y - target.y) / cell));
        Slide(h, was, now);
        if (h == 0) Run("wait 1.6");
    }
    Run("wait-until-active TutorialEndPanel 10");
    Run("screenshot sliding_en_tutorial_end.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(18) == 1; }, 10));
    EXPECT_EQ(Results(18), 0) << "the tutorial reports no result";
}

TEST_F(SlidingPlay, ALevelAHintAndTheClockGiveOneRowEachAndTheNextOpenGoesOn) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 1);
    ASSERT_TRUE(OpenGame(games::sliding_blocks()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingUM 20");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("screenshot sliding_en_splash.png");
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        SCOPED_TRACE(puzzle);
        WaitForPuzzle();
        if (puzzle == 0) Run("screenshot sliding_en_play.png");
        PlayStoredSolution();
        EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, puzzle + 1);
    }
    ASSERT_TRUE(StepUntil([&] { return Results(18) == 1; }, 10));
    EXPECT_EQ(UnlockLevel(18), 2);
    EXPECT_EQ(Level(), 2);
    Run("wait-until-active LevelLoadingUM 5");
    Run("expect-text LevelNumText \"Level 2\"");

    // Three puzzles paid 100 each: a hint (200) is affordable and resets the puzzle.
    WaitForPuzzle();
    const int bank = PlayerPrefs::GetInt("Doduzuv_score");
    ASSERT_GE(bank, 200);
    Run("tap HintButton");
    EXPECT_EQ(PlayerPrefs::GetInt("Doduzuv_score"), bank - 200);
    Run("expect-text ScoreText \"" + std::to_string(bank - 200) + "\"");
    Run("wait 1.2");
    Run("screenshot sliding_en_hint.png");
    EXPECT_TRUE(c()->HintMode);

    // The clock of level 2 runs out: the play ends with its one result.
    Run("wait-until-active ScoreBoardPanel 100");
    ASSERT_TRUE(StepUntil([&] { return Results(18) == 2; }, 10));
    EXPECT_EQ(UnlockLevel(18), 2);
    EXPECT_EQ(LastScore(18), bank - 200) << "the bank is the play's score";
    Run("wait 5");
    Run("screenshot sliding_en_board.png");

    // A new open starts at the stored level.
    ASSERT_TRUE(OpenGame(games::sliding_blocks()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingUM 20");
    Run("expect-text LevelNumText \"Level 2\"");
}

TEST_F(SlidingPlay, ATrainingRunEndsAfterOneLevelWithOneRow) {
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 1);
    ASSERT_TRUE(OpenGame(games::sliding_blocks()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        WaitForPuzzle();
        PlayStoredSolution();
    }
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(18) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(18), 1);
    EXPECT_EQ(UnlockLevel(18), 2);
}

TEST_F(SlidingPlay, ArabicPlayRightToLeft) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 1);
    ASSERT_TRUE(OpenGame(games::sliding_blocks()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingUM 20");
    Run("wait 0.5");
    Run("screenshot sliding_ar_splash.png");
    WaitForPuzzle();
    PlayStoredSolution();
    Run("wait 2.5");  // the next puzzle laid out
    Run("screenshot sliding_ar_play.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
}

}  // namespace
}  // namespace kq
