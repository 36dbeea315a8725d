// Leaves cards' scene stepped headless, with no server: a level's stack sorted to its end and the
// next level's splash, the runs of kinds it deals, lives and the one end of play, four options
// from level 16, the clock ending behind the splash, the tutorial's hand and end, and the start
// panel's demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/memory/leaves_cards/CardMove.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/LeavesCardsManager.h"
#include "games/memory/leaves_cards/LeavesOption.h"
#include "games/memory/leaves_cards/MainMenuLC.h"
#include "games/memory/leaves_cards/Scene.h"
#include "games/memory/leaves_cards/TutorialLC.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

const char* const kKindNames[] = {"Green", "BigRed", "SmallRed", "Yellow"};

class LeavesScene : public testing::SceneTest {
  protected:
    LeavesScene() : SceneTest(games::leaves_cards()) {}
    // Opens the play (tutorial seen) at a stored level and waits for its stack.
    void OpenPlay(int level = 1) {
        PlayerPrefs::SetInt("TutorialLeaves", 1);
        PlayerPrefs::SetInt("curruntLevel_LC", level);
        LoadGame();
        PlayFromStartPanel();
        Step(0.1);  // the load takes effect at the frame's end
        ASSERT_TRUE(StepUntil([&] { return m() && m()->levelsBuilt == 1; }, 10));
    }
    static LeavesCardsManager* m() {
        GameObject* go = GameObject::Find("LeavesCardsManager");
        return go ? go->GetComponent<LeavesCardsManager>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static std::vector<RectTransform*> Stack(const std::string& name) {
        return card_move::Cards(GameObject::Find(name)->transform());
    }
    static LeavesCardType FrontKind(const std::string& stack) {
        const auto cards = Stack(stack);
        EXPECT_FALSE(cards.empty()) << stack;
        return cards.empty() ? LeavesCardType::GreenLeave
                             : card_move::CardOf(cards.back())->leavesCardType;
    }
    // The option button of `kind` (right) or of another kind on show (wrong).
    static std::string OptionFor(LeavesCardType kind, bool right, const std::string& prefix) {
        for (int k = 0; k < 4; ++k) {
            const std::string name = prefix + kKindNames[k];
            if (!Shows(name)) continue;
            if ((LeavesCardType(k) == kind) == right) return name;
        }
        return "";
    }
    // Answers the play's front card and waits until the buttons take the next answer.
    void Answer(bool right) {
        const LeavesCardType kind = FrontKind("Leaves");
        std::string option = OptionFor(kind, right, "LeafOption_");
        if (option.empty()) option = OptionFor(kind, right, "LeafOption4_");
        ASSERT_FALSE(option.empty());
        Press(option);
        Step(right ? 0.3 : 1.05);
    }
    static int LivesShown() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += Shows("LeafLife" + std::to_string(i));
        return n;
    }
};

TEST_F(LeavesScene, ALevelIsSortedToItsEndAndTheNextLevelsSplashOpens) {
    OpenPlay(1);
    EXPECT_TRUE(Shows("LeafOption_Green") && Shows("LeafOption_BigRed"));
    EXPECT_FALSE(Shows("LeafOption4_Green"));
    EXPECT_EQ(m()->timer->min, 0);
    EXPECT_EQ(m()->timer->sec, 30.0f);
    std::vector<RectTransform*> cards = Stack("Leaves");
    ASSERT_EQ(cards.size(), 6u);
    for (size_t i = 0; i < cards.size(); ++i) {
        const RectTransform* c = cards[cards.size() - 1 - i];  // from the front
        const leaves::StackSlot slot = leaves::SlotOf(int(i));
        EXPECT_EQ(c->sizeDelta(), Vector2(slot.size, slot.size)) << i;
        EXPECT_EQ(c->anchoredPosition().y, slot.y) << i;
    }
    // The kinds of the 15 cards as they come to the front.
    std::vector<LeavesCardType> dealt;
    for (int card = 1; card <= 15; ++card) {
        SCOPED_TRACE(card);
        dealt.push_back(FrontKind("Leaves"));
        Answer(true);
        // Cards come back behind until six remain, then the stack shrinks.
        const size_t expected = size_t(std::min(6, 15 - card));
        if (card < 15) {
            ASSERT_EQ(Stack("Leaves").size(), expected);
            // After the move the stack stands on its places again.
            const auto now = Stack("Leaves");
            for (size_t i = 0; i < now.size(); ++i)
                EXPECT_EQ(now[now.size() - 1 - i]->sizeDelta().x, leaves::SlotOf(int(i)).size);
        }
    }
    EXPECT_EQ(scorer()->totalCorrectAnswers, 15);
    // Runs of one kind, alternating, 3 to 5 long (the last may be cut off).
    std::vector<int> runs = {1};
    for (size_t k = 1; k < dealt.size(); ++k) {
        if (dealt[k] == dealt[k - 1])
            ++runs.back();
        else
            runs.push_back(1);
    }
    for (size_t r = 0; r + 1 < runs.size(); ++r) {
        EXPECT_GE(runs[r], 3);
        EXPECT_LE(runs[r], 5);
    }
    EXPECT_TRUE(Shows("LevelLoadingLC")) << "the last card opens the next level's splash";
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_LC"), 2);
    EXPECT_EQ(scorer()->uploadsStarted, 0) << "nothing is sent for a level";
    ASSERT_TRUE(StepUntil([&] { return m()->levelsBuilt == 2; }, 3));
    EXPECT_EQ(Stack("Leaves").size(), 6u);
}

TEST_F(LeavesScene, TheLastCardOpensTheSplashAfterItsMove) {
    // Right: 0.25 s after the tap; wrong: 1 s.
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        OpenPlay(1);
        m()->totalLeaves = 1;
        const LeavesCardType kind = FrontKind("Leaves");
        Press(OptionFor(kind, right, "LeafOption_"));
        const Button* basket = GameObject::Find("LeafOption_Green")->GetComponent<Button>();
        Step(right ? 0.2 : 0.95);
        EXPECT_FALSE(Shows("LevelLoadingLC"));
        EXPECT_FALSE(basket->interactable()) << "the buttons stay locked";
        Step(0.1);
        EXPECT_TRUE(Shows("LevelLoadingLC"));
        EXPECT_TRUE(Stack("Leaves").empty()) << "the splash clears the stack";
        EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_LC"), 2);
    }
}

TEST_F(LeavesScene, LivesCarryOverAndTheFifthWrongAnswerEndsThePlayOnce) {
    OpenPlay(1);
    Answer(false);
    Answer(false);
    EXPECT_EQ(LivesShown(), 3);
    EXPECT_FALSE(Shows("LeafLife4")) << "the icons go from the last";
    // The rest of the level, then two more wrong answers and the last life.
    while (m()->totalLeaves > 0) Answer(true);
    ASSERT_TRUE(StepUntil([&] { return m()->levelsBuilt == 2; }, 3));
    EXPECT_EQ(m()->life, 3);
    EXPECT_EQ(LivesShown(), 3);
    Answer(false);
    Answer(false);
    RectTransform* front = Stack("Leaves").back();
    const Vector2 at = front->anchoredPosition();
    Press(OptionFor(FrontKind("Leaves"), false, "LeafOption_"));
    EXPECT_TRUE(scorer()->playEnded());
    EXPECT_EQ(LivesShown(), 0);
    Step(1.5);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_TRUE(Shows("ScoreBoardPanel"));
    EXPECT_EQ(Stack("Leaves").back(), front) << "the card stays where it is";
    EXPECT_EQ(front->anchoredPosition(), at);
    // Taps after the end are no answers, and the clock's end reports nothing more.
    Press(OptionFor(FrontKind("Leaves"), false, "LeafOption_"));
    m()->timer->min = 0;
    m()->timer->sec = 0.1f;
    Step(1);
    EXPECT_EQ(m()->life, 0);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(LeavesScene, FromLevelSixteenFourBasketsTakeEveryKind) {
    OpenPlay(16);
    for (const char* k : kKindNames) {
        EXPECT_TRUE(Shows(std::string("LeafOption4_") + k)) << k;
        // Each kind's picture sits on its basket.
        GameObject* badge = GameObject::Find(std::string("LeafBadge_") + k);
        ASSERT_TRUE(badge && badge->activeInHierarchy()) << k;
        const auto* basket = static_cast<RectTransform*>(
            GameObject::Find(std::string("LeafOption4_") + k)->transform());
        EXPECT_NEAR(static_cast<RectTransform*>(badge->transform())->anchoredPosition().x,
                    basket->anchoredPosition().x, 0.01f)
            << k;
    }
    EXPECT_FALSE(Shows("LeafOption_Green"));
    EXPECT_EQ(m()->totalLeaves, 70);
    EXPECT_EQ(m()->timer->min, 1);
    EXPECT_EQ(m()->timer->sec, 30.0f);
    bool kinds[4] = {};
    for (int card = 0; card < 40; ++card) {
        kinds[int(FrontKind("Leaves"))] = true;
        Answer(true);
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(kinds[k]) << kKindNames[k];
    EXPECT_EQ(scorer()->totalCorrectAnswers, 40);
}

TEST_F(LeavesScene, TheClockRunningOutBehindTheSplashEndsThePlay) {
    PlayerPrefs::SetInt("TutorialLeaves", 1);
    LoadGame();
    PlayFromStartPanel();
    ASSERT_TRUE(StepUntil([&] { return Shows("LevelLoadingLC"); }, 10));
    m()->timer->min = 0;
    m()->timer->sec = 0.5f;
    Step(3);
    EXPECT_TRUE(scorer()->playEnded());
    EXPECT_EQ(m()->levelsBuilt, 0) << "no level starts after the end";
    EXPECT_TRUE(Stack("Leaves").empty());
    EXPECT_EQ(scorer()->uploadsStarted, 1);
}

TEST_F(LeavesScene, TheTutorialsHandShowsTheWayForFiveAnswersThenItsEndPanel) {
    PlayerPrefs::SetInt("TutorialLeaves", 0);
    LoadGame();
    PlayFromStartPanel();
    ASSERT_TRUE(StepUntil([&] { return Shows("TutorialHand"); }, 10));
    Step(0.5);
    EXPECT_EQ(GameObject::Find("GuideText")->GetComponent<Text>()->text(),
              "Drag the leaf in its appropriate place.");
    // The hand pulses on real time: it goes on while the game's time stands still.
    Transform* hand = GameObject::Find("TutorialHand")->transform();
    Time::timeScale = 0;
    const float before = hand->localScale().x;
    Step(0.25);
    EXPECT_NE(hand->localScale().x, before);
    Time::timeScale = 1;
    const std::string prefix = "TutorialLeafOption_";
    for (int answer = 0; answer < 5; ++answer) {
        SCOPED_TRACE(answer);
        const LeavesCardType kind = FrontKind("TutorialLeaves");
        ASSERT_TRUE(Shows("TutorialHand"));
        // The hand is under the right basket for the small red leaf, else under the left one.
        const float handX = GameObject::Find("TutorialHand")->transform()->position().x;
        const float right = GameObject::Find(prefix + "SmallRed")->transform()->position().x;
        const float left = GameObject::Find(prefix + "Green")->transform()->position().x;
        EXPECT_EQ(handX > (left + right) / 2, kind == LeavesCardType::SmallRedLeave);
        const bool correct = answer != 2;  // a wrong answer uses up its card too
        Press(OptionFor(kind, correct, prefix));
        EXPECT_FALSE(Shows("TutorialHand"));
        EXPECT_EQ(GameObject::Find("GuideText")->GetComponent<Text>()->text(),
                  correct ? "Well done" : "You made a bad choice!");
        if (answer < 4) Step(correct ? 0.3 : 1.05);
    }
    TutorialLC* t = GameObject::Find("TutorialLC")->GetComponent<TutorialLC>();
    Step(0.2);
    EXPECT_EQ(t->endPanelsOpened, 0) << "the end waits for the last move";
    Step(0.1);
    EXPECT_EQ(t->endPanelsOpened, 1);
    EXPECT_TRUE(Shows("TutorialEndPanel"));
    EXPECT_TRUE(Stack("TutorialLeaves").empty());
    EXPECT_FALSE(Shows("TutorialHand")) << "no card, no hand";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
}

TEST_F(LeavesScene, TheDemoPressesInItsOrderAndItsCardsCycle) {
    PlayerPrefs::SetInt("TutorialLeaves", 1);
    PlayerPrefs::SetInt("curruntLevel_LC", 1);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    Step(1.0 / 60);
    auto* demo = GameObject::Find("LeavesDemo")->GetComponent<MainMenuLC>();
    std::vector<LeavesCardType> fronts;
    const int correctBefore = scorer()->totalCorrectAnswers;
    for (int press = 0; press < 12; ++press) {
        fronts.push_back(FrontKind("DemoLeaves"));
        ASSERT_TRUE(StepUntil([&] { return demo->presses == press + 1; }, 1.5));
        Step(1.0);
        // Between presses the six cards stand on the demo's places.
        const auto cards = Stack("DemoLeaves");
        ASSERT_EQ(cards.size(), 6u);
        for (size_t i = 0; i < cards.size(); ++i)
            EXPECT_NEAR(cards[cards.size() - 1 - i]->sizeDelta().x,
                        leaves::SlotOf(int(i), 400, 40).size, 0.01f);
    }
    // The cards keep their leaves: the fronts repeat every six presses.
    for (size_t k = 6; k < fronts.size(); ++k) EXPECT_EQ(fronts[k], fronts[k - 6]) << k;
    // Left (green) or right (big red) in the order 0 1 1 0 1, against the cycle of six cards.
    int right = 0;
    for (size_t k = 0; k < fronts.size(); ++k) {
        const bool left = demo->indexSeq[k % demo->indexSeq.size()] == 0;
        right += (fronts[k] == LeavesCardType::GreenLeave) == left;
    }
    EXPECT_EQ(demo->rightPresses, right);
    EXPECT_GT(demo->presses, demo->rightPresses) << "the order holds wrong presses too";
    EXPECT_EQ(scorer()->totalCorrectAnswers, correctBefore) << "the demo scores nothing";
}

}  // namespace
}  // namespace kq
