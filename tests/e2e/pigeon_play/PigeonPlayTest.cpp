// The pigeon against the real local service: the first open's tutorial followed by the lit button
// to its end and its status on the service, and a play answered by the white pigeon on show, with
// one wrong answer, to the clock's end: one row whose correct answers are those given. In English
// and in Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pigeon/Scene.h"
#include "games/memory/pigeon/TutorialThePigeon.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class PigeonPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // The button the white pigeon on show asks for, as a player sees it.
    static std::string Facing(const std::string& prefix) {
        if (GameObject::Find(prefix + "WhitePigeonLeft")) return prefix + "LeftButton";
        if (GameObject::Find(prefix + "WhitePigeonRight")) return prefix + "RightButton";
        return "";
    }
    static std::string Other(const std::string& button) {
        const auto at = button.find("Left");
        if (at == std::string::npos) return button.substr(0, button.find("Right")) + "LeftButton";
        return button.substr(0, at) + "RightButton";
    }
    // Plays the tutorial: the lit button while guided, then by the pigeon shown.
    void PlayTutorial(const std::string& screenshot) {
        Run("wait-until-active TutorialPanel 15");
        Run("wait 0.3");
        for (int k = 0; k < 3; ++k) {
            GameObject* go = GameObject::Find("TutorialThePigeon");
            ASSERT_TRUE(go);
            auto* t = go->GetComponent<TutorialThePigeon>();
            std::string button = Facing("Tutorial");
            ASSERT_FALSE(button.empty());
            if (k < 2) {
                ASSERT_TRUE(t->guided);
                Run("expect-active PigeonCircle");
                EXPECT_EQ(GameObject::Find(button + "Face")->GetComponent<Image>()->sprite,
                          t->selectedSprite)
                    << "the lit button is the pigeon's facing";
            } else {
                EXPECT_FALSE(t->guided);
            }
            if (k == 0) Run("screenshot " + screenshot);
            Run("tap " + button);
            Run("wait 0.6");
        }
        Run("wait-until-active TutorialEndPanel 5");
    }
};

TEST_F(PigeonPlay, FirstOpenPlaysTheTutorialToItsEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::pigeon()));
    PlayTutorial("pigeon_en_tutorial.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(8) == 1; }, 10));
    EXPECT_EQ(Results(8), 0) << "the tutorial reports no result";
}

TEST_F(PigeonPlay, APlayToTheClocksEndGivesOneRowWithTheCorrectAnswersGiven) {
    Language(false);
    PlayerPrefs::SetInt("TutorialPigeon", 1);
    ASSERT_TRUE(OpenGame(games::pigeon()));
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 0.2");
    Run("expect-text LeftButton \"Left\"");
    Run("expect-text RightButton \"Right\"");
    int correct = 0;
    for (int k = 0; k < 14; ++k) {
        const std::string button = Facing("");
        ASSERT_FALSE(button.empty());
        if (k == 3) {
            Run("tap " + Other(button));  // the one wrong answer
        } else {
            Run("tap " + button);
            ++correct;
        }
        Run("wait 0.6");
        if (k == 1) Run("screenshot pigeon_en_play.png");
    }
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, correct);
    Run("expect-active GreyPigeons2");
    Run("screenshot pigeon_en_play_eight.png");
    Run("wait-until-active ScoreBoardPanel 70");
    ASSERT_TRUE(StepUntil([&] { return Results(8) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(8), 1);
    EXPECT_EQ(LastResult(8, "custom"), correct);
    EXPECT_EQ(LastScore(8), KivoScoringSystem::instance()->gamePlayScore);
    Run("screenshot pigeon_en_board.png");
}

TEST_F(PigeonPlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::pigeon()));
    PlayTutorial("pigeon_ar_tutorial.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 0.2");
    for (int k = 0; k < 3; ++k) {
        Run("tap " + Facing(""));
        Run("wait 0.6");
    }
    Run("screenshot pigeon_ar_play.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
}

}  // namespace
}  // namespace kq
