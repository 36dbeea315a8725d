// Choose once's rules as plain functions over one meal's record: how many elements an attempt
// adds, a choice judged (a repeat costs a life), when a meal ends and what follows it.
#pragma once

#include <string>
#include <vector>

namespace kq::choose_once {

constexpr int kMeals = 3;

// Lives of meal 1, 2, 3: 5, 4, 3.
int MealLives(int meal, int meal1 = 5, int meal2 = 4, int meal3 = 3);

// One meal as the game counts it.
struct Meal {
    int countsElements = 2;  // the element counter: attempt k shows min(k + 1, set size)
    int maxElements = 0;     // size of the meal's set
    int onShow = 0;          // elements on the board
    int correctCounter = 0;  // right choices of the meal
    int life = 0;
    std::vector<std::string> selectedElements;  // codes chosen right
};
Meal StartMeal(int setSize, int lives);

// Elements the next attempt adds (read before the counter grows; never below 0); counts them as
// on show and raises the counter.
int NewElementsOfAttempt(Meal& meal);

// A choice: wrong when the code was chosen before in this meal (a life lost, the counter kept),
// else right (the counter + 1). The meal ends when the lives are gone or every element of the set
// was chosen once; otherwise a right code joins the chosen ones.
struct Choice {
    bool right = false;
    bool mealOver = false;
};
Choice Choose(Meal& meal, const std::string& code);

// What follows the end of `meal`: the next meal, or 0 when the play ends (after meal 3, or after
// the first meal of a daily training run).
int NextMeal(int meal, bool training);

// The counter's label: two digits at least ("00", "07", "24").
std::string CounterText(int value);

}  // namespace kq::choose_once
