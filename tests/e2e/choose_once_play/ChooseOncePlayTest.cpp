// Choose once against the real local service: the tutorial's two attempts (a repeat in the second)
// to its status on the service; the three meals chosen by the elements' codes, one row whose
// correct answers are the 24 choices; a training run of one meal; Arabic.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/choose_once/ChooseOnceManager.h"
#include "games/memory/choose_once/ElementHandlerCO.h"
#include "games/memory/choose_once/Scene.h"
#include "games/memory/choose_once/TutorialCO.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

// The tests choose by the codes on the elements and not by their pictures. The game's own list of
// earlier choices decides which element on show is new and which is a repeat.
class ChooseOncePlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // The name of an element on show whose code is (or is not) among `chosen`, as the script
    // reads the codes.
    static std::string ElementName(const std::vector<Ref<Transform>>& onShow,
                                   const std::vector<std::string>& chosen, bool repeat) {
        for (const auto& e : onShow) {
            if (!e) continue;
            const std::string& code = e->gameObject()->GetComponent<ElementHandlerCO>()->code;
            // One comparison serves both searches: with "a" already chosen, repeat = true returns
            // the element with code "a", while repeat = false returns the first one with another
            // code.
            if ((std::find(chosen.begin(), chosen.end(), code) != chosen.end()) == repeat)
                return "Element_" + code;
        }
        return "";
    }
    // Plays one meal by choosing an element not chosen before at every attempt.
    void PlayMeal(const std::string& screenshot) {
        Run("wait-until-active LevelLoadingCO 10");
        // Lets the splash pass, so the first tap does not fall on it.
        Run("wait 2.1");
        ChooseOnceManager* m = ChooseOnceManager::Instance();
        ASSERT_TRUE(m);
        // A meal is 8 attempts, each taking 0.7 s for the deal and 1.35 s after the tap. Changing
        // the number of attempts also changes the totals of 8 and 24 that the tests expect.
        for (int k = 0; k < 8; ++k) {
            Run("wait 0.7");  // dealt and grown
            if (k == 3 && !screenshot.empty()) Run("screenshot " + screenshot);
            // Both lists are read again at every attempt, since the elements are dealt anew and
            // the last choice has joined selectedElements. An empty name would mean that
            // everything on show was already chosen.
            const std::string name = ElementName(m->elementsUsed, m->meal.selectedElements, false);
            ASSERT_FALSE(name.empty());
            Run("tap " + name);
            Run("wait 1.35");
        }
    }
};

TEST_F(ChooseOncePlay, FirstOpenPlaysTheTutorialToItsEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::choose_once()));
    Run("wait-until-active TutorialPanel 15");
    Run("wait 0.7");
    Run("expect-text GuideText \"Pick an element\"");
    Run("screenshot choose_once_en_tutorial.png");
    TutorialCO* t = TutorialCO::Instance();
    ASSERT_TRUE(t);
    // Nothing has been chosen yet, so any element will do. The second attempt asks for a repeat on
    // purpose, to bring up the tutorial's warning.
    Run("tap " + ElementName(t->elementsUsed, t->selectedElements, false));
    Run("wait 1.3");
    Run("expect-text GuideText \"Pick another element\"");
    Run("wait 0.7");
    Run("tap " + ElementName(t->elementsUsed, t->selectedElements, true));
    Run("expect-text GuideText \"You picked this one before!\"");
    Run("wait-until-active TutorialEndPanel 5");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(20) == 1; }, 10));
    EXPECT_EQ(Results(20), 0) << "the tutorial reports no result";
}

// Covers a whole play without a mistake: 3 meals of 8 choices give the 24 that must arrive in
// custom.
TEST_F(ChooseOncePlay, ThreeMealsChosenOnceEachGiveOneRowOf24) {
    Language(false);
    PlayerPrefs::SetInt("TutorialChooseOnce", 1);
    ASSERT_TRUE(OpenGame(games::choose_once()));
    Run("wait-until-active LevelLoadingCO 20");
    Run("expect-text LevelNumText \"Meal 1/3\"");
    Run("screenshot choose_once_en_splash.png");
    PlayMeal("choose_once_en_meal1.png");
    Run("wait-until-active LevelLoadingCO 5");
    // The second splash is up at this point, so the first meal has ended, and still nothing may
    // have been sent.
    EXPECT_EQ(Results(20), 0) << "no upload between meals";
    Run("expect-text LevelNumText \"Meal 2/3\"");
    PlayMeal("choose_once_en_meal2.png");
    // Nothing has to be awaited between the meals here, as PlayMeal starts by waiting for its own
    // splash.
    PlayMeal("choose_once_en_meal3.png");
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(20) == 1; }, 10));
    // Leaves time for a second row to arrive, which the repeated count would then show.
    Run("wait 3");
    EXPECT_EQ(Results(20), 1);
    EXPECT_EQ(LastResult(20, "custom"), 24);
    Run("screenshot choose_once_en_board.png");
}

TEST_F(ChooseOncePlay, ATrainingRunEndsAfterTheFirstMealWithOneRow) {
    PlayerPrefs::SetInt("TutorialChooseOnce", 1);
    ASSERT_TRUE(OpenGame(games::choose_once()));
    ASSERT_TRUE(ApiHandler::Instance());
    // Set after the game has opened but before the first meal is played, so it is in force when
    // that meal ends and the run has to stop.
    ApiHandler::Instance()->trainingBool = true;
    ApiHandler::Instance()->trainingTypeIndex = 1;
    PlayMeal("");
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(20) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(20), 1);
    EXPECT_EQ(TrainingResults(20, "easy"), 1);
    // One meal of 8 choices, against 24 in a full play.
    EXPECT_EQ(LastResult(20, "custom"), 8);
}

TEST_F(ChooseOncePlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::choose_once()));
    Run("wait-until-active TutorialPanel 15");
    Run("wait 0.8");
    Run("screenshot choose_once_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active LevelLoadingCO 20");
    Run("wait 0.5");
    Run("screenshot choose_once_ar_splash.png");
    // Together with the 0.5 s before the screenshot this makes the same 2.1 s that PlayMeal gives
    // the splash.
    Run("wait 1.6");
    ChooseOnceManager* m = ChooseOnceManager::Instance();
    for (int k = 0; k < 3; ++k) {
        Run("wait 0.7");
        Run("tap " + ElementName(m->elementsUsed, m->meal.selectedElements, false));
        Run("wait 1.35");
    }
    Run("wait 0.7");
    Run("screenshot choose_once_ar_play.png");
    // Each of the three taps chose an element not chosen before, so all three count as correct.
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
}

}  // namespace
}  // namespace kq
