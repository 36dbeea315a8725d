// Choose once's rules.
#include "games/memory/choose_once/ChooseOnceRules.h"

#include <algorithm>
#include <cstdio>

namespace kq::choose_once {

// Anything below 1 counts as meal 1 and anything above 2 as meal 3.
int MealLives(int meal, int meal1, int meal2, int meal3) {
    return meal <= 1 ? meal1 : meal == 2 ? meal2 : meal3;
}

Meal StartMeal(int setSize, int lives) {
    Meal m;
    m.maxElements = setSize;
    m.life = lives;
    return m;
}

// With a set of 8, the first attempt gives min(2, 8) - 0 = 2, the second min(3, 8) - 2 = 1, and
// the eighth min(9, 8) - 8 = 0.
int NewElementsOfAttempt(Meal& meal) {
    const int n = std::max(std::min(meal.countsElements, meal.maxElements) - meal.onShow, 0);
    ++meal.countsElements;
    meal.onShow += n;
    return n;
}

Choice Choose(Meal& meal, const std::string& code) {
    auto& chosen = meal.selectedElements;
    Choice c;
    c.right = std::find(chosen.begin(), chosen.end(), code) == chosen.end();
    if (c.right)
        ++meal.correctCounter;
    else
        --meal.life;
    // Judged after the counters moved, so the last life or the last new element ends the meal at
    // once.
    c.mealOver = meal.life < 1 || meal.correctCounter == meal.maxElements;
    if (!c.mealOver && c.right) chosen.push_back(code);
    return c;
}

int NextMeal(int meal, bool training) {
    if (training || meal >= kMeals) return 0;
    return meal + 1;
}

std::string CounterText(int value) {
    // Room for any 32-bit int, sign and terminator included.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace kq::choose_once
