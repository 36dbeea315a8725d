// Choose once's rules: elements per attempt, repeats, meal ends and what follows a meal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/memory/choose_once/ChooseOnceRules.h"

namespace kq::choose_once {
namespace {

// Plays meals on a plain Meal value, with no scene. Each attempt is a NewElementsOfAttempt call,
// which raises onShow, followed by a Choose call, which judges one name against those already
// chosen, so the two alternate on the same Meal. The move to the next meal and the counter's text
// are checked on plain arguments.
TEST(ChooseOnceRules, ASetOfSixWithOnlyRightChoicesShows2To6AndEndsAtTheSixth) {
    Meal meal = StartMeal(6, MealLives(1));
    std::vector<int> shown;
    Choice last;
    // The bound of 10 ends the loop if no choice ever reports the meal's end, so a broken rule
    // fails the test instead of hanging it.
    for (int attempt = 0; attempt < 10 && !last.mealOver; ++attempt) {
        NewElementsOfAttempt(meal);
        shown.push_back(meal.onShow);
        // The player picks an element not chosen before (the k-th element is "pink-k").
        last = Choose(meal, "pink-" + std::to_string(meal.correctCounter + 1));
        EXPECT_TRUE(last.right);
    }
    // By the sixth attempt all 6 elements are on show and none is left to add, hence the second 6.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 6}));
    EXPECT_TRUE(last.mealOver);
    EXPECT_EQ(meal.correctCounter, 6);
    EXPECT_EQ(meal.life, 5);
}

TEST(ChooseOnceRules, ARepeatCostsALifeKeepsTheCounterAndTheNextAttemptStillAdds) {
    Meal meal = StartMeal(8, MealLives(2));
    EXPECT_EQ(meal.life, 4);
    EXPECT_EQ(NewElementsOfAttempt(meal), 2);
    EXPECT_TRUE(Choose(meal, "blue-1").right);
    EXPECT_EQ(NewElementsOfAttempt(meal), 1);
    const Choice again = Choose(meal, "blue-1");
    EXPECT_FALSE(again.right);
    EXPECT_FALSE(again.mealOver);
    EXPECT_EQ(meal.correctCounter, 1);
    EXPECT_EQ(meal.life, 3);
    EXPECT_EQ(meal.selectedElements, (std::vector<std::string>{"blue-1"}));
    EXPECT_EQ(NewElementsOfAttempt(meal), 1) << "a wrong answer still adds an element";
    // 2 at the first attempt, then 1 before the repeat and 1 after it.
    EXPECT_EQ(meal.onShow, 4);
}

TEST(ChooseOnceRules, LivesEndTheMealAndTheThirdMealEndsThePlay) {
    struct Case {
        int meal, wrongsToEnd;
    };
    for (Case c : {Case{1, 5}, {2, 4}, {3, 3}}) {
        Meal meal = StartMeal(8, MealLives(c.meal));
        NewElementsOfAttempt(meal);
        // The first "x" is new and so right; each later "x" is a repeat that costs a life. For
        // meal 2, w = 1 to 3 leave the meal open and w = 4 ends it.
        ASSERT_TRUE(Choose(meal, "x").right);
        for (int w = 1; w <= c.wrongsToEnd; ++w) {
            NewElementsOfAttempt(meal);
            EXPECT_EQ(Choose(meal, "x").mealOver, w == c.wrongsToEnd) << c.meal << " " << w;
        }
    }
    EXPECT_EQ(NextMeal(1, false), 2);
    EXPECT_EQ(NextMeal(2, false), 3);
    EXPECT_EQ(NextMeal(3, false), 0) << "meal 3's end ends the play";
    EXPECT_EQ(NextMeal(1, true), 0) << "training ends after meal 1";
}

TEST(ChooseOnceRules, TheCounterShowsTwoDigits) {
    EXPECT_EQ(CounterText(0), "00");
    EXPECT_EQ(CounterText(7), "07");
    EXPECT_EQ(CounterText(24), "24");
    EXPECT_EQ(CounterText(124), "124");
}

}  // namespace
}  // namespace kq::choose_once
