// The calculation-search scene stepped headless, with no server: the tracing rules on a board
// whose numbers the test sets (going back, neighbours, refused closing cells, equations found
// once, the level's end with its clock stopped), the hint's sprites, and the start panel's demo.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/LineScript.h"
#include "games/numbers/calculation_search/MainMenuPlayBox.h"
#include "games/numbers/calculation_search/NumController.h"
#include "games/numbers/calculation_search/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class CalcScene : public testing::SceneTest {
  protected:
    CalcScene() : SceneTest(games::calculation_search()) {}
    void Open() {
        LoadGame();
        Step(0.2);
    }
    // Opens the play with "-" and lays the board out as the test wants it (row-major).
    void PlayOn(const std::string& op, const std::vector<int>& numbers) {
        PlayerPrefs::SetInt("TutorialC", 1);
        Open();
        Press("PlayButton");  // no server: the start panel waits for it
        ASSERT_TRUE(GameObject::Find("OperationSelectionScreen"));
        M()->StartGame(op);
        Step(2.5);  // the splash and the reveal
        ASSERT_EQ(M()->numList.size(), numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) M()->numList[i]->set_Num(numbers[i]);
    }
    static CalculationSearchManager* M() { return CalculationSearchManager::Instance(); }
    static NumController* Cell(int r, int c) { return M()->numList[size_t(r * 3 + c)].get(); }
    static void Touch(int r, int c) { M()->HandleCell(Cell(r, c)); }
    static size_t Traced() { return M()->selectedNum.size(); }
    static size_t Segments() { return M()->lineScript->lines.size(); }
};

TEST_F(CalcScene, TracingGoesBackSkipsStrangersAndClosesOnlyTrueNewEquations) {
    PlayOn("-", {9, 4, 5,  //
                 2, 8, 6,  //
                 7, 3, 4});
    // 9, then 4: the first segment is fixed, the second follows the finger.
    Touch(0, 0);
    Touch(0, 1);
    EXPECT_EQ(Traced(), 2u);
    EXPECT_EQ(Segments(), 2u);
    // Back onto 9: the 4 and its segment go; the 9 stays.
    Touch(0, 0);
    EXPECT_EQ(Traced(), 1u);
    EXPECT_EQ(Segments(), 1u);
    EXPECT_FALSE(Cell(0, 1)->getClicked());
    // A cell already traced, or not beside the last one, never joins.
    Touch(0, 0);
    Touch(2, 2);
    EXPECT_EQ(Traced(), 1u);
    Touch(0, 1);
    // 9 - 4 is not 6: refused, the trace waits; 9 - 4 = 5 closes it.
    Touch(1, 2);
    EXPECT_EQ(Traced(), 2u);
    EXPECT_EQ(M()->CombinationCounter, 0);
    Touch(0, 2);
    EXPECT_EQ(M()->CombinationCounter, 1);
    EXPECT_EQ(Traced(), 0u);
    EXPECT_EQ(M()->lineScript->Completedlines.size(), 2u) << "the equation stays drawn";
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
    // The same three cells again score nothing.
    Touch(0, 0);
    Touch(0, 1);
    Touch(0, 2);
    EXPECT_EQ(M()->CombinationCounter, 1);
    EXPECT_EQ(Traced(), 2u) << "refused: the trace waits";
}

TEST_F(CalcScene, TheLastEquationStopsTheClockAndTheNextLevelRestartsIt) {
    PlayOn("+", {1, 2, 3,  //
                 4, 5, 9,  //
                 6, 7, 8});
    ASSERT_TRUE(Timer::timerBool);
    Touch(0, 0);
    Touch(0, 1);
    Touch(0, 2);  // 1 + 2 = 3
    EXPECT_TRUE(Timer::timerBool);
    Touch(1, 0);
    Touch(1, 1);
    Touch(1, 2);  // 4 + 5 = 9: the level's last
    EXPECT_FALSE(Timer::timerBool) << "stopped with the level";
    EXPECT_EQ(M()->TotalCombination(), 2);
    Step(0.6);
    LevelLoadingHandler* splash = M()->levelLoadingHandler.get();
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    EXPECT_EQ(splash->LevelNum, 2);
    EXPECT_FALSE(Timer::timerBool) << "still stopped under the splash";
    EXPECT_TRUE(M()->TouchesBlocked()) << "no trace under the splash";
    Step(1.6);
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_TRUE(Timer::timerBool);
    EXPECT_EQ(M()->CombinationCounter, 0);
    EXPECT_TRUE(M()->lineScript->Completedlines.empty());
}

TEST_F(CalcScene, TheHintButtonShowsFreePaidAndOutOfReach) {
    PlayOn("*", {2, 3, 6,   //
                 4, 5, 20,  //
                 1, 1, 1});
    Image* button = M()->imgHintBtn.get();
    EXPECT_EQ(button->sprite, M()->hintBtnSprites[0]);
    M()->totalHint = 0;
    M()->SetHintBtn();
    EXPECT_EQ(button->sprite, M()->hintBtnSprites[2]);
    KivoScoringSystem::instance()->gamePlayScore = 200;
    M()->SetHintBtn();
    EXPECT_EQ(button->sprite, M()->hintBtnSprites[1]);
    M()->ClickToHint();
    EXPECT_EQ(KivoScoringSystem::instance()->gamePlayScore, 0);
    EXPECT_EQ(button->sprite, M()->hintBtnSprites[2]);
}

TEST_F(CalcScene, TheDemoDrawsItsEquationInOneColourAndStopsWithItsPanel) {
    Open();  // no server: the start panel waits with the demo
    auto* demo = GameObject::Find("CalcDemo")->GetComponent<MainMenuPlayBox>();
    ASSERT_TRUE(demo);
    Step(3.1);
    EXPECT_EQ(demo->segmentsDrawn, 3);
    EXPECT_EQ(demo->LineSList[2].lineRenderer->startColor,
              demo->LineSList[1].lineRenderer->startColor);
    Step(2.1);
    EXPECT_EQ(demo->passes, 2) << "again after 2 s";
    Press("PlayButton");  // the panel goes: the segment under way is the last one
    Step(3);
    EXPECT_EQ(demo->segmentsDrawn, 4);
}

}  // namespace
}  // namespace kq
