// The squirrel against the real local service: the first open's tutorial, its exits tapped where
// the hand points, to its end and its status; a play that taps each puzzle's answer from the
// puzzles file and then misses three in a row: one row with the right answers given; and a few
// puzzles in Arabic up to the level banner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/Scene.h"
#include "games/memory/squirrel/SquirrelController.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "games/memory/squirrel/TutorialSquirrelController.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class SquirrelPlay : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        std::ifstream in(std::string(KQ_ASSETS_DIR) + "/Squirrel/puzzles.json");
        std::stringstream s;
        s << in.rdbuf();
        auto c = squirrel::ParseContent(s.str());
        ASSERT_TRUE(c);
        content = *c;
    }
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    static SquirrelController* game() { return SquirrelController::instance(); }
    // Waits until the puzzle on show takes a choice (the blocker is down).
    void WaitForChoice() {
        ASSERT_TRUE(StepUntil(
            [] {
                return game() && !game()->buttonClicked && !GameObject::Find("BlockImage") &&
                       GameObject::Find("SquirrelBoard");
            },
            10));
    }
    // The marker holding the answer of the puzzle on show, read from the puzzles file.
    std::string AnswerMarker(bool right) const {
        const int band = squirrel::BandIndex(game()->currentLevel);
        const int answer =
            content.ByIndex(band).puzzles[std::size_t(game()->CurrentPuzzleIndex())].answer;
        const char* names[3] = {"Easy", "Inter", "Master"};
        return std::string(names[band]) + "Marker" +
               std::to_string(right ? answer : (answer + 1) % 12);
    }
    // Taps an exit and waits for its judgement.
    void Tap(const std::string& marker) {
        const int level = game()->currentLevel;
        Run("tap " + marker);
        ASSERT_TRUE(StepUntil(
            [&] {
                return game()->currentLevel != level || KivoScoringSystem::instance()->playEnded();
            },
            10))
            << "the peanut reaches an exit";
    }
    squirrel::Content content;
};

TEST_F(SquirrelPlay, TheTutorialFollowsItsHandToTheEndPanelAndItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::squirrel()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        Run("wait-until-active TutorialFinishHand" + std::to_string(c) + " 15");
        Run("expect-active TutorialHand");
        if (c == 0) {
            Run("wait 0.9");
            Run("screenshot squirrel_en_tutorial.png");
        }
        // The exit the hand marks: the answer of the tutorial's puzzle.
        Run("tap TutorialMarker" + std::to_string(content.tutorial.puzzles[std::size_t(c)].answer));
        ASSERT_TRUE(StepUntil(
            [&] { return TutorialSquirrelController::instance()->currentLevel == c + 1; }, 8));
    }
    Run("wait-until-active TutorialEndPanel 5");
    EXPECT_EQ(KivoScoringSystem::instance()->gamePlayScore, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(14) == 1; }, 10));
    EXPECT_EQ(Results(14), 0) << "the tutorial reports no result";
}

TEST_F(SquirrelPlay, NineRightThenThreeMissesInARowGiveOneRowWithNine) {
    Language(false);
    PlayerPrefs::SetInt("TutorialSquirrel", 1);
    ASSERT_TRUE(OpenGame(games::squirrel()));
    PlayFromStartPanel();
    Run("wait-until-active GamePlayPanel 20");
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        WaitForChoice();
        ASSERT_EQ(game()->currentLevel, n);
        if (n == 1) Run("screenshot squirrel_en_play.png");
        Tap(AnswerMarker(n < 9));
        if (n == 2) {
            Run("wait 1.1");
            Run("expect-text NextLevelText \"Level   2\"");
            Run("screenshot squirrel_en_level.png");
        }
        EXPECT_EQ(KivoScoringSystem::instance()->playEnded(), n == 11);
    }
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 9);
    Run("wait-until-active ScoreBoardPanel 5");
    ASSERT_TRUE(StepUntil([&] { return Results(14) == 1; }, 10));
    Run("wait 3");
    Run("screenshot squirrel_en_board.png");
    EXPECT_EQ(Results(14), 1) << "one result for the play";
    EXPECT_EQ(LastResult(14, "custom"), 9);
    EXPECT_EQ(LastScore(14), KivoScoringSystem::instance()->gamePlayScore);
}

TEST_F(SquirrelPlay, AQuickPlayReachesTheMasterBandOnTheScenesClock) {
    Language(false);
    PlayerPrefs::SetInt("TutorialSquirrel", 1);
    ASSERT_TRUE(OpenGame(games::squirrel()));
    PlayFromStartPanel();
    Run("wait-until-active GamePlayPanel 20");
    // About a second to choose each exit, on the clock the scene ships with.
    for (int n = 0; n <= 31; ++n) {
        SCOPED_TRACE(n);
        WaitForChoice();
        ASSERT_FALSE(KivoScoringSystem::instance()->playEnded()) << "the clock ran out";
        ASSERT_EQ(game()->currentLevel, n);
        if (n == 30) {
            EXPECT_EQ(squirrel::BandIndex(n), 2) << "puzzle 31 is a master puzzle";
            Run("screenshot squirrel_en_master.png");
        }
        Run("wait 1");
        Tap(AnswerMarker(true));
    }
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 32);
    EXPECT_FALSE(KivoScoringSystem::instance()->playEnded());
    EXPECT_EQ(Results(14), 0) << "the play goes on";
}

TEST_F(SquirrelPlay, ArabicPlayUpToTheLevelBanner) {
    Language(true);
    PlayerPrefs::SetInt("TutorialSquirrel", 1);
    ASSERT_TRUE(OpenGame(games::squirrel()));
    PlayFromStartPanel();
    Run("wait-until-active GamePlayPanel 20");
    for (int n = 0; n < 3; ++n) {
        WaitForChoice();
        Tap(AnswerMarker(true));
    }
    Run("wait 1.1");
    const std::string banner = Shown("NextLevelText");
    EXPECT_EQ(banner.substr(0, 4), "2   ") << "the number first, right to left";
    Run("screenshot squirrel_ar_level.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
}

}  // namespace
}  // namespace kq
