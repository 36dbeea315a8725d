// The balance on the real local service, stepped headless: a player who reads the two cubes on the
// pans, works out their values and presses left, right or equal. The pause, the question table
// and the board follow the answers; the tutorial's three questions end on its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/numbers/the_balance/BalanceBGAudioPlay.h"
#include "games/numbers/the_balance/Scene.h"
#include "games/numbers/the_balance/TheBalance.h"
#include "games/numbers/the_balance/TutorialTheBalance.h"
#include "services/GlobalScript.h"
#include "tests/games/numbers/the_balance/LabelReader.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

using testing::Evaluate;

class BalanceScene : public testing::GameTest {
  protected:
    template <class T>
    static T* Component(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    TheBalance* game() const { return Component<TheBalance>("TheBalance"); }
    TutorialTheBalance* tutorial() const {
        return Component<TutorialTheBalance>("TutorialTheBalance");
    }
    KivoScoringSystem* scorer() const { return KivoScoringSystem::instance(); }

    // The labels of the cubes standing on the left and the right pan, found by where they stand.
    std::pair<std::string, std::string> OnThePans(const std::string& prefix) const {
        const float middle = GameObject::Find(prefix + "Beam")->transform()->position().x;
        std::string left, right;
        for (int i = 0; i < 4; ++i) {
            GameObject* c = GameObject::Find(prefix + "Cube" + std::to_string(i));
            const float x = c->transform()->position().x;
            if (x < -1000) continue;  // parked
            (x < middle ? left : right) = Shown(prefix + "CubeText" + std::to_string(i));
        }
        return {left, right};
    }
    // The button a player who adds up the cubes presses (or, when `right` is false, a wrong one).
    std::string Choice(const std::string& prefix, bool right) const {
        auto [l, r] = OnThePans(prefix);
        auto lv = Evaluate(l), rv = Evaluate(r);
        EXPECT_TRUE(lv && rv) << l << " | " << r;
        const char* answer = *lv > *rv ? "LeftButton" : *lv < *rv ? "RightButton" : "EqualButton";
        const char* wrong = *lv == *rv ? "LeftButton" : "EqualButton";
        return prefix + (right ? answer : wrong);
    }
    bool IsLone(const std::string& label) const {
        return label.find_first_of("+x\u00f7") == std::string::npos &&
               label.find('-', 1) == std::string::npos;
    }
};

TEST_F(BalanceScene, RightAnswersShortenThePauseAndRunTheTableToThirty) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    PlayerPrefs::SetInt("TutorialBalance", 1);
    ASSERT_TRUE(OpenGame(games::the_balance()));
    Run("wait-until-active GamePlayPanel 20");
    ASSERT_TRUE(StepUntil([&] { return game() && game()->clickBool; }, 10));
    Run("wait 0.5");
    Run("expect-text QueText \"Which side of the balance is heavier?\"");
    Run("expect-text LeftButtonText \"Left\"");
    Run("expect-text EqualButtonText \"Equal\"");
    Run("screenshot balance_en_play.png");
    for (int n = 1; n <= 34; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(StepUntil([&] { return game()->clickBool; }, 5));
        const int row = game()->answerCount;
        auto [l, r] = OnThePans("");
        if (row <= 2) {
            EXPECT_TRUE(IsLone(l) && IsLone(r)) << l << " | " << r;
            EXPECT_NE(r, "0");
        }
        if (row == 3) {
            EXPECT_TRUE(IsLone(r)) << r;
            EXPECT_FALSE(IsLone(l)) << l;
            if (l.find('+') != std::string::npos) {
                EXPECT_EQ(Evaluate(l), Evaluate(r));
            }
        }
        if (n == 12) Run("screenshot balance_en_play_products.png");
        Run("tap " + Choice("", true));
        EXPECT_EQ(scorer()->totalCorrectAnswers, n);
        EXPECT_EQ(game()->answerCount, std::min(n, 30));
        EXPECT_EQ(game()->theBalanceSpeed, n >= 15 ? 0.3f : game()->theBalanceSpeed);
        // A second press while the answer animates does nothing.
        Run("tap EqualButton");
        EXPECT_EQ(scorer()->totalCorrectAnswers, n);
    }
    EXPECT_FLOAT_EQ(game()->theBalanceSpeed, 0.3f);

    // The background tune loops on its own source; the routine that no one starts turns the
    // side index over once when it is started.
    GameObject* music = GameObject::Find("BalanceBGAudio");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<AudioSource>()->loop);
    EXPECT_TRUE(music->GetComponent<AudioSource>()->isPlaying());
    auto* bg = music->GetComponent<BalanceBGAudioPlay>();
    bg->delay = 0.5f;
    bg->StartCoroutine(bg->BalanceSound());
    EXPECT_EQ(bg->sideIndex, 0);
    Run("wait 0.6");
    EXPECT_EQ(bg->sideIndex, 1);
    EXPECT_EQ(bg->delay, 10.0f);

    // A wrong answer keeps the row unless the two sides were equal.
    ASSERT_TRUE(StepUntil([&] { return game()->clickBool; }, 5));
    auto [l, r] = OnThePans("");
    const bool equal = Evaluate(l) == Evaluate(r);
    Run("tap " + Choice("", false));
    EXPECT_EQ(game()->answerCount, equal ? 31 : 30);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 34);

    // The clock's last seconds: one board, one result with its points.
    ExpectOneResultAtTheClockEnd(4);
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(BalanceScene, TutorialHintsThenEndsAfterThreeRightAnswers) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::the_balance()));
    Run("wait-until-active TutorialPanel 20");
    ASSERT_TRUE(StepUntil([&] { return tutorial() && tutorial()->clickBool; }, 10));
    Run("wait 0.3");
    // The first question's hint: the frame on the heavier side's button, or the equal button's
    // clip.
    {
        auto [l, r] = OnThePans("Tutorial");
        const long long lv = *Evaluate(l), rv = *Evaluate(r);
        GameObject* leftBox = GameObject::Find("TutorialDottedBox0");
        GameObject* rightBox = GameObject::Find("TutorialDottedBox1");
        if (lv == rv) {
            EXPECT_TRUE(tutorial()->equalButtonAnim->IsPlaying("Attention"));
        } else {
            GameObject* box = lv > rv ? leftBox : rightBox;
            ASSERT_NE(box, nullptr);
            const char* button = lv > rv ? "TutorialLeftButton" : "TutorialRightButton";
            const Vector3 at = box->transform()->position();
            const Vector3 want = GameObject::Find(button)->transform()->position();
            EXPECT_NEAR(at.x, want.x, 0.01f);
            EXPECT_NEAR(at.y, want.y, 0.01f);
            EXPECT_EQ(lv > rv ? rightBox : leftBox, nullptr) << "one frame only";
        }
        Run("screenshot balance_en_tutorial.png");
    }
    Run("tap " + Choice("Tutorial", true));
    EXPECT_EQ(tutorial()->answerCount, 1);
    EXPECT_FALSE(GameObject::Find("TutorialDottedBox0") || GameObject::Find("TutorialDottedBox1"));
    // Wrong answers at count 1 keep it there.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(StepUntil([&] { return tutorial()->clickBool; }, 5));
        Run("tap " + Choice("Tutorial", false));
        EXPECT_EQ(tutorial()->answerCount, 1);
    }
    ASSERT_TRUE(StepUntil([&] { return tutorial()->clickBool; }, 5));
    Run("tap " + Choice("Tutorial", true));
    // Count 2: a balanced pair under the second guide text; only equal is right.
    ASSERT_TRUE(
        StepUntil([&] { return tutorial()->clickBool && tutorial()->answerCount == 2; }, 5));
    Run("expect-text GuideText \"Add up each side and tap the heavier one, or equal.\"");
    auto [l, r] = OnThePans("Tutorial");
    EXPECT_TRUE(IsLone(r));
    EXPECT_NE(l.find('+'), std::string::npos) << l;
    EXPECT_EQ(Evaluate(l), Evaluate(r));
    Run("screenshot balance_en_tutorial_balanced.png");
    Run("tap TutorialEqualButton");
    Run("wait-until-active TutorialEndPanel 10");
    EXPECT_TRUE(tutorial()->endShown);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 3) << "the tutorial scores";
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(4) == 1; }, 10));
    EXPECT_EQ(Results(4), 0);
}

TEST_F(BalanceScene, ArabicCaptionsAndExpressionsLeftToRight) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    // The tutorial first: its captions right to left, then skipped.
    ASSERT_TRUE(OpenGame(games::the_balance()));
    Run("wait-until-active TutorialPanel 20");
    Run("wait 1");
    EXPECT_NE(Shown("GuideText"), "");
    Run("screenshot balance_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active GamePlayPanel 20");
    for (int n = 0; n < 7; ++n) {
        ASSERT_TRUE(StepUntil([&] { return game() && game()->clickBool; }, 10));
        Run("tap " + Choice("", true));
    }
    ASSERT_TRUE(StepUntil([&] { return game()->clickBool; }, 5));
    Run("wait 1");
    auto [l, r] = OnThePans("");
    EXPECT_TRUE(Evaluate(l) && Evaluate(r)) << "expressions keep their order: " << l << " | " << r;
    EXPECT_NE(Shown("LeftButtonText"), "Left");
    Run("screenshot balance_ar_play.png");
    Timer* clock = Component<Timer>("Clock");
    clock->min = 0;
    clock->sec = std::min(clock->sec, 2.0f);
    Run("wait-until-active ScoreBoardPanel 10");
    Run("wait 5");
    Run("screenshot balance_ar_board.png");
    ASSERT_TRUE(StepUntil([&] { return Results(4) == 1; }, 10));
}

}  // namespace
}  // namespace kq
