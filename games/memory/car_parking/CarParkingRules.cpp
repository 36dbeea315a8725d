/*
 * Keeps the game's arithmetic free of scene objects: callers pass in state, scores and a random
 * source and get back a decision to carry out. Progress rests on one count of passes, which
 * StartOf sets, Pass and Fail move, and ApplyRow turns into a table row at the next deal.
 */
#include "games/memory/car_parking/CarParkingRules.h"

#include <algorithm>

namespace kq::parking {

// Row counts are 3 * (level - 1). StartOf and Fail depend on that step of three, so changing it
// here means changing them too.
const std::array<LevelRow, kLevels>& LevelTable() {
    static const std::array<LevelRow, kLevels> table{{
        {1, 0, 2, 3, 1.0f},
        {2, 3, 3, 3, 1.0f},
        {3, 6, 4, 5, 1.5f},
        {4, 9, 5, 5, 2.0f},
        {5, 12, 6, 12, 3.0f},
        {6, 15, 8, 14, 3.5f},
        {7, 18, 10, 11, 4.0f},
        {8, 21, 12, 10, 4.5f},
        {9, 24, 14, 9, 5.0f},
        {10, 27, 16, 10, 5.5f},
    }};
    return table;
}

std::optional<LevelRow> RowAtCount(int count) {
    for (const LevelRow& row : LevelTable())
        if (row.count == count) return row;
    return std::nullopt;
}

int SpacesOfLevel(int level, int current) {
    static constexpr std::array<int, kLevels> spaces{8, 8, 12, 12, 24, 24, 30, 30, 32, 32};
    return level >= 1 && level <= kLevels ? spaces[size_t(level - 1)] : current;
}

LevelState StartOf(int storedLevel) {
    LevelState s;
    const int stored = std::clamp(storedLevel, 1, kLevels + 1);
    // Stored 5 gives count 9, the row of level 4. Stored 1 and 2 both start at count 0.
    if (stored > 1) s.count = 3 * stored - 6;
    ApplyRow(s);
    return s;
}

void ApplyRow(LevelState& s) {
    if (std::optional<LevelRow> row = RowAtCount(s.count)) s.row = *row;
}

void Pass(LevelState& s) {
    s.count += 1;
}

bool Fail(LevelState& s) {
    if (s.count < 3) {
        s.count = 0;
        return false;
    }
    bool dropped = false;
    if (++s.dropIndex == 3) {
        s.count -= 3;
        s.dropIndex = 0;
        dropped = true;
    }
    // Rounding down to a multiple of three lands on a row again: 7 becomes 6, or on a third
    // failure 7 - 3 = 4 becomes 3.
    s.count -= s.count % 3;
    return dropped;
}

bool LevelPanelOpens(int level, int& flag) {
    const int parity = level % 2 == 1 ? 1 : 0;
    if (flag == parity) return false;
    flag = parity;
    return true;
}

int NextColour(int drawn, int previous) {
    int c = drawn;
    if (c == previous) {
        // The two tests run in sequence, so a repeated 4 becomes 5 and then 0, while a repeated 2
        // just becomes 3.
        if (c <= 4) c += 1;
        if (c == 5) c = 0;
    }
    return c;
}

// Earlier contents of the first n entries don't matter. With n = 3 and draws 0, 0, 1 the list
// grows as 0, then 1 0, then 1 2 0.
void ShuffleSpaces(std::vector<int>& carNum, int n, const DrawInt& draw) {
    n = std::min(n, int(carNum.size()));
    for (int i = 0; i < n; ++i) {
        const int j = draw(0, i);
        carNum[size_t(i)] = carNum[size_t(j)];
        carNum[size_t(j)] = i;
    }
}

int DecoyColour(int colour, int target) {
    if (colour != target) return colour;
    return target <= 4 ? target + 1 : 4;
}

Verdict Judge(int found, int taps, int targets) {
    // Tested before the taps, so finding the last car with the last tap passes.
    if (found == targets) return Verdict::Passes;
    return taps < targets ? Verdict::GoesOn : Verdict::Fails;
}

TurnScore ScoreOfPass(int found, bool lastFromHint) {
    TurnScore t;
    if (lastFromHint) {
        t.waits = false;
        return t;
    }
    t.basicScoreIncrement = found * 100;
    t.correctAnswer = true;
    return t;
}

TurnScore ScoreOfFailure(int found, int multiplier) {
    TurnScore t;
    t.addedScore = found * 100 * multiplier;
    t.basicScoreIncrement = found * 100;
    t.wrongAnswer = true;
    return t;
}

HintOutcome HintPress(int n, int score) {
    HintOutcome h;
    if (n < 0) {
        h.give = true;
        return h;
    }
    if (n <= kFreeHints) {
        h.give = true;
        static constexpr std::array<HintPicture, 3> left{HintPicture::Three, HintPicture::Two,
                                                         HintPicture::One};
        // The picture shows what remains after this press: press 1 shows Two, press 2 One, and
        // press 3, the last free one, already depends on the score.
        h.picture = n < kFreeHints        ? left[size_t(n)]
                    : score >= kHintPrice ? HintPicture::Points
                                          : HintPicture::Disabled;
        return h;
    }
    h.give = h.costs = score >= kHintPrice;
    h.picture = h.give ? HintPicture::Points : HintPicture::Disabled;
    return h;
}

std::optional<HintPicture> HintPictureAtCheck(int presses, int score) {
    if (presses <= kFreeHints) return std::nullopt;
    return score >= kHintPrice ? HintPicture::Points : HintPicture::Disabled;
}

int DrawHiddenTarget(const std::vector<int>& hidden, const DrawInt& draw) {
    if (hidden.empty()) return -1;
    return hidden[size_t(draw(0, int(hidden.size()) - 1))];
}

}  // namespace kq::parking
