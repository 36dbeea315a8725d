// Choose once's scene stepped headless, with no server: elements per attempt, repeats costing the
// meal's lives, the three meals and the one end of play, taps while frozen, the counter where the
// clock would be, and the tutorial's two attempts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/choose_once/ChooseOnceManager.h"
#include "games/memory/choose_once/ElementHandlerCO.h"
#include "games/memory/choose_once/Scene.h"
#include "games/memory/choose_once/TutorialCO.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// Plays the game through its real buttons and reads the results back from the manager, the scorer
// and the objects found by name. A test calls Open first, which sets the tutorial flag before
// loading and steps to the first attempt. Choose then picks an element by comparing those on show
// with those already chosen, presses it and steps past the pause that follows. The steps are timed
// against the scene's own delays, so a change to a delay there means changing the waits here.
class ChooseOnceScene : public testing::SceneTest {
  protected:
    ChooseOnceScene() : SceneTest(games::choose_once()) {}
    void Open(bool tutorialSeen) {
        PlayerPrefs::SetInt("TutorialChooseOnce", tutorialSeen ? 1 : 0);
        LoadGame();
        if (tutorialSeen) {
            Step(3.3);  // the count-down
            ASSERT_TRUE(GameObject::Find("LevelLoadingCO")) << "the meal splash shows first";
            Step(2.1);
        } else {
            Step(0.5);
        }
    }
    ChooseOnceManager* m() { return ChooseOnceManager::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // An element on show chosen before (`repeat`) or not, from `onShow` against `chosen`.
    static ElementHandlerCO* Pick(const std::vector<Ref<Transform>>& onShow,
                                  const std::vector<std::string>& chosen, bool repeat) {
        // Takes the first element whose state fits. With nothing chosen yet a repeat can't be
        // found and the result is null, so a test makes a right choice before it asks for a
        // repeat.
        for (const auto& e : onShow) {
            auto* h = e->gameObject()->GetComponent<ElementHandlerCO>();
            const bool was = std::find(chosen.begin(), chosen.end(), h->code) != chosen.end();
            if (was == repeat) return h;
        }
        return nullptr;
    }
    // The default wait is just over the 2 s between a choice and what follows it, so on return the
    // next attempt, the next meal's splash or the end of play has come.
    void Choose(bool repeat, double wait = 2.05) {
        ElementHandlerCO* h = Pick(m()->elementsUsed, m()->meal.selectedElements, repeat);
        ASSERT_NE(h, nullptr);
        h->gameObject()->GetComponent<Button>()->Press();
        Step(wait);
    }
    static int LivesShown() {
        int n = 0;
        // Five is the most lives a meal has (the first), so the names run from MealLife0 to
        // MealLife4.
        for (int i = 0; i < 5; ++i)
            if (GameObject::Find("MealLife" + std::to_string(i))) ++n;
        return n;
    }
};

TEST_F(ChooseOnceScene, EveryAttemptAddsAnElementUntilTheSetIsChosenThenTheNextMeal) {
    Open(true);
    ASSERT_EQ(m()->gameStateCO, GameStateCO::Real);
    EXPECT_TRUE(GameObject::Find("TimeCaption")) << "the caption stays without a clock";
    EXPECT_EQ(GameObject::Find("TimeText")->GetComponent<Text>()->text(), "00");
    std::vector<size_t> shown;
    for (int k = 0; k < 8; ++k) {
        shown.push_back(m()->elementsUsed.size());
        // Searching back from position 0 can match only at the very start, so a result of 0 means
        // the code begins with "pink-".
        for (const auto& e : m()->elementsUsed)
            EXPECT_EQ(e->gameObject()->GetComponent<ElementHandlerCO>()->code.rfind("pink-", 0),
                      0u);
        // The eighth choice completes the set. Waiting only 1.9 s stops short of the 2 s pause, so
        // the meal can still be seen as 1; the 0.2 s step below then crosses it.
        Choose(false, k == 7 ? 1.9 : 2.05);
        if (k == 0) {
            EXPECT_EQ(GameObject::Find("TimeText")->GetComponent<Text>()->text(), "01");
        }
    }
    EXPECT_EQ(shown, (std::vector<size_t>{2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(m()->curruntMeal, 1) << "the meal ends 2 s after the last choice";
    Step(0.2);
    EXPECT_EQ(m()->curruntMeal, 2);
    EXPECT_TRUE(GameObject::Find("LevelLoadingCO"));
    Step(2.1);
    EXPECT_EQ(m()->elementsUsed.size(), 2u);
    // The counter belongs to the meal and starts again at 00, while the scorer's total of 8
    // carries on through the play.
    EXPECT_EQ(GameObject::Find("TimeText")->GetComponent<Text>()->text(), "00");
    EXPECT_EQ(LivesShown(), 4);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 8);
    EXPECT_FALSE(scorer()->playEnded());
}

TEST_F(ChooseOnceScene, ARepeatCostsALifeKeepsTheCounterAndStillAddsAnElement) {
    Open(true);
    Choose(false);
    Choose(true);
    EXPECT_EQ(LivesShown(), 4);
    EXPECT_EQ(m()->correctCounter(), 1);
    EXPECT_EQ(GameObject::Find("TimeText")->GetComponent<Text>()->text(), "01");
    // The opening 2, one more after the right choice and one more after the repeat.
    EXPECT_EQ(m()->elementsUsed.size(), 4u);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
}

TEST_F(ChooseOnceScene, LivesEndEachMealAndTheThirdMealsEndEndsThePlayOnce) {
    Open(true);
    const int lives[3] = {5, 4, 3};
    for (int meal = 1; meal <= 3; ++meal) {
        SCOPED_TRACE(meal);
        ASSERT_EQ(m()->curruntMeal, meal);
        EXPECT_EQ(LivesShown(), lives[meal - 1]);
        // One right choice gives the repeats below something to repeat. Meal 1 then takes 5 of
        // them, meal 2 takes 4 and meal 3 takes 3.
        Choose(false);
        for (int w = 0; w < lives[meal - 1]; ++w) Choose(true);
        if (meal < 3) {
            EXPECT_EQ(m()->curruntMeal, meal + 1);
            Step(2.1);  // the splash
        }
    }
    ASSERT_TRUE(scorer()->playEnded());
    Step(1.0);  // the board opens after its delay
    EXPECT_EQ(scorer()->boardsOpened, 1);
    // One right choice in each of the three meals; the 5 + 4 + 3 = 12 repeats add nothing.
    EXPECT_EQ(scorer()->totalCorrectAnswers, 3);
    const int attempts = m()->attemptsLaidOut;
    Step(3);
    // No further attempt may be laid out behind the open board.
    EXPECT_EQ(m()->attemptsLaidOut, attempts);
}

TEST_F(ChooseOnceScene, TapsAreIgnoredWhileTheSceneIsFrozen) {
    Open(true);
    Time::timeScale = 0.01f;
    // With an empty list of chosen codes every element counts as new, so this is simply the first
    // one on show.
    ElementHandlerCO* h = Pick(m()->elementsUsed, {}, false);
    h->SelectElement();
    // Normal speed has to return before the step. At 0.01 the 2.1 s would pass as about 0.02 s of
    // scaled time, and a tap wrongly accepted would have no time to show its effect.
    Time::timeScale = 1.0f;
    Step(2.1);
    EXPECT_EQ(m()->correctCounter(), 0);
    EXPECT_EQ(m()->attemptsLaidOut, 1);
}

TEST_F(ChooseOnceScene, TheTutorialShowsTwoAttemptsAndEndsAfterARepeat) {
    Open(false);
    ASSERT_TRUE(GameObject::Find("TutorialPanel"));
    TutorialCO* t = TutorialCO::Instance();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->elementsUsed.size(), 2u);
    EXPECT_EQ(GameObject::Find("GuideText")->GetComponent<Text>()->text(), "Pick an element");
    for (const auto& e : t->elementsUsed)
        EXPECT_EQ(e->gameObject()->GetComponent<ElementHandlerCO>()->code.rfind("blue-", 0), 0u);
    ElementHandlerCO* first = Pick(t->elementsUsed, t->selectedElements, false);
    first->gameObject()->GetComponent<Button>()->Press();
    Step(1.25);
    EXPECT_EQ(t->elementsUsed.size(), 3u);
    EXPECT_EQ(GameObject::Find("GuideText")->GetComponent<Text>()->text(), "Pick another element");
    Pick(t->elementsUsed, t->selectedElements, true)->gameObject()->GetComponent<Button>()->Press();
    // Read with no step in between, so the press itself has to set the message.
    EXPECT_EQ(GameObject::Find("GuideText")->GetComponent<Text>()->text(),
              "You picked this one before!");
    Step(1.25);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    // Attempts of 2 and then 3 elements; the repeat ends the tutorial instead of laying out a
    // third.
    EXPECT_EQ(t->attemptsLaidOut, 2);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

}  // namespace
}  // namespace kq
