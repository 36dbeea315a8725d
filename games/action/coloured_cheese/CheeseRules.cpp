// The coloured cheese game's numbers.
#include "games/action/coloured_cheese/CheeseRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kq::cheese {

// Computes levels, columns and tutorial positions without touching the scene: the caller passes in
// the random draws and the state to carry on, and stores the results. Column rules build on each
// other, since GetCheesList picks the needed lane first, then an obstacle lane among the other
// two, then fills what remains. Countdowns are lowered by the caller and refilled here when they
// run out. Integer draws exclude their upper bound, which the list indexing relies on.
int ColoursForLevel(int level, int records) {
    if (records <= 0) return 0;
    const int steps = (level - 1) / 5;
    // With 6 records level 11 gives min(2, 4) + 2 = 4 colours; with a single record records - 2 is
    // -1, so the sum is 1.
    return std::clamp(std::min(steps, records - 2) + 2, 0, records);
}

bool IsBonusLevel(int level) {
    return level % 15 == 0;
}

int TilesForLevel(int level, int initialTotalBg) {
    if (IsBonusLevel(level)) return 1;
    if (level <= 5) return initialTotalBg;
    // From an initial 3, level 6 gives 3 + 2 - 1 = 4 and level 12 reaches the cap of 6. The sum is
    // 64-bit so a huge level cannot overflow before the cap applies.
    return int(std::min<int64_t>(int64_t(initialTotalBg) + level / 3 - 1, 6));
}

float LevelSpeed(int level, float initialSpeed) {
    // Integer division raises the speed on even levels only: levels 2 and 3 both add 0.05.
    const float step = float(level / 2) * 0.05f;
    const float speed = initialSpeed + step;
    return std::min(speed, 3.2f);
}

float PepperSpeed(float originalSpeed, float increaseSpeed) {
    return originalSpeed + increaseSpeed;
}

float TutorialPepperSpeed(float tutorialSpeed, float increaseSpeed) {
    const float half = increaseSpeed * 0.5f;
    return tutorialSpeed + half;
}

float ColumnGap(int level, float initial, float current) {
    if (level < 5) return current;
    // From an initial gap of 4.5, level 5 gives 4.4 and level 17 reaches the floor of 3.2.
    const float drop = 0.1f * float(int64_t(level) - 4);
    const float gap = initial - drop;
    return std::max(gap, 3.2f);
}

// Returns the new x but leaves lastCheeseX to the caller. Bonus levels and levels up to 4 use
// fixed steps and touch neither the portion flag nor the countdown.
float NextColumnX(int level, bool bonus, float gap, GapState& s, const GapRanges& ranges,
                  const IntDraw& drawInt, const FloatDraw& drawFloat) {
    if (bonus) return s.lastCheeseX + 2.5f;
    if (level <= 4) return s.lastCheeseX + gap;
    if (s.colorPor) {
        s.colorPor = false;
        // Keeps the portion midway between two columns: last column 20 and portion 22 give 20 + 2
        // x 2 = 24.
        const float half = s.xColorPor - s.lastCheeseX;
        return s.lastCheeseX + 2.0f * half;
    }
    // A countdown of 3 gives two ordinary gaps, then a short one. With a gap of 4 the ordinary
    // ones are 3.4 to 4 and the short one 3 to 3.5.
    s.countForSpace -= 1;
    if (s.countForSpace > 0) return s.lastCheeseX + drawFloat(gap - 0.6f, gap);
    s.countForSpace = drawInt(ranges.minSpace, ranges.maxSpace);
    return s.lastCheeseX + drawFloat(gap - 1.0f, gap - 0.5f);
}

namespace {

int NeededLane(const LaneInput& in, LaneCounters& c, const IntDraw& draw) {
    const int p = c.previousSameChees;
    int n;
    // The jump across both lanes happens at most once a level, as hardCheese stays set until the
    // spawner's ResetData. From lane 1 the needed lanes run 0, then 2.
    if (in.level >= 6 && !c.hardCheese && c.countForHardCheese <= 0) {
        // Straight from one edge to the other; from the middle the jump starts at lane 0 and
        // crosses on the next column.
        if (p == 0) {
            n = 2;
            c.hardCheese = true;
        } else if (p == 2) {
            n = 0;
            c.hardCheese = true;
        } else {
            n = 0;
        }
    } else if (p == 0 || p == 2) {
        // Outside the hard jump an edge leads back to the middle, so the needed lane moves by one
        // at most.
        n = 1;
    } else {
        // In the middle, 19 draws in 100 stay there and the next 20 pick a random edge, each at
        // most twice a level. A used-up first case falls through to the second, and the rest
        // alternate edges.
        const int r = draw(1, 101);
        if (r <= 19 && c.sameCheeseCounter <= 1) {
            n = 1;
            c.sameCheeseCounter += 1;
        } else if (r <= 39 && c.upDownCheeseCounter <= 1) {
            n = draw(0, 2) == 0 ? 0 : 2;
            c.upDownCheeseCounter += 1;
        } else {
            n = c.beforePreChees == 0 ? 2 : 0;
            c.beforePreChees = n;
        }
    }
    c.previousSameChees = n;
    return n;
}

}  // namespace

LanePattern GetCheesList(const LaneInput& in, LaneCounters& c, const IntDraw& draw) {
    const int needed = NeededLane(in, c, draw);
    int obstacle = -1;
    if (c.countForObstracle <= 0) {
        // With the countdown lowered once per column, 2 puts an obstacle in every second bonus
        // column.
        c.countForObstracle = in.bonusLevel ? 2 : draw(in.minObstacle, in.maxObstacle);
        int free[2];
        int k = 0;
        for (int lane = 0; lane < 3; ++lane)
            if (lane != needed) free[k++] = lane;
        obstacle = free[draw(0, 2) == 0 ? 0 : 1];
    }
    std::vector<MiceAndCheesType> working = in.colours;
    LanePattern out{};
    for (int i = 0; i < 3; ++i) {
        if (i == needed) {
            out[size_t(i)] = in.needOneColor;
        } else if (i == obstacle) {
            out[size_t(i)] = MiceAndCheesType::Obstracle;
        } else if (in.bonusLevel) {
            // At most one cookie a level, and only when lives are down to 3 or fewer.
            out[size_t(i)] = in.needOneColor;
        } else if (!c.cookieFlag && in.lives <= 3 && c.counterForCokie <= 0) {
            out[size_t(i)] = MiceAndCheesType::Cookie;
            c.counterForCokie = draw(in.minCookie, in.maxCookie);
            c.cookieFlag = true;
        } else {
            const bool edge = needed == 0 || needed == 2;
            // The removal also holds for later lanes of this column. From level 6 no second cheese
            // of the needed colour appears unless it is the only colour. Below that, with needed
            // lane 2, lane 0 draws from the full list and may repeat it, while lane 1 may not.
            if (in.level >= 6 || needed == 1 || (i == 1 && edge))
                working.erase(std::remove(working.begin(), working.end(), in.needOneColor),
                              working.end());
            // A level of one colour leaves nothing else to draw from.
            if (working.empty()) {
                out[size_t(i)] = in.needOneColor;
                continue;
            }
            out[size_t(i)] = working[size_t(draw(0, int(working.size())))];
        }
    }
    return out;
}

MiceAndCheesType PortionColour(const std::vector<MiceAndCheesType>& colours,
                               MiceAndCheesType needOneColor, const IntDraw& draw) {
    std::vector<MiceAndCheesType> others;
    for (MiceAndCheesType c : colours)
        if (c != needOneColor) others.push_back(c);
    if (others.empty()) return needOneColor;
    return others[size_t(draw(0, int(others.size())))];
}

// Changes the ranges in place, so repeated calls add up. Starting from portions [6, 10), level 6
// gives [5, 6), level 7 [4, 6) and level 8 [3, 6), where it stays.
void SetDifficulty(int level, DifficultyRanges& r) {
    if (level > 3) r.maxObstacle = 6;
    r.maxObstacle = int(std::max<int64_t>(int64_t(r.maxObstacle) - (int64_t(level) - 1), 4));
    if (r.maxObstacle == 4) r.minObstacle = std::max(r.minObstacle - 1, 2);
    r.maxPortion = int(std::max<int64_t>(int64_t(r.maxPortion) - (int64_t(level) - 1), 6));
    if (r.maxPortion == 6) r.minPortion = std::max(r.minPortion - 1, 3);
}

int SwipeLaneChange(float dy) {
    if (dy >= 0.2f) return -1;
    if (dy <= -0.2f) return 1;
    return 0;
}

int MoveLaneTarget(int lane, int val, bool tutorial) {
    const int top = tutorial ? 1 : 0;
    if (val == 1 && lane <= 1) return lane + 1;
    if (val == -1 && lane > top) return lane - 1;
    return lane;
}

int SyncLevelFromServer(int stored, int serverUnlockLevel) {
    int level = stored < serverUnlockLevel ? serverUnlockLevel : stored;
    if (level < 2) level = 1;
    return level;
}

int JumpToLevelStore(int level) {
    const int64_t l = int64_t(level) + 15;
    // Level 7 gives 22 - 7 - 1 = 14 and level 15 gives 30 - 0 - 1 = 29, so the following NextLevel
    // lands on the bonus level. The upper clamp leaves room for that increment.
    const int64_t stored = l - (l % 15) - 1;
    return int(std::clamp<int64_t>(stored, INT_MIN, INT_MAX - 1));
}

int NextLevel(int level) {
    return level == INT_MAX ? level : level + 1;
}

const std::vector<TrackItem>& TutorialTrack() {
    using K = TrackKind;
    static const std::vector<TrackItem> track = {
        {K::Stop, 2, 4},       // swipe up, lane 2 to 1
        {K::OwnCheese, 1, 7},  //
        {K::Stop, 1, 12},      // swipe down, lane 1 to 2
        {K::WrongCheese, 1, 17}, {K::OwnCheese, 2, 17}, {K::OwnCheese, 2, 21},
        {K::Stop, 2, 25},                                                  // the hole
        {K::Hole, 2, 28.5f},     {K::OwnCheese, 1, 31}, {K::Stop, 2, 37},  // the pepper
        {K::Pepper, 2, 40.5f},   {K::OwnCheese, 1, 43}, {K::OwnCheese, 2, 48},
        {K::Stop, 2, 53},  // the colour portion
        {K::Portion, 1, 57},     {K::NewCheese, 1, 62}, {K::NewCheese, 2, 62},
        {K::Stop, 2, 66},  // the mousetrap
        {K::Trap, 2, 69.5f},     {K::NewCheese, 1, 72}, {K::NewCheese, 2, 78},
    };
    return track;
}

float TutorialHomeX(int tiles, int recycles, float length) {
    // The count includes the recycle that brings the last tile: 3 tiles of length 10 and 4
    // recycles put its middle at 60 and the home at 54.
    return float(tiles + recycles - 1) * length + kHomeInLastTile;
}

std::string ClockLabel(int min, int secInt) {
    if (min < 0) return "00:00";
    if (secInt < 10) return std::to_string(min) + " :0" + std::to_string(secInt);
    return std::to_string(min) + " :" + std::to_string(secInt);
}

}  // namespace kq::cheese
