/*
 * Works out the numbers of a round and judges the answer, keeping no state between calls. A table
 * row becomes RoundSizes, BuildSequence turns these into terms with their explanations,
 * ChooseBlanks picks the positions to hide, and Tiles mixes the hidden terms with decoys. DropSlot
 * and RoundSolved then identify a blank by its index in the list of hidden numbers, so centres,
 * held flags and hidden numbers must share one order. The remaining functions turn results and
 * stored counts into points, times and permitted levels.
 */
#include "games/numbers/treasure_islands/TreasureRules.h"

#include <algorithm>
#include <cmath>

namespace kq::treasure {
namespace {

// A draw with an exclusive upper bound; a single-value range gives its lower end.
int DrawBelow(const DrawInt& draw, int lo, int hi) {
    // The draw includes both ends, hence hi - 1. A single-value range uses up no draw: tutorial
    // step 1 always gets base 0 and step 1, which in an addition makes 1, 2, 3.
    return hi > lo ? draw(lo, hi - 1) : lo;
}

std::string Eq(int a) {
    return " = " + std::to_string(a);
}
std::string Eq(int a, const char* sign, int b) {
    return " = " + std::to_string(a) + sign + std::to_string(b);
}

Sequence Stepped(int terms, int first, int step, const char* sign,
                 int (*next)(int value, int step)) {
    Sequence seq;
    terms = std::clamp(terms, 1, kMaxTerms);
    int value = first;
    for (int k = 0; k < terms; ++k) {
        if (k == 0)
            seq.rows.push_back({value, Eq(value)});
        else {
            // Each later row explains itself by the term before it: first 17 with step 5 gives " =
            // 17", " = 17 + 5", " = 22 + 5".
            int previous = value;
            value = next(previous, step);
            seq.rows.push_back({value, Eq(previous, sign, step)});
        }
        seq.terms.push_back(value);
    }
    return seq;
}

}  // namespace

LevelRow LevelRowOf(int level) {
    switch (std::clamp(level, 1, kLevels)) {
        case 1:
            // Read in the field order of LevelRow: 3 terms, base 5 … 10, step 4 … 5, one blank,
            // multiplier 1, three tiles.
            return {3, 3, 5, 11, 4, 6, 1, 1, 1, 3};
        case 2:
            return {3, 4, 7, 15, 5, 8, 1, 2, 1, 6};
        case 3:
            return {3, 4, 11, 20, 8, 15, 1, 2, 1, 6};
        case 4:
            return {4, 5, 15, 25, 5, 15, 2, 2, 1, 6};
        case 5:
        case 6:
            return {4, 5, 15, 30, 5, 15, 2, 3, 2, 6};
        case 7:
        case 8:
        case 9:
            return {4, 5, 20, 35, 8, 20, 2, 3, 2, 6};
        case 10:
            return {4, 5, 25, 40, 10, 25, 2, 3, 2, 6};
        case 11:
        case 12:
        case 13:
            return {4, 5, 30, 50, 11, 30, 2, 3, 2, 6};
        default:
            return {4, 5, 40, 60, 15, 40, 2, 3, 2, 6};
    }
}

LevelRow TutorialRowOf(int step) {
    switch (std::clamp(step, 1, 3)) {
        case 1:
            return {3, 3, 0, 0, 1, 1, 1, 1, 1, 3};
        case 2:
            return {3, 3, 2, 5, 3, 4, 1, 2, 1, 3};
        default:
            return {3, 4, 3, 6, 2, 5, 1, 2, 1, 3};
    }
}

namespace {
RoundSizes CommonSizes(const LevelRow& row, const DrawInt& draw) {
    RoundSizes sizes;
    sizes.totalSequences = draw(row.minSeq, row.maxSeq);
    sizes.maxNum = DrawBelow(draw, row.maxNumLow, row.maxNumHigh);
    sizes.minNum = DrawBelow(draw, row.minNumLow, row.minNumHigh);
    sizes.currentMultiplier = row.multiplier;
    sizes.currentTotalOptions = row.tiles;
    return sizes;
}
}  // namespace

RoundSizes LevelParameters(const LevelRow& row, const DrawInt& draw) {
    RoundSizes sizes = CommonSizes(row, draw);
    // On level 2 a 3-term round has one blank, while a 4-term round draws one or two.
    sizes.roundTotalMissedNum =
        sizes.totalSequences == row.maxSeq ? draw(row.miniMissed, row.maxMissed) : row.miniMissed;
    return sizes;
}

RoundSizes TutorialParameters(const LevelRow& row, const DrawInt& draw) {
    RoundSizes sizes = CommonSizes(row, draw);
    // Step 2 has minSeq equal to maxSeq, so this test gives it one blank and its maxMissed of 2
    // isn't used. Step 3 gives one blank for 3 terms and two for 4.
    sizes.roundTotalMissedNum = sizes.totalSequences == row.minSeq ? row.miniMissed : row.maxMissed;
    return sizes;
}

int MaxOperationNum(int level) {
    return level > 4 ? kCompound : kSubtraction;
}

int ChooseOperation(int level, int previous, const DrawInt& draw) {
    int top = MaxOperationNum(level);
    int operation = draw(0, top);
    // With top 2, a repeated 2 becomes 0 and a repeated 1 becomes 2. The operation after the
    // previous one can thus come from two different draws.
    if (operation == previous) operation = operation == top ? kMultiplication : operation + 1;
    return operation;
}

int TutorialOperation(int step, const DrawInt& draw) {
    return step <= 1 ? kAddition : draw(kMultiplication, kSubtraction);
}

RatioLimit NumberLimitizing(int terms, int base, const DrawInt& draw) {
    // The ratio's range narrows as the base grows, because a multiplication raises it to a power:
    // four terms from base 24 with ratio 4 already end at 1536.
    if (terms == 4) {
        if (base <= 24) return {draw(2, 4), base};
        if (base <= 33) return {draw(2, 3), base};
        if (base <= 39) return {2, base};
        return {2, draw(35, 39)};
    }
    if (terms == 5) {
        if (base <= 10) return {draw(2, 4), base};
        if (base <= 12) return {draw(2, 3), base};
        return {2, base};
    }
    if (base <= 7) return {draw(2, 5), base};
    if (base <= 24) return {draw(2, 4), base};
    if (base <= 33) return {draw(2, 3), base};
    return {2, base};
}

Sequence Addition(int terms, int multiplier, int step, int base) {
    // The first term already contains one step: base 12, multiplier 2 and step 5 start at 29, then
    // 34, 39.
    return Stepped(terms, step + base * multiplier, step, " + ",
                   [](int v, int s) { return v + s; });
}

Sequence Subtraction(int terms, int multiplier, int step, int base) {
    // Nothing holds the terms above zero: base 12, multiplier 1 and step 5 give 7, 2, -3.
    return Stepped(terms, base * multiplier - step, step, " - ",
                   [](int v, int s) { return v - s; });
}

Sequence Multiplication(int terms, int ratio, int base) {
    return Stepped(terms, base, ratio, " x ", [](int v, int s) { return v * s; });
}

Sequence Compound(int terms, int multiplier, int step, int base, int extra) {
    Sequence seq;
    terms = std::clamp(terms, 1, kMaxTerms);
    for (int k = 0; k < terms; ++k) {
        int factor = multiplier + k;
        // The extra enters once, after the first term. Multiplier 2, step 3, base 20 and extra 2
        // give 2 x 23 = 46, 3 x 26 = 78, 4 x 27 = 108.
        int second = step + base + (k == 0 ? 0 : extra + k);
        int value = factor * second;
        seq.terms.push_back(value);
        seq.rows.push_back({value, Eq(factor, " x ", second)});
    }
    return seq;
}

Sequence BuildSequence(int operation, int level, const RoundSizes& sizes, const DrawInt& draw) {
    int n = sizes.totalSequences, m = sizes.currentMultiplier;
    switch (operation) {
        case kAddition:
            return Addition(n, m, sizes.minNum, sizes.maxNum);
        case kSubtraction:
            return Subtraction(n, m, sizes.minNum, sizes.maxNum);
        case kMultiplication: {
            RatioLimit limit = NumberLimitizing(n, sizes.maxNum, draw);
            return Multiplication(n, limit.ratio, limit.base);
        }
        default: {
            // The ratio takes the place of the step here, so sizes.minNum is not used. The limit
            // is drawn before the extra.
            RatioLimit limit = NumberLimitizing(n, sizes.maxNum, draw);
            int extra = level >= 11 ? draw(2, 3) : 0;
            return Compound(n, m, limit.ratio, limit.base, extra);
        }
    }
}

std::vector<int> ChooseBlanks(int terms, int count, const DrawInt& draw) {
    std::vector<int> chosen;
    terms = std::max(terms, 0);
    count = std::clamp(count, 0, terms);  // more blanks than terms could never be drawn
    while (static_cast<int>(chosen.size()) < count) {
        int p = draw(0, terms - 1);
        if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
    }
    return chosen;
}

std::vector<int> Tiles(const std::vector<int>& terms, const std::vector<int>& hidden, int total,
                       const DrawInt& draw) {
    std::vector<int> tiles;
    if (terms.empty()) return tiles;
    total = std::clamp(total, static_cast<int>(hidden.size()), kMaxTiles);
    int first = terms.front(), last = terms.back();
    for (int i = 0; i < total; ++i) {
        // The first term counts twice: terms from 17 to 27 give a lower end of 29 … 38 and an
        // upper end of -3 … 56. The ends can therefore cross, and the branches below handle both
        // directions.
        int lower = first + draw(first - 5, first + 4);
        int upper = last + draw(-30, 29);
        int value = lower;
        if (lower < upper)
            value = draw(lower, upper - 1);
        else if (lower > upper)
            value = draw(upper + 1, lower);
        tiles.push_back(value);
    }
    for (size_t j = 0; j < hidden.size(); ++j) tiles[j] = hidden[j];
    // A decoy never shows a hidden term: the +12 is repeated, since one step can land on another.
    auto isHidden = [&](int v) {
        return std::find(hidden.begin(), hidden.end(), v) != hidden.end();
    };
    // Hidden 34 and 46 move a decoy of 34 to 46 and then 58. The loop ends because the value only
    // rises and the hidden list is finite.
    for (size_t k = hidden.size(); k < tiles.size(); ++k)
        while (isHidden(tiles[k])) tiles[k] += 12;
    // Without this step the hidden terms would stay on the first tiles, in blank order.
    NonRepetativeRandomNumbers_INT(tiles, total, draw);
    return tiles;
}

int DropSlot(Vector2 at, const std::vector<Vector2>& blankCentres,
             const std::vector<bool>& blankHeld) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < blankCentres.size(); ++i) {
        if (i < blankHeld.size() && blankHeld[i]) continue;
        float d = Vector2::Distance(at, blankCentres[i]);
        // A distance of exactly 35 still counts, and on a tie the lower index stays. If the
        // nearest blank is held, a farther free one within the radius is taken.
        if (d <= kDropRadius && (best < 0 || d < bestDistance)) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

bool RoundSolved(const std::vector<int>& hidden, const std::vector<int>& tileValues,
                 const std::vector<int>& tileOn) {
    std::vector<int> held(hidden.size(), 0);
    std::vector<bool> right(hidden.size(), false);
    for (size_t i = 0; i < tileOn.size() && i < tileValues.size(); ++i) {
        int b = tileOn[i];
        if (b < 0 || b >= static_cast<int>(hidden.size())) continue;
        ++held[b];
        // A second tile on the same blank overwrites this, which does no harm because the count of
        // 2 already fails the check below.
        right[b] = tileValues[i] == hidden[b];
    }
    for (size_t b = 0; b < hidden.size(); ++b)
        if (held[b] != 1 || !right[b]) return false;
    return true;
}

int RoundPoints(int retryIndex) {
    return retryIndex == 0 ? 200 : 100;
}

float LevelPerformance(float gameTimeSec, int levelCount) {
    // The time is measured against one minute per counted level: 90 seconds over 3 gives 0.5. A
    // count of zero gives 0 instead of a division by zero.
    return levelCount > 0 ? gameTimeSec / static_cast<float>(levelCount * 60) : 0.0f;
}

float ChestFrameTime(float first, int frame) {
    return first + 0.012f * static_cast<float>(frame);
}

int RoundShown(int solvedInLevel) {
    return std::clamp(solvedInLevel + 1, 1, kRoundsPerLevel);
}

int ShownUnlocked(int unlocked) {
    return std::clamp(unlocked, 1, kLevels);
}

int PlayedLevel(int level, int unlocked) {
    // The inner max keeps the upper bound at 1 or more, as clamp needs, even when nothing is
    // unlocked.
    return std::clamp(level, 1, std::min(kLevels, std::max(1, unlocked)));
}

bool ScrollToTop(int unlocked) {
    return unlocked > 9;
}

TrainingChoice TrainingLevel(int unlocked, int counter, int current) {
    // With 8 unlocked, counters 0 … 2 give level 7, and 3 gives level 5 with the reset asked for.
    // PlayedLevel lifts results below 1 back to 1.
    if (counter >= 0 && counter <= 2) return {PlayedLevel(unlocked - 1, unlocked), false};
    if (counter == 3) return {PlayedLevel(unlocked - 3, unlocked), true};
    return {PlayedLevel(current, unlocked), false};
}

int TutorialUnlocked(int stored, int afterLevelEnd) {
    return std::max({stored, afterLevelEnd, 2});
}

}  // namespace kq::treasure
