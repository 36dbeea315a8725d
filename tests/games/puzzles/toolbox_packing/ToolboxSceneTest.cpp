// The toolbox scene stepped headless, with no server: right boxes pass a level, a wrong box is not
// counted, taps while frozen or during a move, the fold stopped by the end of play, a lone layout
// sliding a copy out, the tutorial's steps, and the start panel's demo.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"
#include "games/puzzles/toolbox_packing/MainMenuHandlerPTT.h"
#include "games/puzzles/toolbox_packing/Scene.h"
#include "games/puzzles/toolbox_packing/TutorialPTT.h"
#include "services/GlobalScript.h"
#include "services/records/PlayRecords.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class ToolboxScene : public testing::SceneTest {
  protected:
    ToolboxScene() : SceneTest(games::toolbox_packing()) {}
    void TearDown() override {
        Time::timeScale = 1.0f;
        SceneTest::TearDown();
    }
    void Open(bool tutorialSeen, int level = 1) {
        PlayerPrefs::SetInt("TutorialToolbox", tutorialSeen ? 1 : 0);
        PlayerPrefs::SetInt("curruntLevel_PTT", level);
        LoadGame();
        PlayFromStartPanel();
        if (tutorialSeen) {
            Step(3.3);  // the count-down
            ASSERT_TRUE(GameObject::Find("LevelLoadingPTT")) << "the splash shows first";
            Step(2.1);
            ASSERT_TRUE(Box()) << "the first box is on screen";
            Step(0.4);  // slid in
        } else {
            Step(0.5);
        }
    }
    LevelHandlerPTT* m() { return LevelHandlerPTT::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    BoxHandlerPTT* Box() { return m() ? m()->boxHandlerPTT.get() : nullptr; }
    // A finger's tap on a cell (the canvas's world units are screen pixels).
    void Tap(ElementHandlerPTT* cell) {
        ASSERT_NE(cell, nullptr);
        const Vector3 p = cell->transform()->position();
        Input::QueuePointer(PointerEvent::Kind::Down, {p.x, p.y});
        Engine::Step(1.0 / 60);
        Input::QueuePointer(PointerEvent::Kind::Up, {p.x, p.y});
        Engine::Step(1.0 / 60);
    }
    // A cell of the helmet's pack whose index no other pack takes (right), or one that another
    // pack takes (wrong); null when there is none.
    static ElementHandlerPTT* Target(BoxHandlerPTT* box, bool right) {
        const ElementHandlerPTT* helmet = box->HelmetCell();
        if (!helmet) return nullptr;
        const int last = box->LastPackIndex();
        const auto cells = box->CellsOf(last);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            bool taken = false;
            for (int p = 0; p < int(box->boxDatas.size()); ++p)
                if (p != last)
                    if (ElementHandlerPTT* c = box->CellAt(p, int(i))) taken = taken || c->placed;
            if (cells[i] && taken != right && (!cells[i]->placed || cells[i]->helmet) &&
                (right || !cells[i]->helmet))
                return cells[i];
        }
        return nullptr;
    }
    // Moves the helmet to a right (or wrong) cell and taps it; false when no such cell exists.
    bool PlayBox(bool right) {
        BoxHandlerPTT* box = Box();
        if (!box) return false;
        ElementHandlerPTT* target = Target(box, right);
        if (!target) return false;
        if (!target->helmet) {
            Tap(target);
            Step(0.45);
        }
        Tap(target);
        return true;
    }
};

TEST_F(ToolboxScene, ThreeRightBoxesPassLevelOneAndTheNextLevelStartsAtItsSplash) {
    Open(true);
    EXPECT_EQ(m()->gameStatePTT, GameStatePTT::Running);
    EXPECT_EQ(m()->levelAttempt, 3);
    EXPECT_EQ(m()->timer->min, 1);
    EXPECT_TRUE(Timer::timerBool);
    EXPECT_EQ(Box()->layoutIndex, 0) << "levels up to 6 use the first layout";
    EXPECT_EQ(m()->currentFill.tools.size(), 1u) << "one tool at level 1";
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        BoxHandlerPTT* box = Box();
        const int verdicts = box->verdicts;  // the lone layout comes back as the same box
        ASSERT_TRUE(PlayBox(true));
        // Two packs: the verdict comes 0.1 + 0.3 s after the helmet's tap.
        Step(0.3);
        EXPECT_EQ(box->verdicts, verdicts);
        Step(0.15);
        ASSERT_EQ(box->verdicts, verdicts + 1);
        EXPECT_EQ(box->lastVerdict, std::optional<bool>(true));
        EXPECT_EQ(scorer()->totalCorrectAnswers, k + 1);
        Step(1.3);  // 0.8 s to the next box and its slide (or the level's end)
    }
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_PTT"), 2);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_FALSE(Timer::timerBool) << "the clock stands while the splash shows";
    ASSERT_TRUE(GameObject::Find("LevelLoadingPTT"));
    Step(2.2);
    ASSERT_TRUE(Box());
    EXPECT_EQ(m()->levelAttempt, 4);
}

TEST_F(ToolboxScene, AWrongBoxIsNotCountedAndTheNextBoxComes) {
    Open(true, 5);
    for (int tries = 0; tries < 6 && !Target(Box(), false); ++tries) {
        // A box that starts with nothing to collide with: play it right and take the next.
        ASSERT_TRUE(PlayBox(true));
        Step(1.6);
    }
    BoxHandlerPTT* box = Box();
    const int attempts = m()->levelAttempt;
    const int setUp = m()->boxesSetUp;
    ASSERT_TRUE(PlayBox(false));
    Step(0.5);
    EXPECT_EQ(box->lastVerdict, std::optional<bool>(false));
    EXPECT_EQ(m()->levelAttempt, attempts);
    Step(0.9);
    EXPECT_EQ(m()->boxesSetUp, setUp + 1) << "a new box 0.8 s after the verdict";
    EXPECT_EQ(m()->levelAttempt, attempts);
}

TEST_F(ToolboxScene, TapsWhileFrozenAndDuringAMove) {
    Open(true);
    BoxHandlerPTT* box = Box();
    ElementHandlerPTT* helmet = box->HelmetCell();
    ASSERT_TRUE(helmet);
    std::vector<ElementHandlerPTT*> free;
    for (ElementHandlerPTT* c : box->CellsOf(box->LastPackIndex()))
        if (c && !c->placed) free.push_back(c);
    ASSERT_GE(free.size(), 2u);

    Time::timeScale = 0.01f;  // the count-down's freeze
    Tap(free[0]);
    EXPECT_TRUE(helmet->helmet) << "a tap while frozen does nothing";
    Time::timeScale = 1.0f;

    // A second tap during the move takes the helmet on; only the second cell ends with it.
    Tap(free[0]);
    Step(0.05);
    Tap(free[1]);
    Step(0.5);
    EXPECT_FALSE(free[0]->helmet);
    EXPECT_FALSE(free[0]->placed);
    EXPECT_FALSE(helmet->helmet);
    EXPECT_FALSE(helmet->placed);
    EXPECT_TRUE(free[1]->helmet);
    EXPECT_TRUE(free[1]->placed);
    EXPECT_EQ(box->helmet->parent(), free[1]->transform());
    EXPECT_FLOAT_EQ(free[1]->bgImg->color.a, 1.0f);
    EXPECT_FLOAT_EQ(free[0]->bgImg->color.a, 0.0f);
}

TEST_F(ToolboxScene, TheEndOfPlayStopsAFoldWithoutAVerdict) {
    Open(true);
    BoxHandlerPTT* box = Box();
    ASSERT_TRUE(PlayBox(true));
    Step(0.05);
    m()->gameOverScreen->SetActive(true);
    Step(1.0);
    EXPECT_EQ(box->verdicts, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

TEST_F(ToolboxScene, APackThatNeitherTurnsNorClosesIsPassedOverAndTheVerdictComes) {
    Open(true);
    BoxHandlerPTT* box = Box();
    box->boxDatas[0].needRotate = false;  // a layout the content check would refuse
    const int verdicts = box->verdicts;
    ASSERT_TRUE(PlayBox(true));
    Step(0.15);
    EXPECT_EQ(box->verdicts, verdicts + 1) << "no pack turns: the verdict 0.1 s after the tap";
    EXPECT_EQ(box->lastVerdict, std::optional<bool>(true));
    box->boxDatas[0].needRotate = true;
}

TEST_F(ToolboxScene, ALoneLayoutSlidesACopyOutAndComesBackReset) {
    Open(true);
    BoxHandlerPTT* box = Box();
    ASSERT_TRUE(PlayBox(true));
    Step(0.45 + 0.8 + 0.05);
    GameObject* copy = GameObject::Find("ToolBox0Copy");
    ASSERT_NE(copy, nullptr) << "a copy slides out";
    EXPECT_EQ(Box(), box) << "the same layout slides in again";
    EXPECT_EQ(box->count, 0);
    EXPECT_FALSE(box->rightWrongTemplate) << "the mark went with the reset";
    Step(0.4);
    EXPECT_EQ(GameObject::Find("ToolBox0Copy"), nullptr) << "the copy is gone once out";
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(box->transform())->anchoredPosition().x, 0.0f);
    // The mark's late end finds it gone already and leaves nothing behind.
    Step(2.0);
}

TEST_F(ToolboxScene, TwoLayoutsShowTheFirstOnlyOnce) {
    Open(true, 7);
    std::vector<int> shown;
    for (int k = 0; k < 5; ++k) {
        shown.push_back(Box()->layoutIndex);
        ASSERT_TRUE(PlayBox(true));
        Step(1.6);
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 1);
    EXPECT_TRUE(shown[0] == 0 || shown[1] == 0);
}

TEST_F(ToolboxScene, TheServerRaisesTheStoredLevelOnly) {
    Open(false, 4);
    ASSERT_TRUE(m());
    GamePlayData record;
    record.unlock_level = 2;
    m()->SetDataFromServer(record);
    EXPECT_EQ(m()->curruntLevel(), 4);
    record.unlock_level = 9;
    m()->SetDataFromServer(record);
    EXPECT_EQ(m()->curruntLevel(), 9);
    m()->set_curruntLevel(0);
    record.unlock_level = 0;
    m()->SetDataFromServer(record);
    EXPECT_EQ(m()->curruntLevel(), 1);
}

TEST_F(ToolboxScene, TheTutorialShowsTheWayThroughThreeBoxes) {
    Open(false);
    TutorialPTT* t = TutorialPTT::Instance();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->boxes.size(), 3u);
    EXPECT_EQ(m()->gameStatePTT, GameStatePTT::Tutorial);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t->nextIndex, k);
        auto* box = t->boxes[std::size_t(k)].box->GetComponent<BoxHandlerPTT>();
        ElementHandlerPTT* helmet = box->HelmetCell();
        ASSERT_TRUE(helmet);
        auto* target =
            t->boxes[std::size_t(k)].handPos->gameObject()->GetComponent<ElementHandlerPTT>();
        // The hand's freeze: taps do nothing.
        EXPECT_EQ(Time::timeScale, 0.0f);
        Tap(target);
        EXPECT_TRUE(helmet->helmet);
        Step(2.1);
        EXPECT_TRUE(t->handParent->gameObject()->activeSelf()) << "the hand shows the way";
        Step(1.0);
        EXPECT_EQ(Time::timeScale, 1.0f);
        if (k == 1) {
            // The helmet tapped unmoved: the box folds wrong and the next starts afresh.
            Tap(helmet);
            Step(0.8);
            EXPECT_EQ(t->wrongSounds, 1);
            EXPECT_EQ(t->tutorialStatusPTT, TutorialStatusPTT::BoxCloses);
        } else {
            Tap(target);
            Step(0.3);
            EXPECT_TRUE(t->handParent->gameObject()->activeSelf()) << "then the ring on the helmet";
            EXPECT_GT(t->circle->localScale().x, 0.0f);
            EXPECT_EQ(t->tutorialStatusPTT, TutorialStatusPTT::HandDisAppear);
            Tap(target);
            EXPECT_FALSE(t->handParent->gameObject()->activeSelf());
            Step(0.8);
            EXPECT_EQ(box->lastVerdict, std::optional<bool>(true));
        }
        Step(1.2);
        if (k < 2) {
            EXPECT_EQ(t->tutorialStatusPTT, TutorialStatusPTT::HandDisAppear);
        }
    }
    EXPECT_EQ(t->correctSounds, 2);
    Step(1.0);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

TEST_F(ToolboxScene, TheStartPanelDemoFoldsItsBoxesInTurnAndNeverScores) {
    PlayerPrefs::SetInt("TutorialToolbox", 1);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    Step(1.0 / 60);
    GameObject* area = GameObject::Find("ToolboxDemo");
    ASSERT_NE(area, nullptr);
    auto* demo = area->GetComponent<MainMenuHandlerPTT>();
    ASSERT_EQ(demo->boxDatas.size(), 2u);
    EXPECT_EQ(demo->boxesShown, 1);
    // 0.3 + 1 + 0.4 + 0.5 + 0.2 a folded pack, then 0.8 s: the second box comes.
    Step(3.9);
    EXPECT_EQ(demo->marksShown, 1);
    EXPECT_EQ(demo->curruntInd, 1);
    Step(3.6);
    EXPECT_EQ(demo->marksShown, 2);
    EXPECT_EQ(demo->curruntInd, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

}  // namespace
}  // namespace kq
