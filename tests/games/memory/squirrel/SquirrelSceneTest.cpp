// The squirrel scene stepped headless with its physics, with no server: every play puzzle flown
// to its answer, the order of the bands, the end after the last puzzle and after three misses
// in a row, the level banner, the paid hint, a branch turned off the quarter and a flight that
// meets no marker; the tutorial's retries and end; the start panel's demo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/Scene.h"
#include "games/memory/squirrel/SquirrelController.h"
#include "games/memory/squirrel/SquirrelMainAnimController.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "games/memory/squirrel/TutorialSquirrelController.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// Prefixes of the marker objects' names, indexed by BandIndex, so their order must match the
// bands'.
const char* kBands[3] = {"Easy", "Inter", "Master"};

squirrel::Content Shipped() {
    std::ifstream in(std::string(KQ_ASSETS_DIR) + "/Squirrel/puzzles.json");
    std::stringstream s;
    s << in.rdbuf();
    auto c = squirrel::ParseContent(s.str());
    EXPECT_TRUE(c);
    return c.value_or(squirrel::Content{});
}

// A test opens the scene, then repeats WaitForChoice and Choose for each puzzle. Choosing before
// the wait has succeeded would tap a marker while the scene does not yet take a choice.
class SquirrelScene : public testing::SceneTest {
  protected:
    SquirrelScene() : SceneTest(games::squirrel()) {}
    void Open(bool tutorialSeen) {
        // Stored before the scene loads, so that the load already finds whether the tutorial was
        // seen.
        PlayerPrefs::SetInt("TutorialSquirrel", tutorialSeen ? 1 : 0);
        LoadGame();
        PlayFromStartPanel();
        Step(tutorialSeen ? 3.3 : 0.3);  // the count-down, or the tutorial at once
    }
    static SquirrelController* game() { return SquirrelController::instance(); }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // The clock out of the way of a long play.
    static void LongClock() { GameObject::Find("Clock")->GetComponent<Timer>()->min = 30; }
    // Waits until the puzzle on show takes a choice.
    static bool WaitForChoice() {
        // A BlockImage that is missing and one that is inactive both count as unblocked. The wait
        // gives up after 8 seconds and returns false, which callers assert on.
        return StepUntil(
            [] {
                GameObject* block = GameObject::Find("BlockImage");
                return game() && !game()->buttonClicked && (!block || !block->activeSelf());
            },
            8);
    }
    int Answer() const {
        // The band comes from the position, but the puzzle from CurrentPuzzleIndex: the order
        // within a band is drawn, so position 3 need not show puzzle 3.
        return content.ByIndex(squirrel::BandIndex(game()->currentLevel))
            .puzzles[std::size_t(game()->CurrentPuzzleIndex())]
            .answer;
    }
    static std::string Marker(int x) {
        // At position 15 marker 3 is "InterMarker3".
        return std::string(kBands[squirrel::BandIndex(game()->currentLevel)]) + "Marker" +
               std::to_string(x);
    }
    // Taps marker x and waits for the judgement.
    static void Choose(int x) {
        // These values are taken before the tap, because the wait below looks for a change from
        // them.
        const int level = game()->currentLevel;
        const int answers = scorer()->totalCorrectAnswers;
        const int misses = PeanutMovements::totalWrongAnswers;
        Press(Marker(x));
        ASSERT_TRUE(StepUntil(
            [&] {
                // Any one of these marks a judgement. A right answer raises the correct count and
                // a miss changes the run of misses; the end of the play is watched as well, since
                // no further level may follow it.
                return game()->currentLevel != level || scorer()->playEnded() ||
                       scorer()->totalCorrectAnswers != answers ||
                       PeanutMovements::totalWrongAnswers != misses;
            },
            12))
            << "the peanut reaches an exit";
    }
    // Any marker but the right one will do: 0, or 1 when the answer is 0.
    int WrongFor(int answer) const { return answer == 0 ? 1 : 0; }
    // gtest builds a new fixture for each test, so each one reads the puzzles afresh.
    squirrel::Content content = Shipped();
};

TEST_F(SquirrelScene, EveryPuzzleFliesToItsAnswerAndThePlayEndsAfterTheLast) {
    Open(true);
    ASSERT_TRUE(game());
    // Forty-five flights in one play need more time than the clock would otherwise leave them.
    LongClock();
    // Scaled time five times faster: the same physics steps, a fifth of the frames.
    Time::timeScale = 5;
    // The puzzle indices in the order shown, one list for each band.
    std::vector<int> shown[3];
    for (int n = 0; n < squirrel::kPositions; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(WaitForChoice());
        // Ties the loop to the scene: a skipped or repeated level stops the test here, before the
        // wrong puzzle is answered.
        ASSERT_EQ(game()->currentLevel, n);
        shown[squirrel::BandIndex(n)].push_back(game()->CurrentPuzzleIndex());
        EXPECT_EQ(SquirrelController::difficultyLevel, squirrel::BandAt(n));
        Choose(Answer());
        // The answer comes from the content file, so a flight under physics that strays from the
        // simulated one shows up as a count that did not rise.
        ASSERT_EQ(scorer()->totalCorrectAnswers, n + 1) << "the runtime agrees with the simulator";
    }
    EXPECT_TRUE(scorer()->playEnded()) << "no band after the last puzzle";
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    Step(2);
    EXPECT_TRUE(GameObject::Find("ScoreBoardPanel"));
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(shown[b].size(), 15u);
        // The first two puzzles of each group of five keep their places; the drawn triple moves
        // only the other three.
        for (int p : {0, 1, 5, 6, 10, 11}) EXPECT_EQ(shown[b][std::size_t(p)], p);
        std::vector<int> sorted = shown[b];
        // Sorted, a band that showed each puzzle exactly once reads 0 to 14.
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < 15; ++p) EXPECT_EQ(sorted[std::size_t(p)], p) << "each puzzle once";
    }
    EXPECT_EQ(shown[0][2], 2) << "the easy band's puzzle 2 keeps its place";
}

TEST_F(SquirrelScene, MissesAreCountedInARowAndTheThirdEndsThePlayAtOnce) {
    Open(true);
    ASSERT_TRUE(game());
    // The count is static and so belongs to no single scene; a value left from an earlier play
    // would end this one too soon.
    EXPECT_EQ(PeanutMovements::totalWrongAnswers, 0);
    // The right answer at n = 2 must reset the run. If misses were simply added up, the play would
    // end at n = 3 instead of n = 5.
    const bool right[6] = {false, false, true, false, false, false};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(WaitForChoice());
        const int answer = Answer();
        Choose(right[n] ? answer : WrongFor(answer));
        EXPECT_EQ(scorer()->playEnded(), n == 5);
    }
    EXPECT_EQ(PeanutMovements::totalWrongAnswers, 3);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    const int level = game()->currentLevel;
    // Longer than the 2.5 seconds a level banner lasts, so a late puzzle or banner would have had
    // time to appear.
    Step(3);
    EXPECT_EQ(game()->currentLevel, level) << "no further puzzle";
    EXPECT_FALSE(GameObject::Find("NextLevelPanel")) << "no level banner after the end";
}

TEST_F(SquirrelScene, TheBannerBeforeTheFourthPuzzleReadsLevel2) {
    Open(true);
    // Three right answers lead to position 3, the first one with a banner before it.
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(WaitForChoice());
        Choose(Answer());
    }
    GameObject* panel = GameObject::Find("NextLevelPanel");
    ASSERT_TRUE(panel) << "the banner opens at once";
    Text* text = panel->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    // The banner opens without text; the words are there at 1.1 seconds, gone again by 1.7, and
    // the panel itself is gone by 2.7.
    EXPECT_EQ(text->text(), "");
    Step(1.1);
    EXPECT_EQ(text->text(), "Level   2");
    Step(0.6);
    EXPECT_EQ(text->text(), "");
    Step(1.0);
    EXPECT_FALSE(GameObject::Find("NextLevelPanel")) << "2.5 s in all";
}

TEST_F(SquirrelScene, TheHintIsOfferedWhenTheScoreCoversItAndShowsTheBranchesAgain) {
    Open(true);
    ASSERT_TRUE(game());
    struct Case {
        int score;
        bool offered;
    };
    // Both cases run in one play. No hint is bought in the first, so the counter is still 1 and
    // the price still 200 in the second.
    for (const Case c : {Case{150, false}, Case{200, true}}) {
        SCOPED_TRACE(c.score);
        // Overwrites what the first round's right answer scored, so the second starts from exactly
        // 200.
        scorer()->gamePlayScore = c.score;
        ASSERT_TRUE(WaitForChoice());
        Button* hint = GameObject::Find("HintButton")->GetComponent<Button>();
        EXPECT_EQ(hint->interactable(), c.offered);
        if (!c.offered) {
            Choose(Answer());
            continue;
        }
        // The puzzle's child 4 holds the branches, and each branch's child 0 is its picture; a
        // change to that order of children breaks these lookups.
        Transform* branches = game()->CurrentPuzzle()->transform()->GetChild(4);
        auto shownPictures = [&] {
            int n = 0;
            // activeSelf adds 1 for each picture switched on, so the sum can be compared with the
            // number of branches.
            for (int k = 0; k < branches->childCount(); ++k)
                n += branches->GetChild(k)->GetChild(0)->gameObject()->activeSelf();
            return n;
        };
        // The pictures are hidden by the time a choice is taken; the hint brings them all back for
        // about two seconds.
        EXPECT_EQ(shownPictures(), 0);
        Press("HintButton");
        EXPECT_EQ(scorer()->gamePlayScore, 0) << "the hint costs all 200 points";
        EXPECT_EQ(game()->levelHintCounter, 2);
        EXPECT_FALSE(hint->interactable()) << "one hint a puzzle";
        EXPECT_EQ(shownPictures(), branches->childCount());
        Step(2.1);
        EXPECT_EQ(shownPictures(), 0);
    }
}

TEST_F(SquirrelScene, AnOffQuarterBranchKeepsTheDirectionAndAFlightPastEveryMarkerIsAMiss) {
    Open(true);
    ASSERT_TRUE(WaitForChoice());
    // The first branch the peanut meets is turned to 45 degrees: the peanut keeps its first
    // direction and flies past every marker to the tree's edge.
    const squirrel::Puzzle& p = content.easy.puzzles[std::size_t(game()->CurrentPuzzleIndex())];
    // The simulator tells which branch the peanut meets first. Turning a decoy instead would leave
    // the flight as it was.
    const squirrel::Flight f = squirrel::SimulateFlight(p, content.easy.markers, content.cell);
    // front() on an empty vector is undefined, so the test stops here if the flight meets no
    // branch.
    ASSERT_FALSE(f.touched.empty());
    Transform* branch =
        game()->CurrentPuzzle()->transform()->GetChild(4)->GetChild(f.touched.front());
    // Child 5 carries the angle that steers the peanut. At 45 degrees it sets no direction, so the
    // one already held stays.
    branch->GetChild(5)->set_localEulerAngles({0, 0, 45});
    // This direction is static, so it is set to the puzzle's own first direction; otherwise the
    // peanut could keep one left from elsewhere.
    PeanutMovements::directionAngle = {p.dir.x, p.dir.y, 0};
    // The right marker is chosen on purpose: the miss can then come only from the flight, not from
    // the choice.
    Choose(p.answer);
    EXPECT_EQ(PeanutMovements::totalWrongAnswers, 1) << "judged a miss";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_EQ(game()->currentLevel, 1) << "the play goes on";
}

TEST_F(SquirrelScene, TheTutorialReplaysAWrongPuzzleAndEndsTwoSecondsAfterTheSecondRightExit) {
    Open(false);
    TutorialSquirrelController* t = TutorialSquirrelController::instance();
    ASSERT_TRUE(t);
    EXPECT_EQ(PeanutMovements::CurrentMode(), PeanutMovements::Mode::Tutorial);
    // The puzzle's child 2 is the peanut. Its place is noted before any flight, to check later
    // that a retry puts it back.
    GameObject* peanut = t->easyLevel[0]->transform()->GetChild(2)->gameObject();
    const Vector3 start = peanut->transform()->position();
    // The hand is up, nothing blocks the board and no choice is pending.
    auto ready = [&] {
        return GameObject::Find("TutorialHand") && !GameObject::Find("TutorialBlock") &&
               !t->buttonClicked;
    };
    // Instructions 3 s, 3.5 s and 2 s, then the hand.
    Step(8.3);
    // Open has already run 0.3 seconds, so 8.6 have passed against the 8.5 the three instructions
    // take.
    ASSERT_TRUE(ready());
    EXPECT_TRUE(GameObject::Find("TutorialFinishHand0"));
    // A wrong exit, chosen while the hand still moves: accepted, the exit hand goes at once.
    const int answer = content.tutorial.puzzles[0].answer;
    Press("TutorialMarker" + std::to_string(answer == 0 ? 1 : 0));
    EXPECT_TRUE(t->buttonClicked);
    EXPECT_FALSE(GameObject::Find("TutorialFinishHand0"));
    // The choice is released after the miss while the level stays at 0, which is what makes the
    // same puzzle come round again.
    ASSERT_TRUE(StepUntil([&] { return !t->buttonClicked; }, 6));
    EXPECT_EQ(t->currentLevel, 0);
    Step(1.1);
    // Puzzle 0 again from its start: prints cleared, the peanut back, with its first direction.
    Transform* prints = t->marks[0].get();
    for (int k = 0; k < prints->childCount(); ++k)
        EXPECT_FALSE(prints->GetChild(k)->gameObject()->GetComponent<Image>()->enabled());
    EXPECT_EQ(peanut->transform()->position().x, start.x);
    EXPECT_EQ(peanut->transform()->position().y, start.y);
    EXPECT_EQ(peanut->GetComponent<PeanutMovements>()->peanutDir.y,
              content.tutorial.puzzles[0].dir.y);
    // Puzzle 0 is now answered for the second time, then puzzle 1. After round c the level is c +
    // 1 and the text counts from 1, so it reads "Level 2" and then "Level 3".
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(StepUntil(ready, 14));
        Step(0.1);
        Press("TutorialMarker" + std::to_string(content.tutorial.puzzles[std::size_t(c)].answer));
        ASSERT_TRUE(StepUntil([&] { return t->currentLevel == c + 1; }, 8));
        EXPECT_EQ(t->nextLevelText->text(), "Level " + std::to_string(c + 2));
    }
    // The wrong exit chosen earlier is not in this count.
    EXPECT_EQ(t->rightExits, 2);
    // The end panel is due two seconds after the last exit: still absent at 1.8, present at 2.2.
    Step(1.8);
    EXPECT_FALSE(GameObject::Find("TutorialEndPanel"));
    Step(0.4);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
}

TEST_F(SquirrelScene, TheDemoPlaysItsThreePuzzlesToExits086AndScoresNothing) {
    PlayerPrefs::SetInt("TutorialSquirrel", 1);
    LoadGame();
    // Open would leave the start panel for the play, so this test loads the scene itself and stays
    // on the panel.
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    SquirrelMainAnimController* demo = SquirrelMainAnimController::instance();
    ASSERT_TRUE(demo);
    std::vector<int> exits;
    // A fourth cycle shows that the demo starts over with its first puzzle after the third.
    for (int cycle = 0; cycle < 4; ++cycle) {
        // Taken before the wait, so each round ends on exactly one newly finished cycle.
        const int before = demo->cycles;
        ASSERT_TRUE(StepUntil([&] { return demo->cycles > before; }, 15)) << cycle;
        exits.push_back(SquirrelMainAnimController::currentSelectedIndex);
        // The correct mark sits on the exit reached: the marker the demo chose.
        const Vector3 mark = demo->responseImage->transform()->position();
        const Vector3 chosen =
            demo->easyMarkers[std::size_t(exits.back())]->transform()->position();
        // World positions are compared with a tolerance of half a unit, as the mark and the marker
        // are separate objects.
        EXPECT_NEAR(mark.x, chosen.x, 0.5f);
        EXPECT_NEAR(mark.y, chosen.y, 0.5f);
    }
    EXPECT_EQ(exits, (std::vector<int>{0, 8, 6, 0}));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

}  // namespace
}  // namespace kq
