// What's my bill on the real local service, stepped headless: a player who reads the prices on
// the counter, adds them up and taps the option showing the total. The multiplier, the shrinking
// time per answer and the rising row follow the right answers; a decoy and a time-out count as
// wrong; the clock's end reports one result with the board's points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/numbers/whats_my_bill/Scene.h"
#include "games/numbers/whats_my_bill/TutorialWhatsMyBill.h"
#include "games/numbers/whats_my_bill/WhatsMyBill.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

// "12.25" -> 1225, read digit by digit (independent of the game's own reader).
int Cents(const std::string& s) {
    int whole = 0, cents = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] != '.'; ++i) whole = whole * 10 + (s[i] - '0');
    EXPECT_EQ(s.size(), i + 3) << "two decimals: " << s;
    for (++i; i < s.size(); ++i) cents = cents * 10 + (s[i] - '0');
    return whole * 100 + cents;
}

class BillScene : public testing::GameTest {
  protected:
    WhatsMyBill* game() const {
        GameObject* go = GameObject::Find("WhatsMyBill");
        return go ? go->GetComponent<WhatsMyBill>() : nullptr;
    }
    KivoScoringSystem* scorer() const { return KivoScoringSystem::instance(); }
    void Open() {
        PlayerPrefs::SetInt("TutorialBill", 1);
        ASSERT_TRUE(OpenGame(games::whats_my_bill()));
        Run("wait-until-active GamePlayPanel 20");
    }
    // Waits until a bill awaits its answer.
    void WaitForBill() {
        ASSERT_TRUE(StepUntil([&] { return game() && game()->answerBool; }, 10));
    }
    // Waits until option k has popped up far enough to take a tap at its centre.
    void WaitForOption(int k) {
        ASSERT_TRUE(StepUntil(
            [&] {
                GameObject* o = GameObject::Find("Option" + std::to_string(k));
                return o && o->transform()->localScale().x > 0.5f;
            },
            3));
    }
    struct Counter {
        std::vector<int> prices;  // cents of the items shown
        int total = 0;
        std::vector<int> options;
    };
    Counter Read() const {
        Counter c;
        for (int i = 0; i < 4; ++i) {
            GameObject* item = GameObject::Find("Item" + std::to_string(i));
            if (!item) continue;
            const std::string price = Shown("Item" + std::to_string(i) + "Price");
            c.prices.push_back(Cents(price));
            c.total += c.prices.back();
        }
        for (int k = 0; k < 3; ++k)
            c.options.push_back(Cents(Shown("Option" + std::to_string(k) + "Text")));
        return c;
    }
    int OptionShowing(int cents, bool equal) const {
        Counter c = Read();
        for (int k = 0; k < 3; ++k)
            if ((c.options[size_t(k)] == cents) == equal) return k;
        return -1;
    }
    void Answer(bool right) {
        WaitForBill();
        const int k = OptionShowing(Read().total, right);
        ASSERT_GE(k, 0);
        WaitForOption(k);
        Run("tap Option" + std::to_string(k));
    }
};

TEST_F(BillScene, RightTotalsRaiseMultiplierRowAndPaceThenTheClockReportsOnce) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    Open();
    WaitForBill();
    Run("screenshot bill_en_play.png");
    {
        Counter c = Read();
        ASSERT_EQ(c.prices.size(), 2u) << "row 1 puts two items on the counter";
        for (int p : c.prices) {
            EXPECT_GE(p, 210);
            EXPECT_LE(p, 690);
        }
        for (int o : c.options) {
            EXPECT_GE(o, c.total);
            EXPECT_LE(o, c.total + 590);
        }
    }
    for (int n = 1; n <= 35; ++n) {
        SCOPED_TRACE(n);
        Answer(true);
        EXPECT_EQ(scorer()->totalCorrectAnswers, n);
        if (n == 4) Run("expect-text MultiplierText \"x2\"");
        if (n == 28) Run("expect-text MultiplierText \"x10\"");
        if (n == 3) {
            // Three right answers in a row complete a level: the next bills come from row 2.
            EXPECT_EQ(scorer()->level, 2);
            WaitForBill();
            Counter c = Read();
            EXPECT_EQ(c.prices.size(), 3u);
            for (int p : c.prices) {
                EXPECT_GE(p, 510);
                EXPECT_LE(p, 990);
            }
        }
    }
    EXPECT_FLOAT_EQ(game()->levelCurrentTime, 0.1999984f);
    EXPECT_EQ(game()->levelCurrentTime,
              bill::AllowanceAfterRightAnswer(game()->levelCurrentTime, 99))
        << "no further reduction";
    EXPECT_EQ(scorer()->level, 10);
    EXPECT_EQ(game()->currentGameLevel, 10);
    Run("screenshot bill_en_play_row10.png");

    // A decoy: the multiplier drops one step, the bar turns red.
    const int multiplier = scorer()->scoreMulitplier;
    Answer(false);
    EXPECT_EQ(scorer()->scoreMulitplier, multiplier - 1);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 35);

    // The clock's end (its last seconds): one board, one result with its points.
    ExpectOneResultAtTheClockEnd(10, "bill_en_board.png");
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(BillScene, TapsOutsideTheWaitAreIgnoredAndATimeOutCountsAsWrong) {
    Open();
    Answer(true);
    // The turn end and the next deal take no answer.
    for (int k = 0; k < 3; ++k) Run("tap Option" + std::to_string(k));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(scorer()->levelDependentIndex, 1) << "no wrong answer was counted";
    // Nobody answers: the 5 s allowance runs out, a wrong answer without the red bar.
    WaitForBill();
    const int steps = bill::StepsUntilTimeout(game()->localTimer);
    // 60 frames a second against 50 steps: a little before the last step.
    Run("frames " + std::to_string(steps * 6 / 5 - 12));
    EXPECT_TRUE(game()->answerBool);
    ASSERT_TRUE(StepUntil([&] { return !game()->answerBool; }, 3));
    EXPECT_EQ(scorer()->levelDependentIndex, 0) << "the streak is reset";
    EXPECT_NE(GameObject::Find("TimerBar")->GetComponent<Image>()->color, game()->red);
    EXPECT_EQ(game()->levelCurrentTime, bill::kStartAllowance) << "a time-out keeps the pace";
}

TEST_F(BillScene, TutorialFramesTheFirstTotalAndEndsAfterTwoRightAnswers) {
    GlobalScript::SetLanguageInd(1);
    GlobalScript::SetLanguageDir("ltr");
    ASSERT_TRUE(OpenGame(games::whats_my_bill()));
    Run("wait-until-active TutorialPanel 20");
    auto* tutorial = GameObject::Find("TutorialWhatsMyBill")->GetComponent<TutorialWhatsMyBill>();
    ASSERT_TRUE(
        StepUntil([&] { return tutorial->answerBool && GameObject::Find("TutorialFrame"); }, 10));
    Run("expect-active TutorialPlusSign");
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        const int p = Cents(Shown("TutorialItem" + std::to_string(i) + "Price"));
        EXPECT_GE(p, 110);
        EXPECT_LE(p, 190);
        total += p;
    }
    EXPECT_FALSE(GameObject::Find("TutorialItem2"));
    // The frame stands on the option that shows the total.
    const Vector3 frame = GameObject::Find("TutorialFrame")->transform()->position();
    int framed = -1;
    for (int k = 0; k < 3; ++k) {
        const Vector3 at =
            GameObject::Find("TutorialOption" + std::to_string(k))->transform()->position();
        if (std::abs(at.x - frame.x) < 0.5f && std::abs(at.y - frame.y) < 0.5f) framed = k;
    }
    ASSERT_GE(framed, 0);
    EXPECT_EQ(Cents(Shown("TutorialOption" + std::to_string(framed) + "Text")), total);
    Run("screenshot bill_en_tutorial.png");
    // The frame takes no tap: the option under it does.
    ASSERT_TRUE(StepUntil(
        [&] {
            return GameObject::Find("TutorialOption" + std::to_string(framed))
                       ->transform()
                       ->localScale()
                       .x > 0.5f;
        },
        3));
    Run("tap TutorialFrame");
    EXPECT_EQ(scorer()->tutorialGuideIndex, 1);
    EXPECT_NE(Shown("GuideText"), "");
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial earns no points";

    // The second bill: whole part 3, no frame.
    ASSERT_TRUE(StepUntil([&] { return tutorial->answerBool; }, 10));
    EXPECT_FALSE(GameObject::Find("TutorialFrame"));
    total = 0;
    for (int i = 0; i < 2; ++i) {
        const int p = Cents(Shown("TutorialItem" + std::to_string(i) + "Price"));
        EXPECT_GE(p, 310);
        EXPECT_LE(p, 390);
        total += p;
    }
    int right = -1;
    for (int k = 0; k < 3; ++k)
        if (Cents(Shown("TutorialOption" + std::to_string(k) + "Text")) == total) right = k;
    ASSERT_GE(right, 0);
    ASSERT_TRUE(StepUntil(
        [&] {
            return GameObject::Find("TutorialOption" + std::to_string(right))
                       ->transform()
                       ->localScale()
                       .x > 0.5f;
        },
        3));
    Run("tap TutorialOption" + std::to_string(right));
    Run("wait-until-active TutorialEndPanel 10");
    EXPECT_TRUE(tutorial->endShown);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    Run("screenshot bill_en_tutorial_end.png");
}

// Any object of the scene by name, woken or not.
GameObject* FindAnywhere(const std::string& name) {
    std::function<GameObject*(Transform*)> walk = [&](Transform* t) -> GameObject* {
        if (t->gameObject()->name == name) return t->gameObject();
        for (Transform* c : t->children())
            if (GameObject* found = walk(c)) return found;
        return nullptr;
    };
    for (GameObject* root : Engine::roots())
        if (GameObject* found = walk(root->transform())) return found;
    return nullptr;
}

// A broken install without the item pictures: the error is logged, the bills are still dealt and
// answered (the pictures' places stay empty).
TEST_F(BillScene, AMissingPictureFolderIsLoggedAndThePlayGoesOn) {
    PlayerPrefs::SetInt("TutorialBill", 1);
    ASSERT_TRUE(OpenGame(games::whats_my_bill()));
    GameObject* object = FindAnywhere("WhatsMyBill");
    ASSERT_NE(object, nullptr);
    WhatsMyBill* bill = object->GetComponent<WhatsMyBill>();
    ASSERT_FALSE(bill->awoken()) << "the play wakes with its panel";
    bill->itemFolder = "whats_my_bill/no_such_folder";
    std::vector<std::string> errors;
    const int listener = Debug::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Run("wait-until-active GamePlayPanel 20");
    Answer(true);
    Debug::RemoveListener(listener);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("no_such_folder"), std::string::npos) << errors.front();
    EXPECT_EQ(GameObject::Find("Item0")->GetComponent<Image>()->sprite, nullptr);
}

TEST_F(BillScene, ArabicCounterKeepsAmountsLeftToRight) {
    GlobalScript::SetLanguageInd(2);
    GlobalScript::SetLanguageDir("rtl");
    // The tutorial first: its guide wrapped right to left, then skipped.
    ASSERT_TRUE(OpenGame(games::whats_my_bill()));
    Run("wait-until-active TutorialFrame 20");
    Run("wait 1");
    EXPECT_NE(Shown("GuideText"), "");
    Run("screenshot bill_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active GamePlayPanel 20");
    WaitForBill();
    Answer(true);
    WaitForBill();
    const Counter c = Read();  // prices read as "12.25", never mirrored
    EXPECT_GE(c.total, 420);
    Run("screenshot bill_ar_play.png");
    EXPECT_NE(Shown("GameTitle"), "");
    EXPECT_NE(Shown("NextCustomerText"), "Next customer");
    Timer* clock = GameObject::Find("Clock")->GetComponent<Timer>();
    clock->min = 0;
    clock->sec = std::min(clock->sec, 2.0f);
    Run("wait-until-active ScoreBoardPanel 10");
    Run("wait 5");
    Run("screenshot bill_ar_board.png");
    ASSERT_TRUE(StepUntil([&] { return Results(10) == 1; }, 10));
}

}  // namespace
}  // namespace kq
