// Toolbox packing against the real local service: the tutorial followed to its status on the
// service, level 1 passed with three right boxes (one row, level 2 unlocked), then a wrong box
// and the clock's end (one more row), and an Arabic training run (one row). Taps go through the
// script driver by cell name, as a person's finger would.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"
#include "games/puzzles/toolbox_packing/Scene.h"
#include "games/puzzles/toolbox_packing/TutorialPTT.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class ToolboxPlay : public testing::GameTest {
  protected:
    static LevelHandlerPTT* m() { return LevelHandlerPTT::Instance(); }
    static BoxHandlerPTT* Box() { return m() ? m()->boxHandlerPTT.get() : nullptr; }
    // A cell of the helmet's pack on an index that no other pack takes (right) or that another
    // pack takes (wrong), free or the helmet's own; null when there is none.
    static ElementHandlerPTT* Target(BoxHandlerPTT* box, bool right) {
        const int last = box->LastPackIndex();
        const auto cells = box->CellsOf(last);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i] || (cells[i]->placed && !cells[i]->helmet)) continue;
            bool taken = false;
            for (int p = 0; p < int(box->boxDatas.size()); ++p)
                if (p != last)
                    if (ElementHandlerPTT* c = box->CellAt(p, int(i))) taken = taken || c->placed;
            if (taken != right) return cells[i];
        }
        return nullptr;
    }
    // Waits for a box slid in and ready for taps.
    void WaitForBox() {
        ASSERT_TRUE(StepUntil(
            [&] {
                BoxHandlerPTT* b = Box();
                return b && b->HelmetCell() && b->count == 0 && !b->rightWrongTemplate;
            },
            20));
        Run("wait 0.4");
    }
    // Moves the helmet to a right (or wrong) cell, taps it and waits for the verdict.
    bool PlayBox(bool right) {
        BoxHandlerPTT* box = Box();
        ElementHandlerPTT* target = box ? Target(box, right) : nullptr;
        if (!target) return false;
        const int verdicts = box->verdicts;
        const std::string name = target->gameObject()->name;
        if (!target->helmet) {
            Run("tap " + name);
            Run("wait 0.45");
        }
        Run("tap " + name);
        return StepUntil([&] { return box->verdicts == verdicts + 1; }, 3) &&
               box->lastVerdict == right;
    }
};

TEST_F(ToolboxPlay, FirstOpenFollowsTheTutorialHandToItsEnd) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::toolbox_packing()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    ASSERT_TRUE(StepUntil([] { return TutorialPTT::Instance() != nullptr; }, 5));
    TutorialPTT* t = TutorialPTT::Instance();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(StepUntil([&] { return t->nextIndex == k; }, 5));
        // The hand glides to its cell (2 s frozen, 1 s move): then the way is open.
        Run("wait 3.5");
        if (k == 0) Run("screenshot toolbox_en_tutorial.png");
        const auto& box = t->boxes[std::size_t(k)];
        Run("tap " + box.handPos->gameObject()->name);
        Run("wait 0.5");
        if (k == 0) Run("screenshot toolbox_en_tutorial_ring.png");
        Run("tap " + box.handPos->gameObject()->name);
        if (k == 2) {
            Run("wait 0.35");  // three packs: the first folded onto the second, which turns
            Run("screenshot toolbox_en_tutorial_fold.png");
        }
        auto* handler = box.box->GetComponent<BoxHandlerPTT>();
        ASSERT_TRUE(StepUntil([&] { return handler->verdicts == 1; }, 3));
        EXPECT_EQ(handler->lastVerdict, std::optional<bool>(true));
    }
    Run("wait-until-active TutorialEndPanel 10");
    Run("screenshot toolbox_en_tutorial_end.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(17) == 1; }, 10));
    EXPECT_EQ(Results(17), 0) << "the tutorial reports no result";
}

TEST_F(ToolboxPlay, ALevelThenAWrongBoxAndTheClockGiveOneRowEach) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    PlayerPrefs::SetInt("TutorialToolbox", 1);
    ASSERT_TRUE(OpenGame(games::toolbox_packing()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingPTT 20");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("screenshot toolbox_en_splash.png");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        WaitForBox();
        if (k == 0) Run("screenshot toolbox_en_play.png");
        ASSERT_TRUE(PlayBox(true));
        if (k == 0) {
            Run("wait 0.2");
            Run("screenshot toolbox_en_folded.png");
        }
        EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, k + 1);
    }
    ASSERT_TRUE(StepUntil([&] { return Results(17) == 1; }, 10));
    EXPECT_EQ(UnlockLevel(17), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_PTT"), 2);
    Run("wait-until-active LevelLoadingPTT 5");
    Run("expect-text LevelNumText \"Level 2\"");

    // A wrong box at level 2 (a box with nothing to meet is played right instead).
    bool wrong = false;
    for (int tries = 0; tries < 3 && !wrong; ++tries) {
        WaitForBox();
        if (Target(Box(), false)) {
            ASSERT_TRUE(PlayBox(false));
            wrong = true;
        } else {
            ASSERT_TRUE(PlayBox(true));
        }
    }
    ASSERT_TRUE(wrong);
    EXPECT_EQ(m()->levelAttempt, 4 - (KivoScoringSystem::instance()->totalCorrectAnswers - 3));
    Run("wait-until-active ScoreBoardPanel 100");
    ASSERT_TRUE(StepUntil([&] { return Results(17) == 2; }, 10));
    EXPECT_EQ(UnlockLevel(17), 2);
    Run("wait 3");
    Run("screenshot toolbox_en_board.png");
}

TEST_F(ToolboxPlay, AnArabicTrainingRunEndsOnTheClockWithOneRow) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialToolbox", 1);
    PlayerPrefs::SetInt("curruntLevel_PTT", 8);
    ASSERT_TRUE(OpenGame(games::toolbox_packing()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    Run("wait-until-active LevelLoadingPTT 20");
    Run("wait 0.3");
    Run("screenshot toolbox_ar_splash.png");
    WaitForBox();
    Run("screenshot toolbox_ar_play.png");
    EXPECT_EQ(m()->levelAttempt, 100) << "in training the clock ends the play";
    const bool right = Target(Box(), true) != nullptr;
    ASSERT_TRUE(PlayBox(right));
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, right ? 1 : 0);
    Run("wait-until-active ScoreBoardPanel 100");
    ASSERT_TRUE(StepUntil([&] { return Results(17) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(17), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_PTT"), 8) << "no level passed";
}

TEST_F(ToolboxPlay, ArabicTutorialLaysItsLineRightToLeft) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    ASSERT_TRUE(OpenGame(games::toolbox_packing()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait 3.5");
    Run("screenshot toolbox_ar_tutorial.png");
    ASSERT_TRUE(TutorialPTT::Instance());
    EXPECT_EQ(TutorialPTT::Instance()->nextIndex, 0);
}

}  // namespace
}  // namespace kq
