/*
 * Deals the bills and judges amounts, with money held as whole cents so that comparisons are
 * exact. A row number picks the item count and price range, Deal draws the prices and sums them,
 * and the total is mixed with two decoys above it. Randomness comes only through the DrawInt
 * passed in and no state is kept between calls. Amounts go to labels through FormatCents and come
 * back through ParseCents, so the two have to agree on the format. The remaining functions work
 * out timing, level progress and picture wrapping.
 */
#include "games/numbers/whats_my_bill/BillRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kq::bill {

namespace {
const std::array<Row, kRows> kTable = {{{2, 2, 2, 6},
                                        {3, 3, 5, 9},
                                        {3, 4, 7, 9},
                                        {4, 4, 8, 11},
                                        {4, 4, 12, 14},
                                        {4, 4, 13, 17},
                                        {4, 4, 14, 21},
                                        {4, 4, 14, 24},
                                        {4, 4, 17, 27},
                                        {4, 4, 22, 30}}};
const std::array<Row, 2> kTutorial = {{{2, 2, 1, 1}, {2, 2, 3, 3}}};

int CentsEntry(const DrawInt& draw) {
    // The bounds of draw are inclusive, hence the size minus one.
    return kCents[size_t(draw(0, int(kCents.size()) - 1))];
}
}  // namespace

// Rows count from 1, so row 1 reads index 0. A number outside the table gives nothing, which the
// dealing functions pass on.
std::optional<Row> LevelRow(int row) {
    if (row < 1 || row > kRows) return std::nullopt;
    return kTable[size_t(row - 1)];
}

std::optional<Row> TutorialRow(int level) {
    if (level < 1 || level > int(kTutorial.size())) return std::nullopt;
    return kTutorial[size_t(level - 1)];
}

Bill Deal(const Row& row, int lastStartPicture, const DrawInt& draw) {
    Bill bill;
    // A fixed item count uses up no draw, so the number of draws per bill depends on the row.
    int items = row.minItems == row.maxItems ? row.minItems : draw(row.minItems, row.maxItems);
    items = std::clamp(items, 0, kMaxItems);
    for (int i = 0; i < items; ++i) {
        int cents = CentsEntry(draw);
        // A drawn 4 becomes 400, plus the cents entry.
        int price = draw(row.low, row.high) * 100 + cents;
        bill.priceCents.push_back(price);
        bill.totalCents += price;
    }
    bill.startSpriteIndex = draw(0, lastStartPicture);
    // One past the last picture: a start of 5 with three items uses 5, 6 and 7 and gives 8. It can
    // pass the number of pictures, as wrapping is left to PictureIndex.
    bill.endSpriteIndex = bill.startSpriteIndex + items;
    // The decoys: the total plus -low ... -1, plus low ... high, plus a cents entry, so they lie
    // 0.10 ... (high - 1) + 0.90 above it.
    std::vector<int> options = {bill.totalCents, 0, 0};
    for (int k = 1; k < kOptions; ++k) {
        int whole = draw(-row.low, -1) + draw(row.low, row.high);
        options[size_t(k)] = bill.totalCents + whole * 100 + CentsEntry(draw);
    }
    NonRepetativeRandomNumbers_INT(options, kOptions, draw);
    for (int k = 0; k < kOptions; ++k) bill.optionCents[size_t(k)] = options[size_t(k)];
    // The decoys are always above the total, so exactly one option shows it.
    bill.rightOption =
        int(std::find(options.begin(), options.end(), bill.totalCents) - options.begin());
    return bill;
}

std::optional<Bill> DealForRow(int row, const DrawInt& draw) {
    auto r = LevelRow(row);
    if (!r) return std::nullopt;
    return Deal(*r, kLastStartPicture, draw);
}

std::optional<Bill> DealForTutorial(int level, const DrawInt& draw) {
    auto r = TutorialRow(level);
    if (!r) return std::nullopt;
    return Deal(*r, kLastTutorialStartPicture, draw);
}

// The sign is printed apart because -50 / 100 is 0 and would lose it; the result is "-0.50".
// Widening before llabs keeps the lowest int from overflowing.
std::string FormatCents(int cents) {
    char buffer[32];
    long long magnitude = std::llabs(static_cast<long long>(cents));
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return buffer;
}

// Needs a digit before the point and, if there is a point, one after it. "12.5" gives 1250 and
// "12.345" gives 1234, as further decimals are dropped. "", ".50", "12." and "12.50 " give
// nothing.
std::optional<int> ParseCents(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long long whole = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        // Checked at each digit, so long input cannot overflow. The largest value let through is
        // 2000000099 cents, which fits an int.
        if (whole > 20000000) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    long long cents = 0;
    if (i < text.size()) {
        if (text[i] != '.') return std::nullopt;
        ++i;
        size_t decimals = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
            if (decimals < 2) cents = cents * 10 + (text[i] - '0');
        }
        if (decimals == 0 || i != text.size()) return std::nullopt;
        if (decimals == 1) cents *= 10;
    }
    long long value = whole * 100 + cents;
    return int(negative ? -value : value);
}

bool IsRightChoice(const std::string& optionText, int totalCents) {
    auto cents = ParseCents(optionText);
    return cents && *cents == totalCents;
}

float AllowanceAfterRightAnswer(float allowance, int totalCorrectAnswers) {
    // Shortening begins with the fourth right answer and ends once the allowance is under 0.3.
    // From 0.4 it drops to 0.25 and stays there.
    if (totalCorrectAnswers >= 4 && allowance >= 0.3f) allowance -= 0.15f;
    return allowance;
}

int StepsUntilTimeout(float allowance) {
    int steps = 0;
    float timer = allowance;
    // Subtracts before testing, as the counter's clock does, so even an allowance of 0 takes one
    // step. The cap ends the loop for huge values.
    do {
        timer -= kStep;
        ++steps;
    } while (timer > 0.0f && steps < 1000000);
    return steps;
}

float BarAfterSteps(int steps) {
    float fill = 0.0f;
    for (int i = 0; i < steps; ++i) fill += kBarPerStep;
    return std::min(fill, 1.0f);
}

int LevelAfterRightAnswer(int level, bool levelCompleted) {
    // Stops at the last row, so completing it leaves the level unchanged.
    return levelCompleted ? std::min(level + 1, kRows) : level;
}

int RowAfterRightAnswer(int row, int scorerLevel) {
    // Up to row 9 the scorer's level decides; from row 10 on the row stays.
    return row <= 9 ? scorerLevel : row;
}

int PictureIndex(int index, int count) {
    if (count <= 0) return -1;
    // The second modulo brings negative indexes into range: with a count of 20, -1 gives 19 and 21
    // gives 1.
    return ((index % count) + count) % count;
}

}  // namespace kq::bill
