// The sliding-blocks scene stepped headless, with no server: levels played by dragging the stored
// solutions, snapping, undo and paid hints, the clock's end, the tutorial's hand, and searches
// abandoned by a scene reload.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/BackgroundJob.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/sliding_blocks/BlockMovement.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"
#include "games/puzzles/sliding_blocks/MainMenuHandlerUM.h"
#include "games/puzzles/sliding_blocks/Scene.h"
#include "games/puzzles/sliding_blocks/TutorialUM.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

using sliding::Block;
using sliding::Board;

class SlidingScene : public testing::SceneTest {
  protected:
    SlidingScene() : SceneTest(games::sliding_blocks()) {}
    // Opens the play (tutorial seen): count-down, then the level splash, then the first puzzle.
    void OpenPlay(int level = 1, int bank = 0) {
        PlayerPrefs::SetInt("TutorialSlidingBlocks", 1);
        PlayerPrefs::SetInt("curruntLevel_UM", level);
        PlayerPrefs::SetInt("Doduzuv_score", bank);
        LoadGame();
        PlayFromStartPanel();
        Step(3.2);
        ASSERT_TRUE(GameObject::Find("LevelLoadingUM")) << "the splash shows first";
        Step(2.1);
        ASSERT_EQ(c()->gameStateUM, GameStateUM::Running);
        Step(1.1);  // blocks slid in and grown
    }
    GameControllerUM* c() { return GameControllerUM::Instance(); }
    // The hint searches run on threads, in real time: a test waits for them before its next frame
    // so that stepped frames never outrun them on a busy machine.
    void AwaitSearches() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (c() && c()->SearchesRunning() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    GameObject* BlockObject(int i) { return c()->gameObjs.at(std::size_t(i)).get(); }

    // Presses block i at its middle and moves it by (cells right, cells down) over a few frames.
    void Drag(int i, float right, float down, bool release = true) {
        GameObject* go = BlockObject(i);
        ASSERT_NE(go, nullptr);
        Camera* cam = Camera::main();
        const Vector3 from = SpriteCentre(go);
        const float cell = c()->boxSize / 100.0f;
        const Vector3 to = from + Vector3{right * cell, -down * cell, 0};
        const Vector2 a(cam->WorldToScreenPoint(from)), b(cam->WorldToScreenPoint(to));
        Input::QueuePointer(PointerEvent::Kind::Down, a);
        Engine::Step(1.0 / 60);
        for (int f = 1; f <= 8; ++f) {
            Input::QueuePointer(PointerEvent::Kind::Move, a + (b - a) * (float(f) / 8));
            Engine::Step(1.0 / 60);
        }
        if (!release) return;
        Input::QueuePointer(PointerEvent::Kind::Up, b);
        Step(0.15);  // the snap
    }
    // Plays the current puzzle by its stored solution, one drag a slide.
    void PlayStoredSolution() {
        ASSERT_TRUE(c()->sln);
        const auto moves = c()->sln->Moves;
        for (std::size_t k = 1; k < moves.size(); ++k) {
            const int h = moves[k].HighlightIndex();
            const Block& was = moves[k - 1].Blocks()[std::size_t(h)];
            const Block& now = moves[k].Blocks()[std::size_t(h)];
            Drag(h, float(now._col - was._col), float(now._row - was._row));
        }
    }
};

TEST_F(SlidingScene, ALevelOfStoredSolutionsRaisesTheLevelAndReportsIt) {
    OpenPlay();
    EXPECT_EQ(c()->timer->min, 1);
    EXPECT_GT(c()->timer->sec, 29.0f) << "91 s, 1.1 s of them gone";
    EXPECT_LE(c()->timer->sec, 31.0f);
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        SCOPED_TRACE(puzzle);
        const std::size_t blocks = c()->GameBoard.size();
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("Block").size(), blocks);
        PlayStoredSolution();
        EXPECT_EQ(scorer()->totalCorrectAnswers, puzzle + 1);
        Step(1.5);  // block 0 leaves, the next puzzle comes 0.3 s later
    }
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_UM"), 2);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_EQ(scorer()->uploadsStarted, 1) << "the level's upload";
    EXPECT_FALSE(scorer()->playEnded());
    EXPECT_EQ(PlayerPrefs::GetInt("Doduzuv_score"), scorer()->gamePlayScore);
    EXPECT_GT(scorer()->gamePlayScore, 0);
    // The splash of level 2 then its first puzzle.
    Step(2.5);
    EXPECT_EQ(c()->gameStateUM, GameStateUM::Running);
    EXPECT_EQ(c()->levelAttempt, 3);
}

TEST_F(SlidingScene, DragsSnapToCellsAndUndoTakesThemBackLastFirst) {
    OpenPlay();
    // A fixed board: block 0 free to the right up to column 3, a vertical block in column 4.
    c()->GameBoard = Board({Block(0, 2, 0, 2), Block(1, 0, 4, 3), Block(0, 5, 0, 2)});
    c()->GameBoardOri = c()->GameBoard.CopyBlocks();
    c()->SetPuzzle(c()->GameBoard);
    Step(1.2);
    const Board before = c()->GameBoard.CopyBlocks();
    Drag(2, 0.4f, 0);
    EXPECT_EQ(c()->GameBoard, before) << "under half a cell snaps back";
    EXPECT_TRUE(c()->blockpositionList.empty());
    Drag(0, 0, 1.0f);
    EXPECT_EQ(c()->GameBoard, before) << "a horizontal block does not follow an upward swipe";
    Drag(0, 1.6f, 0);
    EXPECT_EQ(c()->GameBoard.Blocks()[0]._col, 2);
    Drag(1, 0, 2.0f);
    EXPECT_EQ(c()->GameBoard.Blocks()[1]._row, 2);
    Drag(2, 9.0f, 0);
    EXPECT_EQ(c()->GameBoard.Blocks()[2]._col, 4) << "stopped by the grid";
    ASSERT_EQ(c()->blockpositionList.size(), 3u);
    EXPECT_TRUE(c()->undoBtn->interactable());
    c()->Undo();
    EXPECT_EQ(c()->GameBoard.Blocks()[2]._col, 0);
    c()->Undo();
    EXPECT_EQ(c()->GameBoard.Blocks()[1]._row, 0);
    EXPECT_EQ(BlockObject(1)->transform()->position(), c()->GetBlockPosition(Block(1, 0, 4, 3)));
    c()->Undo();
    c()->Undo();  // nothing left: nothing happens
    EXPECT_EQ(c()->GameBoard, before);
    EXPECT_FALSE(c()->undoBtn->interactable());
}

TEST_F(SlidingScene, AHintResetsThePuzzleCostsTheBankAndLeadsThroughTheSolution) {
    OpenPlay(1, 199);
    EXPECT_FALSE(c()->hintBtn->interactable());
    c()->set_score(450);
    c()->SetHintBtn();
    EXPECT_TRUE(c()->hintBtn->interactable());
    // A drag first, then the hint puts it back and empties the undo list.
    const Board start = c()->GameBoardOri.CopyBlocks();
    c()->ClickToHint();
    EXPECT_EQ(PlayerPrefs::GetInt("Doduzuv_score"), 250);
    EXPECT_EQ(scorer()->gamePlayScore, 250);
    EXPECT_EQ(c()->GameBoard, start);
    EXPECT_TRUE(c()->blockpositionList.empty());
    EXPECT_FALSE(c()->undoBtn->interactable());
    c()->ClickToHint();
    EXPECT_EQ(PlayerPrefs::GetInt("Doduzuv_score"), 250) << "one hint a puzzle";
    // Only the hinted block moves; following the marker advances the hint.
    int hinted = -1;
    for (std::size_t i = 0; i < c()->gameObjs.size(); ++i)
        if (c()->gameObjs[i]->GetComponent<BlockMovement>()->isthiscurrHintObj) hinted = int(i);
    ASSERT_GE(hinted, 0);
    EXPECT_EQ(hinted, c()->sln->Moves[1].HighlightIndex());
    for (std::size_t i = 0; i < c()->gameObjs.size(); ++i)
        if (int(i) != hinted) {
            const Board now = c()->GameBoard.CopyBlocks();
            Drag(int(i), 1.0f, 1.0f);
            EXPECT_EQ(c()->GameBoard, now) << "block " << i << " moved during a hint";
            break;
        }
    const auto moves = c()->sln->Moves;
    for (std::size_t k = 1; k < moves.size(); ++k) {
        EXPECT_EQ(c()->TotalMove, int(k));
        const int h = moves[k].HighlightIndex();
        const Block& was = moves[k - 1].Blocks()[std::size_t(h)];
        const Block& now = moves[k].Blocks()[std::size_t(h)];
        Drag(h, float(now._col - was._col), float(now._row - was._row));
    }
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
}

TEST_F(SlidingScene, TheClockEndsThePlayAndNoPuzzleComesAfter) {
    OpenPlay();
    Step(92);
    EXPECT_TRUE(scorer()->playEnded());
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    const auto objects = GameObject::FindGameObjectsWithTag("Block").size();
    Step(1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Block").size(), objects);
    EXPECT_FALSE(Timer::timerBool);
}

// The tutorial: the hand shows the solver's next slide; following it solves the three puzzles in
// the fewest slides and ends on the end panel.
TEST_F(SlidingScene, TutorialHandLeadsThroughThreePuzzlesToTheEndPanel) {
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 0);
    LoadGame();
    PlayFromStartPanel();
    TutorialUM* tutorial = nullptr;
    for (int f = 0; f < 120 && !tutorial; ++f) {
        Engine::Step(1.0 / 60);
        if (GameObject* panel = GameObject::Find("TutorialPanel"))
            tutorial = panel->GetComponent<TutorialUM>();
    }
    ASSERT_NE(tutorial, nullptr);
    Step(0.1);  // its first frame sets up the first puzzle
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        SCOPED_TRACE(puzzle);
        EXPECT_EQ(tutorial->lvlCount, puzzle);
        EXPECT_EQ(c()->gameStateUM, GameStateUM::Tutorial);
        // The hand: after 1 s (6 s on the last puzzle) and the solver.
        Step(puzzle == 2 ? 6.5 : 1.5);
        for (int slide = 0;
             slide < 5 && c()->gameStateUM == GameStateUM::Tutorial && tutorial->lvlCount == puzzle;
             ++slide) {
            // Until the search has shown its hint on a block.
            auto shown = [&] {
                for (const auto& ref : c()->gameObjs)
                    if (ref->GetComponent<BlockMovement>()->isthiscurrHintObj) return true;
                return false;
            };
            for (int f = 0; f < 240 && !shown(); ++f) {
                AwaitSearches();
                Engine::Step(1.0 / 60);
            }
            ASSERT_TRUE(c()->sln);
            const auto& moves = c()->sln->Moves;
            ASSERT_GE(moves.size(), 2u);
            const int h = moves[1].HighlightIndex();
            EXPECT_TRUE(
                c()->gameObjs[std::size_t(h)]->GetComponent<BlockMovement>()->isthiscurrHintObj);
            const Block& was = moves[0].Blocks()[std::size_t(h)];
            const Block& now = moves[1].Blocks()[std::size_t(h)];
            Drag(h, float(now._col - was._col), float(now._row - was._row));
            Step(0.2);
            if (h == 0) Step(1.6);  // block 0 leaves; the next puzzle is laid out
        }
    }
    EXPECT_EQ(tutorial->praisePlayed, 2);
    Step(0.5);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
}

// Rapid drags start search after search; a reload while they run leaves no thread writing into
// the gone controller (the sanitizer builds check this), and the engine joins them.
TEST_F(SlidingScene, RapidTutorialDragsAndAReloadMidSearchAreSafe) {
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 0);
    LoadGame();
    PlayFromStartPanel();
    Step(1.5);
    ASSERT_TRUE(c());
    ASSERT_EQ(c()->gameStateUM, GameStateUM::Tutorial);
    Step(1.5);
    for (int k = 0; k < 20; ++k) {
        // A drag of less than half a cell: nothing moves, the hint is searched again.
        AwaitSearches();
        Engine::Step(1.0 / 60);  // the finished search shows its hint
        for (std::size_t i = 0; i < c()->gameObjs.size(); ++i)
            if (c()->gameObjs[i]->GetComponent<BlockMovement>()->isthiscurrHintObj) {
                Drag(int(i), 0.3f, 0.3f);
                break;
            }
        Step(0.02);
    }
    EXPECT_GE(c()->searchesStarted, 2);
    LoadGame();
    PlayFromStartPanel();
    Engine::Step(1.0 / 60);
    Step(0.5);
    ASSERT_TRUE(c());
    Engine::Reset();
    EXPECT_EQ(BackgroundJobs::Running(), 0u);
}

TEST_F(SlidingScene, TheStartPanelDemoCyclesAndPutsItsBlocksBack) {
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialSlidingBlocks", 1);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    Step(1.0 / 60);
    GameObject* area = GameObject::Find("SlidingDemo");
    ASSERT_NE(area, nullptr);
    auto* demo = area->GetComponent<MainMenuHandlerUM>();
    EXPECT_FLOAT_EQ(demo->block_2->anchoredPosition().x, -145.0f);
    EXPECT_FLOAT_EQ(demo->block_3->anchoredPosition().x, 0.0f);
    const float y3 = demo->block_3_Y, x1 = demo->block_1_X;
    Step(3.5);
    EXPECT_FLOAT_EQ(demo->block_3->anchoredPosition().y, -690.0f);
    Step(1.0);
    EXPECT_EQ(demo->cycles, 1);
    Step(1.1);
    EXPECT_FLOAT_EQ(demo->block_3->anchoredPosition().y, y3);
    EXPECT_FLOAT_EQ(demo->block_1->anchoredPosition().x, x1);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

}  // namespace
}  // namespace kq
