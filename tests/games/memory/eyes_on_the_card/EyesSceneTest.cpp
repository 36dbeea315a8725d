// Eyes on the card's scene with no server: deals answered right and wrong, the colour questions
// between 20 and 29 right answers with the question's animation at each change, the previous card
// shown after a wrong answer, the tutorial's highlight and end, the start panel's cards.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/eyes_on_the_card/CardMainMenuAnim.h"
#include "games/memory/eyes_on_the_card/EyesOnTheCard.h"
#include "games/memory/eyes_on_the_card/EyesRules.h"
#include "games/memory/eyes_on_the_card/Scene.h"
#include "games/memory/eyes_on_the_card/TutorialEyesOnTheCard.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class EyesScene : public testing::SceneTest {
  protected:
    EyesScene() : SceneTest(games::eyes_on_the_card()) {}
    void OpenPlay() {
        PlayerPrefs::SetInt("TutorialEyes", 1);
        LoadGame();
        PlayFromStartPanel();
        ASSERT_TRUE(StepUntil([&] { return game() && game()->deals == 1; }, 10));
    }
    static EyesOnTheCard* game() {
        GameObject* go = GameObject::Find("EyesOnTheCard");
        return go ? go->GetComponent<EyesOnTheCard>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // Whether Yes is right for the card on show (as a player compares it with the one before).
    static bool YesIsRight() {
        EyesOnTheCard* g = game();
        return eyes::Matches(eyes::Question(g->questionTypeIndex), g->currentCardIndex,
                             g->previousCardIndex);
    }
    // Answers the card on show right or wrong and waits for the next deal.
    void Answer(bool right) {
        const int deals = game()->deals;
        Press((YesIsRight() == right) ? "YesButton" : "NoButton");
        ASSERT_TRUE(StepUntil([&] { return game()->deals > deals; }, 5));
    }
};

TEST_F(EyesScene, ColourQuestionsComeAtTwentyAndGoAtThirtyWithTheQuestionsAnimation) {
    OpenPlay();
    EXPECT_EQ(game()->textAnimPlays, 0) << "not at the first question";
    EXPECT_TRUE(GameObject::Find("MatchCard"));
    for (int k = 0; k < 19; ++k) Answer(true);
    EXPECT_EQ(game()->questionTypeIndex, 0);
    Answer(true);  // the 20th: the next card is asked about its colour
    EXPECT_EQ(scorer()->totalCorrectAnswers, 20);
    EXPECT_EQ(game()->questionTypeIndex, 1);
    EXPECT_TRUE(GameObject::Find("MatchColor"));
    EXPECT_FALSE(GameObject::Find("MatchCard"));
    EXPECT_EQ(game()->textAnimPlays, 1);
    for (int k = 0; k < 10; ++k) Answer(true);
    EXPECT_EQ(game()->questionTypeIndex, 0);
    EXPECT_EQ(game()->textAnimPlays, 2);
}

TEST_F(EyesScene, AWrongAnswerShowsThePreviousCardForAMomentThenDealsAtOnce) {
    OpenPlay();
    const SpritePtr previous = game()->previousSprite;
    const int deals = game()->deals;
    Press(YesIsRight() ? "NoButton" : "YesButton");
    Step(0.05);
    GameObject* back = GameObject::Find("BackFlipCard");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetComponent<Image>()->sprite, previous);
    EXPECT_EQ(GameObject::Find("CardDeck")->GetComponent<Image>()->sprite, game()->hallowSprite);
    // A second press while the answer is judged is not an answer.
    Press("YesButton");
    Step(0.7);  // the wrong answer counts 0.65 s after the press
    Step(0.35);
    EXPECT_TRUE(GameObject::Find("BackFlipCard")) << "still shown at 1.1 s";
    ASSERT_TRUE(StepUntil([&] { return game()->deals > deals; }, 1));
    EXPECT_FALSE(GameObject::Find("BackFlipCard"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

TEST_F(EyesScene, TheTutorialPointsAtTheRightButtonTwiceAndEndsAfterFourRightAnswers) {
    PlayerPrefs::SetInt("TutorialEyes", 0);
    LoadGame();
    PlayFromStartPanel();
    TutorialEyesOnTheCard* t = nullptr;
    auto dealt = [&](int n) {
        return StepUntil(
            [&] {
                GameObject* go = GameObject::Find("TutorialEyesOnTheCard");
                t = go ? go->GetComponent<TutorialEyesOnTheCard>() : nullptr;
                return t && t->deals == n;
            },
            5);
    };
    auto answer = [&](bool right) {
        const bool same = t->AnswerCheck() == 1;
        Press((same == right) ? "TutorialYesButton" : "TutorialNoButton");
    };
    ASSERT_TRUE(dealt(1));
    EXPECT_EQ(t->highlighted, 1);
    answer(false);  // a wrong answer keeps the help on
    ASSERT_TRUE(dealt(2));
    EXPECT_EQ(t->highlighted, 2);
    answer(true);
    ASSERT_TRUE(dealt(3));
    answer(true);
    ASSERT_TRUE(dealt(4));
    EXPECT_EQ(t->highlighted, 3) << "no help after the second right answer";
    answer(true);
    ASSERT_TRUE(dealt(5));
    answer(true);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
    ASSERT_TRUE(StepUntil(
        [] {
            GameObject* end = GameObject::Find("TutorialEndPanel");
            return end && end->activeInHierarchy();
        },
        5));
}

TEST_F(EyesScene, StartPanelCardsFlipOneAfterAnotherNeverTwiceInARow) {
    PlayerPrefs::SetInt("TutorialEyes", 1);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    GameObject* start = GameObject::Find("MainMenu");
    Step(0.05);
    GameObject* holder = GameObject::Find("CardMainMenuAnim");
    ASSERT_TRUE(holder);
    auto* anim = holder->GetComponent<CardMainMenuAnim>();
    ASSERT_FALSE(anim->flipped.empty());
    EXPECT_EQ(anim->flipped[0], 0);
    Step(4);
    ASSERT_GE(anim->flipped.size(), 5u);
    EXPECT_NE(anim->flipped[1], 0);
    for (size_t i = 1; i < anim->flipped.size(); ++i)
        EXPECT_NE(anim->flipped[i], anim->flipped[i - 1]) << i;
    // Hidden, the loop ends after its next sound; shown again, it does not start over.
    start->SetActive(false);
    Step(1);
    const size_t flips = anim->flipped.size();
    start->SetActive(true);
    Step(2);
    EXPECT_EQ(anim->flipped.size(), flips);
}

}  // namespace
}  // namespace kq
