// What's my bill as plain functions: the level table, the deal of a bill (prices, pictures and the
// three options), the answer check, the shrinking time per answer and the rise of the row.
// Money is kept in whole cents, so a total such as 4.10 + 5.25 is exactly 9.35.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::bill {

// The cents a price can end in: 10 ... 90, and 25 twice.
inline constexpr std::array<int, 11> kCents = {10, 20, 30, 40, 50, 60, 70, 80, 90, 25, 25};
inline constexpr int kRows = 10;
inline constexpr int kOptions = 3;
inline constexpr int kMaxItems = 4;
// Pictures a bill may start at: 0 ... 38 in the play, 0 ... 16 in the tutorial.
inline constexpr int kLastStartPicture = 38;
inline constexpr int kLastTutorialStartPicture = 16;
// The shop items' folder under assets/ ("0" ... "41"); it must hold kPictureCount, since a bill
// may show pictures 38 to 41.
inline constexpr const char* kItemFolder = "whats_my_bill/items";
inline constexpr int kPictureCount = 42;

inline constexpr float kStartAllowance = 5.0f;
inline constexpr float kStep = 0.02f;         // one physics step, seconds
inline constexpr float kBarPerStep = 0.004f;  // the time bar's fill per step

// One row of the level table: the number of items (3 or 4 drawn on row 3) and the whole part of
// every price, from low to high, both included.
struct Row {
    int minItems = 0, maxItems = 0;
    int low = 0, high = 0;
};
// Rows 1 ... 10; nothing outside.
std::optional<Row> LevelRow(int row);
// The tutorial's two rows: two items, whole part 1, then 3.
std::optional<Row> TutorialRow(int level);

struct Bill {
    std::vector<int> priceCents;                   // one per item on the counter
    int totalCents = 0;                            // their sum
    std::array<int, kOptions> optionCents{};       // shuffled: the total and two decoys above it
    int rightOption = 0;                           // the option showing the total
    int startSpriteIndex = 0, endSpriteIndex = 0;  // pictures start ... end - 1, one per item
};

// A bill dealt from a row; `lastStartPicture` bounds the first picture drawn.
Bill Deal(const Row& row, int lastStartPicture, const DrawInt& draw);
// The play's deal for a row of the level table; rows outside 1 ... 10 deal nothing.
std::optional<Bill> DealForRow(int row, const DrawInt& draw);
// The tutorial's deal for its level 1 or 2.
std::optional<Bill> DealForTutorial(int level, const DrawInt& draw);

// "4.30": two decimals, "C" digits, a minus for negative amounts.
std::string FormatCents(int cents);
// The cents an option's text shows ("9.35" -> 935); nothing for a text that is not an amount.
std::optional<int> ParseCents(const std::string& text);
// The choice is right when the chosen option shows the total.
bool IsRightChoice(const std::string& optionText, int totalCents);

// The time allowed per answer after a right answer that brought the right answers to
// `totalCorrectAnswers`: from the 4th on, 0.15 s less while it is at least 0.3 s.
float AllowanceAfterRightAnswer(float allowance, int totalCorrectAnswers);
// The physics steps until an allowance runs out (the timer subtracts one step at a time, in float).
int StepsUntilTimeout(float allowance);
// The time bar's fill after some steps (the bar fills in 250 steps, whatever the allowance).
float BarAfterSteps(int steps);

// The scorer's level after a right answer: one row up, to row 10, when the answer completed a
// level; unchanged otherwise.
int LevelAfterRightAnswer(int level, bool levelCompleted);
// The row the next bill is dealt from: the scorer's level while the row is 9 or less.
int RowAfterRightAnswer(int row, int scorerLevel);

// A picture of a folder of `count` for the index a bill asks (wrapped when the folder is short;
// -1 for an empty folder).
int PictureIndex(int index, int count);

}  // namespace kq::bill
