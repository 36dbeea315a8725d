// Leaves cards against the real local service: the tutorial by its hand to its status on the
// service; a first level sorted (the next level's splash, nothing sent) and five wrong taps ending
// the play with one row; Arabic, with the four baskets of the later levels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/leaves_cards/CardMove.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

// The index is the card kind: Basket compares it with the number FrontKind takes from
// leavesCardType, so the order must follow that type. The texts are also the endings of the basket
// objects' names.
const char* const kKindNames[] = {"Green", "BigRed", "SmallRed", "Yellow"};

class LeavesPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // A missing object counts as not shown, as does one that is inactive through a parent.
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // The kind on the front card of a stack, as a player sees it.
    static int FrontKind(const std::string& stack) {
        // Gives -1 when the stack or its front card is missing, a value that matches no basket.
        GameObject* go = GameObject::Find(stack);
        LeavesCard* card = go ? card_move::CardOf(card_move::Front(go->transform())) : nullptr;
        return card ? int(card->leavesCardType) : -1;
    }
    // The play's basket of the front card's kind (right) or of another kind on show (wrong).
    static std::string Basket(bool right) {
        // Goes through both sets of baskets and skips the hidden ones, so one helper serves the
        // early and the later levels. For a Green card with Green and SmallRed on show, right
        // gives Green and wrong gives SmallRed. With no front card, right finds nothing and the
        // result is empty.
        const int kind = FrontKind("Leaves");
        for (const char* prefix : {"LeafOption_", "LeafOption4_"})
            for (int k = 0; k < 4; ++k)
                if (Shows(prefix + std::string(kKindNames[k])) && (k == kind) == right)
                    return prefix + std::string(kKindNames[k]);
        return "";
    }
    // Taps the basket for the front card and waits for the buttons to come back.
    void Sort(bool right, const std::string& shot = "") {
        // Chosen anew for each tap, since the front card changes from one to the next. An empty
        // name stops here, before a tap on nothing.
        const std::string basket = Basket(right);
        ASSERT_FALSE(basket.empty());
        Run("tap " + basket);
        // The short wait catches the card on its way. It comes on top of the full wait below.
        if (!shot.empty()) {
            Run("wait 0.12");
            Run("screenshot " + shot);
        }
        // A wrong tap holds the buttons back longer than a right one. Tapping sooner could lose
        // the next answer and upset the counts the tests expect.
        Run(right ? "wait 0.3" : "wait 1.05");
    }
    // The tutorial's basket the hand is under.
    static std::string HandBasket() {
        // Compares horizontal distances only and picks the nearer basket. The hand and both
        // baskets must exist, so callers first wait for the hand to be active.
        const float hand = GameObject::Find("TutorialHand")->transform()->position().x;
        const float left = GameObject::Find("TutorialLeafOption_Green")->transform()->position().x;
        const float right =
            GameObject::Find("TutorialLeafOption_SmallRed")->transform()->position().x;
        return std::abs(hand - left) < std::abs(hand - right) ? "TutorialLeafOption_Green"
                                                              : "TutorialLeafOption_SmallRed";
    }
};

TEST_F(LeavesPlay, TheTutorialFollowsItsHandToTheEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::leaves_cards()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait-until-active TutorialHand 5");
    Run("wait 0.5");
    Run("screenshot leaves_en_tutorial.png");
    for (int card = 0; card < 5; ++card) {
        // Checked before each card, because HandBasket reads the hand's position.
        Run("expect-active TutorialHand");
        Run("tap " + HandBasket());
        if (card == 0) Run("expect-text GuideText \"Well done\"");
        Run("wait 0.3");
    }
    Run("wait-until-active TutorialEndPanel 5");
    Run("screenshot leaves_en_tutorial_end.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(24) == 1; }, 10));
    EXPECT_EQ(Results(24), 0) << "the tutorial reports no result";
}

TEST_F(LeavesPlay, AFirstLevelSendsNothingAndTheFifthWrongTapEndsThePlayWithOneRow) {
    Language(false);
    PlayerPrefs::SetInt("TutorialLeaves", 1);
    ASSERT_TRUE(OpenGame(games::leaves_cards()));
    PlayFromStartPanel();
    Run("wait-until-active LevelLoadingLC 20");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("screenshot leaves_en_splash.png");
    Run("wait 2.2");
    Run("screenshot leaves_en_play.png");
    // Fifteen right cards complete level 1. The second one is pictured in flight.
    for (int card = 1; card <= 15; ++card) Sort(true, card == 2 ? "leaves_en_flight.png" : "");
    Run("wait-until-active LevelLoadingLC 5");
    Run("expect-text LevelNumText \"Level 2\"");
    // The stored level has already moved on while the splash of level 2 is showing.
    EXPECT_EQ(PlayerPrefs::GetInt("curruntLevel_LC", 0), 2);
    EXPECT_EQ(Results(24), 0) << "nothing is sent for a level";
    // Lets the splash pass, so that the first wrong tap lands on a basket of level 2.
    Run("wait 2.2");
    for (int k = 0; k < 5; ++k) Sort(false, k == 0 ? "leaves_en_wrong.png" : "");
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(24) == 1; }, 10));
    Run("wait 3");
    Run("screenshot leaves_en_board.png");
    EXPECT_EQ(Results(24), 1);
    // The count covers the whole play: 15 from level 1 and none from level 2, where each tap was
    // wrong.
    EXPECT_EQ(LastResult(24, "custom"), 15);
    EXPECT_EQ(LastScore(24), KivoScoringSystem::instance()->gamePlayScore);
}

TEST_F(LeavesPlay, ArabicTutorialAndTheFourBasketsOfALaterLevel) {
    Language(true);
    // Stored before the game opens, so the play starts at a level with four baskets. The tutorial
    // is not marked as seen, so it still comes first and has to be skipped.
    PlayerPrefs::SetInt("curruntLevel_LC", 16);
    ASSERT_TRUE(OpenGame(games::leaves_cards()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialHand 15");
    Run("wait 0.5");
    Run("expect-text GuideText \"Drag the leaf in its appropriate place.\"");
    Run("screenshot leaves_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active LevelLoadingLC 20");
    Run("wait 0.5");
    Run("screenshot leaves_ar_splash.png");
    Run("wait 1.8");
    for (const char* k : kKindNames) Run(std::string("expect-active LeafOption4_") + k);
    // The two-basket names are not on show here, so Basket goes on to the LeafOption4_ ones.
    for (int card = 0; card < 3; ++card) Sort(true);
    Run("screenshot leaves_ar_play.png");
    // Just the three sorted cards count; the skipped tutorial adds nothing.
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
}

}  // namespace
}  // namespace kq
