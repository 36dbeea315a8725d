// Odd one out against the real local service: the tutorial by the piece shown once to its status
// on the service; a level passed (one row, the next level stored) and five wrong taps ending the
// play (a second row at the level being played); a training run of one level; Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/odd_one_out/OddManager.h"
#include "games/memory/odd_one_out/PieceODD.h"
#include "games/memory/odd_one_out/Scene.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class OddPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // The name of a piece on show that is (or is not) the one shown once, as the script reads it.
    static std::string PieceName(const std::string& prefix, int places, bool single) {
        for (int k = 0; k < places; ++k) {
            const std::string name = prefix + "Piece" + std::to_string(k);
            if (GameObject* go = GameObject::Find(name))
                if (go->GetComponent<PieceODD>()->single == single) return name;
        }
        return "";
    }
    // Waits for an attempt laid out, then taps the odd piece or another; `shot` is taken with the
    // answer's mark on.
    void Tap(bool right, const std::string& prefix = "", int places = 16,
             const std::string& shot = "") {
        Run("wait 0.35");
        const std::string name = PieceName(prefix, places, right);
        ASSERT_FALSE(name.empty());
        Run("tap " + name);
        Run("wait 0.3");
        if (!shot.empty()) Run("screenshot " + shot);
        Run("wait 0.95");
    }
    static int Stored() { return PlayerPrefs::GetInt("currentLevelODD", 1); }
};

TEST_F(OddPlay, FirstOpenPlaysTheTutorialToItsEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::odd_one_out()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    for (int k = 0; k < 5; ++k) {
        if (k < 2) {
            Run("wait 0.6");
            Run("expect-active TutorialHand");
        }
        if (k == 0) Run("screenshot odd_en_tutorial.png");
        Tap(true, "Tutorial", 7);
    }
    Run("wait-until-active TutorialEndPanel 5");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(21) == 1; }, 10));
    EXPECT_EQ(Results(21), 0) << "the tutorial reports no result";
}

TEST_F(OddPlay, APassedLevelAndFiveWrongTapsGiveTwoRows) {
    Language(false);
    PlayerPrefs::SetInt("TutorialOddOneOut", 1);
    ASSERT_TRUE(OpenGame(games::odd_one_out()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingODD 20");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("screenshot odd_en_splash.png");
    Run("wait 2.1");
    for (int k = 0; k < 4; ++k) {
        if (k == 2) {
            Run("wait 0.35");
            Run("screenshot odd_en_play.png");
        }
        Tap(true, "", 16, k == 1 ? "odd_en_right.png" : "");
    }
    ASSERT_TRUE(StepUntil([&] { return Results(21) == 1; }, 10));
    EXPECT_EQ(LastResult(21, "unlock_level"), 1) << "the completed level";
    EXPECT_EQ(Stored(), 2) << "while the splash of level 2 shows";
    Run("expect-active LevelLoadingODD");
    Run("expect-text LevelNumText \"Level 2\"");
    Run("wait 2.1");
    for (int k = 0; k < 5; ++k) Tap(false, "", 16, k == 0 ? "odd_en_wrong.png" : "");
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(21) == 2; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(21), 2);
    EXPECT_EQ(LastResult(21, "unlock_level"), 2) << "the level being played";
    EXPECT_EQ(UnlockLevel(21), 2);
    EXPECT_EQ(LastResult(21, "custom"), 4);
    Run("screenshot odd_en_board.png");
}

TEST_F(OddPlay, ATrainingRunEndsAfterOneLevelWithOneRow) {
    PlayerPrefs::SetInt("TutorialOddOneOut", 1);
    ASSERT_TRUE(OpenGame(games::odd_one_out()));
    ASSERT_TRUE(ApiHandler::Instance());
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;
    Run("wait-until-active LevelLoadingODD 20");
    Run("wait 2.1");
    for (int k = 0; k < 4; ++k) Tap(true);
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(21) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(21), 1);
    EXPECT_EQ(TrainingResults(21, "easy"), 1);
}

TEST_F(OddPlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::odd_one_out()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait 0.8");
    Run("screenshot odd_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active LevelLoadingODD 20");
    Run("wait 0.5");
    Run("screenshot odd_ar_splash.png");
    Run("wait 1.6");
    Tap(true);
    Run("wait 0.4");
    Run("screenshot odd_ar_play.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
}

}  // namespace
}  // namespace kq
