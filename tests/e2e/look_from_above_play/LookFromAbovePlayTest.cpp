// Look from above against the real local service: the first open's tutorial answered on the
// option under the white circle to its end and its status on the service, and a play answered by
// the top view that belongs to the front view shown (the two pictures share their name), with one
// wrong answer, up to six options in the last range and the clock's end: one row whose correct
// answers are those given. In English and in Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/look_from_above/LookFromAbove.h"
#include "games/puzzles/look_from_above/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class LookFromAbovePlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    static Image* ImageOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Image>() : nullptr;
    }
    // The option button whose top view is the object shown from the front, as a player reads it.
    static std::string Matching(const std::string& prefix) {
        Image* front = ImageOf(prefix + "FrontImage");
        if (!front || !front->sprite) return "";
        for (int i = 1; i <= 6; ++i) {
            const std::string name = prefix + "OptionButton" + std::to_string(i);
            Image* o = ImageOf(name);
            if (o && o->gameObject()->activeInHierarchy() && o->sprite &&
                o->sprite->name == front->sprite->name)
                return name;
        }
        return "";
    }
    // The tutorial's option under the white circle.
    static std::string Circled() {
        GameObject* circle = GameObject::Find("WhiteCircle");
        if (!circle) return "";
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "TutorialOptionButton" + std::to_string(i);
            Image* o = ImageOf(name);
            if (o && o->transform()->position() == circle->transform()->position()) return name;
        }
        return "";
    }
    // Taps `button` and waits for the next question to be set up and its panel to come in.
    void Answer(const std::string& button, const std::string& prefix = "") {
        Run("tap " + button);
        Run("wait 0.2");
        ASSERT_TRUE(StepUntil([&] { return !GameObject::Find(prefix + "BlockObject"); }, 5));
        Run("wait 0.35");
    }
    // An option that is not the matching one.
    static std::string Other(const std::string& button) {
        return button == "OptionButton1" ? "OptionButton2" : "OptionButton1";
    }
    void PlayTutorial(const std::string& screenshot) {
        Run("wait-until-active TutorialPanel 15");
        Run("wait 0.5");
        Run("screenshot " + screenshot);
        for (int k = 0; k < 2; ++k) {
            const std::string button = Circled();
            ASSERT_FALSE(button.empty()) << "question " << k;
            EXPECT_EQ(button, Matching("Tutorial")) << "the circle marks the right top view";
            if (k == 0) {
                Answer(button, "Tutorial");
            } else {
                Run("tap " + button);
                Run("wait 1.5");
            }
        }
        Run("wait-until-active TutorialEndPanel 5");
    }
};

TEST_F(LookFromAbovePlay, FirstOpenPlaysTheTutorialToItsEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::look_from_above()));
    PlayTutorial("look_from_above_en_tutorial.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0);
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(6) == 1; }, 10));
    EXPECT_EQ(Results(6), 0) << "the tutorial reports no result";
}

TEST_F(LookFromAbovePlay, APlayToTheClocksEndGivesOneRowWithTheCorrectAnswersGiven) {
    Language(false);
    PlayerPrefs::SetInt("TutorialLookAbove", 1);
    ASSERT_TRUE(OpenGame(games::look_from_above()));
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 0.5");
    int correct = 0;
    bool wrongGiven = false;
    while (correct < 22) {
        const std::string button = Matching("");
        ASSERT_FALSE(button.empty()) << "after " << correct << " right answers";
        if (correct == 5 && !wrongGiven) {
            Answer(Other(button));  // the one wrong answer
            wrongGiven = true;
            continue;
        }
        if (correct == 1) Run("screenshot look_from_above_en_play.png");
        Answer(button);
        ++correct;
    }
    Run("expect-active SecondShelf");
    Run("screenshot look_from_above_en_play_six.png");
    LookFromAbove* game = GameObject::Find("LookFromAbove")->GetComponent<LookFromAbove>();
    EXPECT_EQ(game->miniSpritNum, 12) << "the last range";
    EXPECT_EQ(game->totalSprites, 36);
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 22);
    // The clock runs out: one row, with the correct answers given.
    ExpectOneResultAtTheClockEnd(6, "look_from_above_en_board.png");
    EXPECT_EQ(LastResult(6, "custom"), 22);
}

TEST_F(LookFromAbovePlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::look_from_above()));
    PlayTutorial("look_from_above_ar_tutorial.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 0.5");
    for (int k = 0; k < 4; ++k) Answer(Matching(""));
    Run("screenshot look_from_above_ar_play.png");
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 4);
}

}  // namespace
}  // namespace kq
