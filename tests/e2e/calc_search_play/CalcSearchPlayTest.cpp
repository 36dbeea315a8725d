// Calculation search against the real local service: the start panel's demo, the tutorial traced
// along the hand's equations to its status on the service, the operation pop-up, the splash and
// a board, levels solved from the cells' numbers as a player reads them (every operation), the
// hints, a training run, and the clock held through the splash. Pointers are queued as a finger
// would move; the tutorial is traced through the script driver.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "BuildPaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/numbers/calculation_search/BoardRules.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/LevelGenerator.h"
#include "games/numbers/calculation_search/MainMenuPlayBox.h"
#include "games/numbers/calculation_search/NumController.h"
#include "games/numbers/calculation_search/Scene.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ServiceData.h"

namespace kq {
namespace {

using Chain = std::array<NumController*, 3>;

// The helpers find the equations from what the board shows and trace them with queued pointer
// events, so a test needs no knowledge of how a board was generated. They go through M() at each
// use instead of keeping the manager, because a test may open the game more than once.
class CalcSearchPlay : public testing::GameTest {
  protected:
    static CalculationSearchManager* M() { return CalculationSearchManager::Instance(); }
    static std::string Name(const NumController* c) { return c->gameObject()->name; }

    // A finger down on a, over b, up on c, a frame at each cell.
    void Trace(const Chain& chain) {
        // A pointer event takes the cell's x and y position as it stands; z is dropped.
        auto at = [](NumController* c) {
            const Vector3 p = c->transform()->position();
            return Vector2{p.x, p.y};
        };
        // Every event is followed by a step, so the game sees the finger at each cell in turn.
        // Queued together without steps, the positions would not be spread over frames. The whole
        // trace takes 3/30 + 1/20 = 0.15 s.
        Input::QueuePointer(PointerEvent::Kind::Down, at(chain[0]));
        StepSeconds(1.0 / 30);
        Input::QueuePointer(PointerEvent::Kind::Move, at(chain[1]));
        StepSeconds(1.0 / 30);
        Input::QueuePointer(PointerEvent::Kind::Move, at(chain[2]));
        StepSeconds(1.0 / 30);
        Input::QueuePointer(PointerEvent::Kind::Up, at(chain[2]));
        StepSeconds(1.0 / 20);
    }
    // A chain of three neighbouring cells that reads as an equation of the play's operation and
    // was not found yet, read from the cells' labels as a player would.
    static std::optional<Chain> FindChain() {
        const auto& cells = M()->numList;
        // std::stoi throws on a text that does not start with a number, so every cell in numList
        // must already show its number when a chain is looked for.
        auto label = [](NumController* c) { return std::stoi(c->numText->text()); };
        // Completed combinations are kept as texts, so an equation counts as found when its text
        // is in that list.
        auto found = [](const std::string& t) {
            const auto& done = M()->CompletedCombinations;
            return std::find(done.begin(), done.end(), t) != done.end();
        };
        // Tries every ordered choice of three cells, as a chain and its reverse are different
        // candidates. On a board of 9 cells that is 729 rounds, of which 504 have three different
        // cells.
        for (const auto& ra : cells)
            for (const auto& rb : cells)
                for (const auto& rc : cells) {
                    NumController *a = ra.get(), *b = rb.get(), *c = rc.get();
                    if (!a || !b || !c || a == b || b == c || a == c) continue;
                    // Only the steps a to b and b to c have to join neighbours; a and c are not
                    // compared. A chain may therefore bend, as the tutorial's 1_0, 2_1, 2_2 does.
                    if (!calc::AreNeighbours(Name(a), Name(b)) ||
                        !calc::AreNeighbours(Name(b), Name(c)))
                        continue;
                    if (!calc::ValueTest(M()->operation, label(a), label(b), label(c))) continue;
                    // A chain has two texts, and either one in the completed list rules it out.
                    // Without this test the search would return the same first chain each time,
                    // and SolveLevel would not get past it.
                    auto [t, v] = calc::TraceTriples(M()->operation, Name(a), Name(b), Name(c));
                    if (found(t) || found(v)) continue;
                    return Chain{a, b, c};
                }
        return std::nullopt;
    }
    // Waits for the board revealed after a splash, with its cells grown.
    void WaitForBoard() {
        // All three conditions are needed: the manager may not exist yet, and the next board's
        // cells are already in numList while the splash still covers them, so a filled list alone
        // does not mean that the board can be played.
        ASSERT_TRUE(StepUntil(
            [] {
                return M() && !M()->numList.empty() &&
                       !M()->levelLoadingHandler->gameObject()->activeSelf();
            },
            10));
        StepSeconds(1.0);
    }
    // Traces one equation after another until the counter reaches the level's total. It returns
    // right after the last trace, so callers can still watch the splash appear.
    void SolveLevel() {
        const int level = M()->LevelNum;
        // The level is compared as well, since the game moves on by itself after the last
        // equation. The limit of 20 ends the loop if traces stop being counted.
        for (int k = 0;
             k < 20 && M()->LevelNum == level && M()->CombinationCounter < M()->TotalCombination();
             ++k) {
            auto chain = FindChain();
            ASSERT_TRUE(chain) << "no equation left to read on level " << level;
            Trace(*chain);
        }
        // This reads the counter before the next level sets it back to 0, so no waiting may be
        // added between the last trace and this line.
        EXPECT_EQ(M()->CombinationCounter, M()->TotalCombination());
    }
    // The training group of the last result of game 15 on the service.
    std::string LastTrainingGroup() const {
        return testing::ServiceText(
                   *service,
                   "SELECT training_group FROM results WHERE game_id = 15 ORDER BY id DESC LIMIT 1")
            .value_or("");
    }
    // Opens the play with the tutorial seen, up to the operation pop-up.
    void OpenToPopup() {
        // The value 1 is what the game itself stores once the tutorial has been played, as the
        // first test checks. It must be set before the game opens.
        PlayerPrefs::SetInt("TutorialC", 1);
        ASSERT_TRUE(OpenGame(games::calculation_search()));
        Run("wait-until-active PlayButton 20");
        Run("tap PlayButton");
        Run("wait-until-active OperationSelectionScreen 5");
        Run("wait 0.8");
    }
};

// The only test here that starts with neither TutorialC nor GetHelp set in the test process, so
// the game opens its tutorial by itself.
TEST_F(CalcSearchPlay, FirstOpenTutorialThenPopupSplashAndBoardQuitReportsNothing) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::calculation_search()));
    Run("wait-until-active PlayButton 20");
    Run("wait 3");
    auto* demo = GameObject::Find("CalcDemo")->GetComponent<MainMenuPlayBox>();
    EXPECT_GE(demo->segmentsDrawn, 2) << "the demo draws its segments";
    Run("screenshot calc_en_start.png");
    Run("tap PlayButton");
    Run("wait-until-active TutorialPanel 5");
    Run("wait 1.5");
    Run("screenshot calc_en_tutorial.png");
    // The cells have short names such as 0_0, so the full path says which board's cell is meant.
    const std::string board = "/GameCanvas/TutorialPanel/TutorialArea/TutorialBoard/";
    Run("drag-path " + board + "0_0 " + board + "0_1 " + board + "0_2 0.4");
    Run("wait 1.2");
    // The first equation only raises the counter; the second one, along a bent chain, brings up
    // the end panel.
    EXPECT_EQ(M()->CombinationCounter, 1);
    Run("drag-path " + board + "1_0 " + board + "2_1 " + board + "2_2 0.4");
    Run("wait-until-active TutorialEndPanel 5");
    Run("screenshot calc_en_tutorial_end.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0)
        << "the tutorial scores nothing";
    Run("tap TutorialEndButton");
    // The status travels to the service by a request, so it is polled for up to 10 s instead of
    // being read once.
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(15) == 1; }, 10));
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialC"), 1);

    // The reload: the pop-up, no tutorial and no count-down.
    Run("wait-until-active OperationSelectionScreen 10");
    EXPECT_FALSE(GameObject::Find("TutorialPanel"));
    EXPECT_FALSE(GameObject::Find("CountDownPanel"));
    Run("wait 1");
    Run("expect-text SumButtonText \"sum\"");
    Run("screenshot calc_en_popup.png");
    Run("tap SumButton");
    Run("wait-until-active LevelLoadingScreen 2");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("wait 0.5");
    Run("screenshot calc_en_splash.png");
    WaitForBoard();
    EXPECT_EQ(M()->numList.size(), 9u);
    Run("expect-text CombinationText \"You have to find 2 combinations\"");
    Run("expect-text InstructionText \"Find two numbers closest to the sum\"");
    // Makes the same movement as Trace, but with 0.05 s after every event.
    auto chain = FindChain();
    ASSERT_TRUE(chain);
    Input::QueuePointer(PointerEvent::Kind::Down, Vector2((*chain)[0]->transform()->position()));
    StepSeconds(0.05);
    Input::QueuePointer(PointerEvent::Kind::Move, Vector2((*chain)[1]->transform()->position()));
    StepSeconds(0.05);
    const Vector3 c = (*chain)[2]->transform()->position();
    Input::QueuePointer(PointerEvent::Kind::Move, Vector2(c.x, c.y));
    StepSeconds(0.05);
    Input::QueuePointer(PointerEvent::Kind::Up, Vector2(c.x, c.y));
    StepSeconds(0.05);
    EXPECT_EQ(M()->CombinationCounter, 1);
    Run("screenshot calc_en_board.png");

    Run("tap PauseButton");
    Run("tap QuitButton");
    // That no result was sent can only be shown by leaving time for one to arrive, hence the two
    // seconds before the count is read.
    StepSeconds(2);
    EXPECT_EQ(Results(15), 0) << "quitting reports no result";
}

// Here the program runs on its own instead of being stepped by the test, so the manager cannot be
// looked at. What is left to check is the exit code, which tells whether the script passed, and
// the records on the service.
TEST_F(CalcSearchPlay, TheProgramPlaysTheTutorialAndTheFirstBoardOnAScript) {
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/calc_search_play/calc_search_open.script";
    // The number given to --open-game is the same game number, 15, that the service's results and
    // tutorial status are asked for.
    const std::vector<std::string> args = {
        "--data-dir", folder, "--open-game",      "15",
        "--script",   script, "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(TutorialStatus(15), 1);
    EXPECT_EQ(Results(15), 0) << "quitting reports no result";
}

// GetHelp has to win over the stored TutorialC: with both set, the tutorial's board appears and
// the operation pop-up does not.
TEST_F(CalcSearchPlay, HelpOpensTheTutorialAgainAfterItWasSeen) {
    PlayerPrefs::SetInt("TutorialC", 1);
    GlobalScript::GetHelp = true;
    ASSERT_TRUE(OpenGame(games::calculation_search()));
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialBoard") != nullptr; }, 20));
    EXPECT_FALSE(GameObject::Find("OperationSelectionScreen"));
}

TEST_F(CalcSearchPlay, SolvingLevelOneShowsLevelTwoForEveryOperation) {
    // The two arrays are matched by index: tapping buttons[i] must set the operation to signs[i].
    // A new operation needs an entry in both and a higher loop limit.
    const char* buttons[] = {"SumButton", "SubtractButton", "MultiplyButton", "DivideButton"};
    const char* signs[] = {"+", "-", "*", "/"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(signs[i]);
        OpenToPopup();
        Run(std::string("tap ") + buttons[i]);
        WaitForBoard();
        EXPECT_EQ(M()->operation, signs[i]);
        SolveLevel();
        // The splash already shows the new level's number, so its text is checked before the board
        // is waited for.
        ASSERT_TRUE(
            StepUntil([] { return M()->levelLoadingHandler->gameObject()->activeSelf(); }, 2));
        Run("expect-text LevelNumText \"Level 2\"");
        if (i == 3) Run("screenshot calc_en_level2_splash.png");
        WaitForBoard();
        EXPECT_EQ(M()->LevelNum, 2);
        EXPECT_EQ(M()->CombinationCounter, 0);
        EXPECT_EQ(M()->numList.size(), 9u);
        // Level 1 has two equations, each counted once. The expected count is 2 in all four rounds
        // and not 2, 4, 6, 8, so the scorer has to start afresh each time the game is opened.
        EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 2);
        Run("tap PauseButton");
        Run("tap QuitButton");
        StepSeconds(1);
    }
    EXPECT_EQ(Results(15), 0);
}

TEST_F(CalcSearchPlay, HintsAreFreeThenCostTwoHundredPoints) {
    OpenToPopup();
    Run("tap SumButton");
    WaitForBoard();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Three hints are free: with k going 3, 2, 1, the number left after each tap is 2, 1, 0, while
    // the score stays at 0.
    for (int k = 3; k > 0; --k) {
        Run("tap HintButton");
        EXPECT_EQ(M()->totalHint, k - 1);
    }
    EXPECT_EQ(scorer->gamePlayScore, 0);
    Run("tap HintButton");  // nothing to pay with
    EXPECT_EQ(scorer->gamePlayScore, 0);
    // Solving the level is how the play earns the points that the next hint costs.
    SolveLevel();
    ASSERT_TRUE(StepUntil([] { return M()->levelLoadingHandler->gameObject()->activeSelf(); }, 2));
    WaitForBoard();
    const int score = scorer->gamePlayScore;
    // Fatal, because with fewer than 200 points the hint could not be paid and the checks below
    // would mean nothing. With a score of 450, for example, 250 must be left, both in the scorer
    // and on the screen.
    ASSERT_GE(score, 200);
    Run("tap HintButton");
    EXPECT_EQ(scorer->gamePlayScore, score - 200);
    Run("expect-text ScoreText \"" + std::to_string(score - 200) + "\"");
    Run("wait 0.3");
    Run("screenshot calc_en_hint.png");
}

TEST_F(CalcSearchPlay, ATrainingRunEndsAfterOneLevelWithOneResult) {
    OpenToPopup();
    ASSERT_TRUE(ApiHandler::Instance());
    // As the menu's daily plan starts an easy training game.
    ApiHandler::Instance()->trainingBool = true;
    // Set while the pop-up is open, before an operation starts the play. Type 1 is the one that
    // the service stores as "easy", as checked below.
    ApiHandler::Instance()->trainingTypeIndex = 1;
    Run("tap MultiplyButton");
    WaitForBoard();
    SolveLevel();
    Run("wait-until-active ScoreBoardPanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(15) == 1; }, 10));
    // The first result alone would not show a second report or a next level that comes late, so
    // three more seconds pass before the count and the splash are checked.
    StepSeconds(3);
    EXPECT_EQ(Results(15), 1);
    EXPECT_EQ(LastTrainingGroup(), "easy");
    EXPECT_FALSE(M()->levelLoadingHandler->gameObject()->activeSelf()) << "no next level";
}

TEST_F(CalcSearchPlay, TheClockStandsStillFromTheLastEquationThroughTheSplash) {
    OpenToPopup();
    Run("tap SubtractButton");
    WaitForBoard();
    Timer* timer = M()->timer.get();
    ASSERT_TRUE(timer);
    // Level 1 has two equations. Tracing one now leaves a single one, so the SolveLevel below
    // makes just one trace and the clock's value can be foreseen.
    auto first = FindChain();
    ASSERT_TRUE(first);
    Trace(*first);
    // The last equation closes two frames into its trace: 0.3 s left on the clock then (the
    // clock ends as its seconds fall below 1).
    timer->min = 0;
    timer->sec = 1.37f;
    SolveLevel();
    // The upper bound shows that the clock was still running during the trace, as it has dropped
    // from 1.37. The lower bound shows that it did not reach the point below 1 where it would end
    // the play.
    EXPECT_LT(timer->sec, 1.3f);
    EXPECT_GT(timer->sec, 1.0f);
    // Under the splash the next board's cells (at scale 0, all on the board's centre) take no
    // finger.
    ASSERT_TRUE(StepUntil([] { return M()->levelLoadingHandler->gameObject()->activeSelf(); }, 2));
    StepSeconds(0.1);
    ASSERT_FALSE(M()->numList.empty());
    // As the cells lie on one spot, the position of the first one stands for them all.
    const Vector3 centre = M()->numList.front()->transform()->position();
    Input::QueuePointer(PointerEvent::Kind::Down, {centre.x, centre.y});
    StepSeconds(0.05);
    // The small move matters: it makes the touch a trace and not just a press, so an empty
    // selection shows that neither was taken.
    Input::QueuePointer(PointerEvent::Kind::Move, {centre.x + 1, centre.y});
    StepSeconds(0.05);
    EXPECT_TRUE(M()->selectedNum.empty()) << "no trace under the splash";
    Input::QueuePointer(PointerEvent::Kind::Up, {centre.x + 1, centre.y});
    // With the 0.1 s and the two steps of 0.05 s above, this makes 2.6 s since the splash
    // appeared, enough for level 2 to have begun.
    StepSeconds(2.4);  // the rest of the splash
    EXPECT_EQ(M()->LevelNum, 2);
    EXPECT_FALSE(KivoScoringSystem::instance()->playEnded());
    EXPECT_EQ(Results(15), 0);
    // Compared in whole seconds over both fields: 2 minutes 55 seconds gives 175 and passes, while
    // the old clock, with little more than a second left, would not.
    EXPECT_GT(timer->min * 60 + timer->sec, 170.0f) << "the new level's clock";
}

// The language and its direction are set before the game opens, so every screen from the pop-up on
// is built with them. The trace itself is the same as in English, since FindChain reads the labels
// as numbers.
TEST_F(CalcSearchPlay, ArabicPopupSplashAndBoard) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    OpenToPopup();
    Run("screenshot calc_ar_popup.png");
    Run("tap SumButton");
    Run("wait-until-active LevelLoadingScreen 2");
    Run("wait 0.5");
    Run("screenshot calc_ar_splash.png");
    WaitForBoard();
    auto chain = FindChain();
    ASSERT_TRUE(chain);
    Trace(*chain);
    Run("screenshot calc_ar_board.png");
    EXPECT_EQ(M()->CombinationCounter, 1);
}

}  // namespace
}  // namespace kq
