// Constellations against the real local service: the tutorial drawn after its demonstration to
// its status on the service; a play whose first level passes with two right drawings of three
// (one row with the passed attempts and the next level) and whose lives run out in the next
// (a second row); a new open on a device without the progress, which comes back from the
// service; and the play in Arabic. Strokes go through the script driver, star to star.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "games/puzzles/constellations/AttemptHandler.h"
#include "games/puzzles/constellations/Scene.h"
#include "games/puzzles/constellations/TutorialAN.h"
#include "services/GlobalScript.h"
#include "tests/games/puzzles/constellations/StrokePlan.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using namespace constellations;

// Plays the constellations game by dragging from star to star and checks the rows and the tutorial
// status the service keeps under game 19. A test opens the game, waits until drawing is allowed,
// copies the current attempt with AttemptOf, has the stroke plan work out a right or wrong drawing
// from that copy, and sends it through Draw. The order matters, as the attempt changes from round
// to round and must be read afresh each time. PoolIndex ties an attempt on screen to the numbers
// stored as progress.
class ConstellationsPlay : public kq::testing::GameTest {
  protected:
    AstronomyManager* m() { return AstronomyManager::Instance(); }
    // Copies the solution and each star's name and present position into a plain value, so the
    // stroke plan needs no scene objects. The positions are those of the moment of the call.
    static Attempt AttemptOf(AttemptHandler* a) {
        Attempt out;
        out.solution = a->solution;
        for (auto& s : a->numList)
            out.stars.push_back(
                {s->name, s->transform()->position().x, s->transform()->position().y});
        return out;
    }
    void Draw(const constellations::testing::Strokes& strokes) {
        // An empty plan would draw nothing and let the test run on to a confusing timeout, so it
        // fails here.
        ASSERT_FALSE(strokes.empty());
        for (auto& [from, to] : strokes) Run("drag-path " + from + " " + to + " 0.25");
    }
    void WaitForDrawing() {
        // The checks run left to right: manager, then its current attempt, then the permission to
        // draw, so nothing is read through a null pointer.
        ASSERT_TRUE(StepUntil([&] { return m() && m()->attemptHandler && m()->allowToDraw; }, 20));
    }
    // Finds the attempt by identity, not by content, in the easy pool. The index stays meaningful
    // after the game is opened again, when the objects themselves are new; -1 means it is not in
    // that pool.
    int PoolIndex(AttemptHandler* a) {
        const auto& pool = m()->easyAttempts;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].get() == a) return int(i);
        return -1;
    }
};

TEST_F(ConstellationsPlay, TheTutorialIsDrawnAfterItsDemonstrationToTheEndPanelAndItsStatus) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::constellations()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait 1.5");
    Run("screenshot constellations_en_tutorial_demo.png");
    // The demonstration runs first, and strokes are sent after the manager allows drawing.
    ASSERT_TRUE(StepUntil([&] { return m() && m()->allowToDraw; }, 10));
    Run("expect-text GuideText \"Now draw the constellations on your own!\"");
    Run("wait 0.5");
    Run("screenshot constellations_en_tutorial_hand.png");
    // The tutorial holds its own attempt, so the drawing is planned from TutorialAN and not from
    // the manager.
    Draw(constellations::testing::RightDrawing(
        AttemptOf(TutorialAN::Instance()->attemptHandler.get())));
    Run("wait-until-active TutorialEndPanel 5");
    Run("screenshot constellations_en_tutorial_end.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    // The status is stored through the service, so it is polled while the count-down is already on
    // screen.
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(19) == 1; }, 10));
    EXPECT_EQ(Results(19), 0) << "the tutorial reports no result";
}

TEST_F(ConstellationsPlay, ALevelPassedThenTheLivesRunOutAndTheProgressComesBackFromTheService) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    PlayerPrefs::SetInt("TutorialConstellations", 1);
    ASSERT_TRUE(OpenGame(games::constellations()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingAN 20");
    Run("wait 0.5");
    Run("screenshot constellations_en_splash.png");
    // Pool indices of the attempts drawn right, in the order they were passed; the stored list and
    // the level 2 check both rest on them.
    std::vector<int> passed;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        WaitForDrawing();
        AttemptHandler* a = m()->attemptHandler.get();
        if (n == 0) Run("screenshot constellations_en_play.png");
        // Rounds 0 and 1 are drawn right and round 2 wrong, which passes the level and costs the
        // first of the five lives.
        if (n < 2) {
            Draw(constellations::testing::RightDrawing(AttemptOf(a)));
            passed.push_back(PoolIndex(a));
            Run("wait-until-active ConstellationInfo 3");
            Run("wait 3.6");
            if (n == 0) Run("screenshot constellations_en_info.png");
            Run("tap TapToContinueButton");
        } else {
            Draw(constellations::testing::WrongDrawing(AttemptOf(a)));
            Run("wait 0.3");
            Run("screenshot constellations_en_wrong.png");
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Results(19) == 1; }, 10));
    // The indices appear in the order they were passed: 4 and then 7 would give "4,7**".
    const std::string lists = std::to_string(passed[0]) + "," + std::to_string(passed[1]) + "**";
    EXPECT_EQ(LastResultText(19, "stat_1"), lists);
    EXPECT_EQ(UnlockLevel(19), 2);
    Run("wait-until-active LevelLoadingAN 5");
    Run("expect-text LevelNumText \"Level 2\"");

    // Four more wrong drawings: the fifth life goes and the play ends with its result.
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        WaitForDrawing();
        Draw(constellations::testing::WrongDrawing(AttemptOf(m()->attemptHandler.get())));
        Run("wait 1.7");
    }
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(19) == 2; }, 10));
    Run("wait 3");
    Run("screenshot constellations_en_board.png");
    EXPECT_EQ(Results(19), 2);
    // The second level added no right drawing, so the list is the same as in the first row.
    EXPECT_EQ(LastResultText(19, "stat_1"), lists);
    EXPECT_EQ(LastScore(19), 100);

    // A device without the progress: the service brings it back, level 2 goes on after them.
    for (const char* key :
         {"currentLevelAN", "EasyCompletedAtm", "MidCompletedAtm", "hardCompletedAtm"})
        PlayerPrefs::DeleteKey(key);
    // With the local keys gone, level 2 and the passed attempts can come back only from the
    // service.
    ASSERT_TRUE(OpenGame(games::constellations()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingAN 20");
    Run("expect-text LevelNumText \"Level 2\"");
    WaitForDrawing();
    std::set<int> level2;
    // A set is used because the order within the level does not matter. An attempt from outside
    // the easy pool would add -1 and fail the comparison.
    for (auto& a : m()->_attemptHandlers) level2.insert(PoolIndex(a.get()));
    std::set<int> expected;
    // Takes the three lowest indices not yet passed. With 0 and 2 passed, i = 0 is skipped, 1 goes
    // in, 2 is skipped, 3 and 4 go in, and the loop stops at three.
    for (int i = 0; int(expected.size()) < 3; ++i)
        if (i != passed[0] && i != passed[1]) expected.insert(i);
    EXPECT_EQ(level2, expected);
}

TEST_F(ConstellationsPlay, ArabicPlay) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    PlayerPrefs::SetInt("TutorialConstellations", 1);
    ASSERT_TRUE(OpenGame(games::constellations()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingAN 20");
    Run("wait 0.5");
    Run("screenshot constellations_ar_splash.png");
    WaitForDrawing();
    Run("screenshot constellations_ar_play.png");
    // One right drawing is enough to bring up the information panel in Arabic and to give the
    // count of one checked at the end.
    Draw(constellations::testing::RightDrawing(AttemptOf(m()->attemptHandler.get())));
    Run("wait-until-active ConstellationInfo 3");
    Run("wait 3.6");
    Run("screenshot constellations_ar_info.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
}

}  // namespace
}  // namespace kq
