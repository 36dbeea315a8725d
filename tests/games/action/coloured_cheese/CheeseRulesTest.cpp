// The coloured cheese game's numbers: level colours, length, speed and gaps over the first sixty
// levels, the column gaps, the lane pattern's invariants over many seeded levels, the
// difficulty's ranges, the swipe, the server's level, the jump to the bonus level and the clock.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "games/action/coloured_cheese/CheeseRules.h"

namespace kq::cheese {
namespace {

using T = MiceAndCheesType;

// Each row of the table sits where a value changes or stops changing. Speed gains 0.05 at every
// even level, so level 28 reaches 2.5 + 14 * 0.05 = 3.2 and stays there. The gap is a flat 4.0 up
// to level 4, then 4.5 less 0.1 for each level past 4: level 9 gives 4.0 and level 17 reaches the
// floor of 3.2. A bonus level, such as 15, keeps its colours, speed and gap but has a single tile.
TEST(CheeseRules, LevelColoursLengthSpeedAndGapForTheFirstSixtyLevels) {
    struct Case {
        int level, colours;
        bool bonus;
        int tiles;
        float speed, gap;
    } cases[] = {
        {1, 2, false, 3, 2.5f, 4.0f},   {2, 2, false, 3, 2.55f, 4.0f},
        {3, 2, false, 3, 2.55f, 4.0f},  {4, 2, false, 3, 2.6f, 4.0f},
        {5, 2, false, 3, 2.6f, 4.4f},   {6, 3, false, 4, 2.65f, 4.3f},
        {9, 3, false, 5, 2.7f, 4.0f},   {10, 3, false, 5, 2.75f, 3.9f},
        {11, 4, false, 5, 2.75f, 3.8f}, {12, 4, false, 6, 2.8f, 3.7f},
        {14, 4, false, 6, 2.85f, 3.5f}, {15, 4, true, 1, 2.85f, 3.4f},
        {16, 5, false, 6, 2.9f, 3.3f},  {17, 5, false, 6, 2.9f, 3.2f},
        {20, 5, false, 6, 3.0f, 3.2f},  {21, 6, false, 6, 3.0f, 3.2f},
        {28, 6, false, 6, 3.2f, 3.2f},  {30, 6, true, 1, 3.2f, 3.2f},
        {45, 6, true, 1, 3.2f, 3.2f},   {59, 6, false, 6, 3.2f, 3.2f},
        {60, 6, true, 1, 3.2f, 3.2f},
    };
    // The second arguments are the inputs the scene would supply: six colours on offer, three
    // tiles to start with, a base speed of 2.5, and the two gaps, 4.5 for the falling band and 4.0
    // for the first four levels.
    for (const Case& c : cases) {
        EXPECT_EQ(ColoursForLevel(c.level, 6), c.colours) << c.level;
        EXPECT_EQ(IsBonusLevel(c.level), c.bonus) << c.level;
        EXPECT_EQ(TilesForLevel(c.level, 3), c.tiles) << c.level;
        EXPECT_NEAR(LevelSpeed(c.level, 2.5f), c.speed, 1e-5f) << c.level;
        EXPECT_NEAR(ColumnGap(c.level, 4.5f, 4.0f), c.gap, 1e-5f) << c.level;
    }
    // The table samples levels, so this loop checks the limits on the ones between as well. With n
    // running from 0, it also requires that no colours on offer gives no colours, and that a level
    // does not ask for more than it is offered.
    for (int level = 1; level <= 60; ++level) {
        for (int n = 0; n <= 6; ++n) EXPECT_LE(ColoursForLevel(level, n), n) << level;
        EXPECT_LE(TilesForLevel(level, 3), 6) << level;
        EXPECT_LE(LevelSpeed(level, 2.5f), 3.2f) << level;
        EXPECT_GE(ColumnGap(level, 4.5f, 4.0f), 3.2f) << level;
    }
    EXPECT_EQ(ColoursForLevel(40, 3), 3);
    // Level arithmetic must not wrap at the top of int. INT_MAX - 1 leaves 6 when divided by 15,
    // so it is an ordinary level and expects the full six tiles, not the single tile of a bonus
    // level.
    EXPECT_EQ(TilesForLevel(INT_MAX - 1, 3), 6);
    EXPECT_FLOAT_EQ(LevelSpeed(INT_MAX, 2.5f), 3.2f);
    EXPECT_FLOAT_EQ(ColumnGap(INT_MAX, 4.5f, 4.0f), 3.2f);
    // The play adds the whole boost, 2.6 + 1.5 = 4.1, while the tutorial's figures amount to half
    // of it, 2.0 + 0.75 = 2.75.
    EXPECT_FLOAT_EQ(PepperSpeed(2.6f, 1.5f), 4.1f);
    EXPECT_FLOAT_EQ(TutorialPepperSpeed(2.0f, 1.5f), 2.75f);
}

// One engine serves both draw functions and keeps its state from test to test. A test that draws
// must therefore seed it first, or its numbers would depend on which tests ran before it.
std::mt19937& Engine() {
    static std::mt19937 engine;
    return engine;
}
// The range is half open, as the rules expect: DrawInt(3, 6) gives 3, 4 or 5. The standard
// distribution includes both its ends, hence hi - 1, and it needs them in order, so an empty or
// reversed range returns lo without drawing.
int DrawInt(int lo, int hi) {
    if (lo >= hi) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}
float DrawFloat(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(Engine());
}

TEST(CheeseRules, ColumnGapsByLevelBandPortionAndShortGap) {
    Engine().seed(3);
    for (int level : {1, 4}) {
        GapState s;
        for (int i = 0; i < 20; ++i) {
            // NextColumnX measures from lastCheeseX but leaves it as it was, which is why the gap
            // can be taken after the call. The caller has to store the new x itself, or every
            // column would be measured from the same place.
            const float x = NextColumnX(level, false, 4.0f, s, {}, DrawInt, DrawFloat);
            EXPECT_FLOAT_EQ(x - s.lastCheeseX, 4.0f);
            s.lastCheeseX = x;
        }
    }
    GapState bonus;
    EXPECT_FLOAT_EQ(NextColumnX(15, true, 3.4f, bonus, {}, DrawInt, DrawFloat), 8.5f);

    // After a portion, the next column stands as far beyond it as the last stood before it.
    GapState portion{10, true, 12.2f, 3};
    // The last column stood at 10 and the portion at 12.2, so the next column comes 2.2 beyond the
    // portion, at 14.4. The level's gap of 4.3 plays no part. The flag must then be cleared, or
    // later columns would go on mirroring the same portion.
    EXPECT_FLOAT_EQ(NextColumnX(7, false, 4.3f, portion, {}, DrawInt, DrawFloat), 14.4f);
    EXPECT_FALSE(portion.colorPor);
    EXPECT_EQ(portion.countForSpace, 3) << "a portion's column is no step towards a short gap";

    // Every countForSpace-th column a short gap, then a new count from [3, 6).
    GapState s{0, false, 0, 3};
    int shortGaps = 0;
    for (int i = 0; i < 400; ++i) {
        // The call changes the count, so it is read beforehand. A count of 1 means this column
        // takes the short gap: starting from 3, two columns keep the normal range and the third is
        // short.
        const int before = s.countForSpace;
        const float x = NextColumnX(8, false, 4.0f, s, {3, 6}, DrawInt, DrawFloat);
        const float gap = x - s.lastCheeseX;
        if (before == 1) {
            ++shortGaps;
            EXPECT_GE(gap, 3.0f - 1e-5f);
            EXPECT_LE(gap, 3.5f + 1e-5f);
            EXPECT_GE(s.countForSpace, 3);
            EXPECT_LT(s.countForSpace, 6);
        } else {
            EXPECT_GE(gap, 3.4f - 1e-5f);
            EXPECT_LE(gap, 4.0f + 1e-5f);
            EXPECT_EQ(s.countForSpace, before - 1);
        }
        s.lastCheeseX = x;
    }
    // The longest count that can be drawn is 5, so 400 columns hold at least 80 short gaps
    // whatever the seed. The bound fails only if the count stops running down or is redrawn too
    // high.
    EXPECT_GT(shortGaps, 60);
}

// A level's columns as the spawner lays them: the countdowns drop, the pattern is drawn, and a
// portion changes the needed colour when its countdown is out.
struct Column {
    LanePattern cells;
    int needed;
    MiceAndCheesType need;
};
// The counters are reset for a new level except previousSameChees, which the caller sets and which
// carries the needed lane from one column to the next. Lives stay fixed for the whole run, so the
// effect of a given number of lives can be tested by itself.
std::vector<Column> PlayLevel(int level, int lives, LaneCounters& c, int columns, bool portions) {
    LaneInput in;
    in.level = level;
    in.bonusLevel = IsBonusLevel(level);
    // The colours are the first enum values in order. The levels used here have at least two, so
    // front() has something to return.
    for (int i = 0; i < ColoursForLevel(level, 6); ++i) in.colours.push_back(T(i));
    in.needOneColor = in.colours.front();
    in.lives = lives;
    c.sameCheeseCounter = c.upDownCheeseCounter = 0;
    c.hardCheese = c.cookieFlag = false;
    c.counterForCokie = DrawInt(8, 15);
    c.countForObstracle = in.bonusLevel ? 2 : DrawInt(3, 6);
    c.countForHardCheese = DrawInt(6, 12);
    int countForPortion = DrawInt(6, 10);
    std::vector<Column> out;
    for (int i = 0; i < columns; ++i) {
        // The countdowns drop before the pattern is drawn, so a drawn count of n comes due on the
        // nth column. A bonus level's obstacle count of 2 is 1 at column 0 and 0 at column 1.
        --countForPortion;
        --c.countForObstracle;
        --c.counterForCokie;
        --c.countForHardCheese;
        const LanePattern cells = GetCheesList(in, c, DrawInt);
        // The column is stored before a portion can change needOneColor, so need is the colour
        // this column was drawn for. GetCheesList has by then put this column's needed lane in
        // previousSameChees.
        out.push_back({cells, c.previousSameChees, in.needOneColor});
        if (portions && !in.bonusLevel && countForPortion <= 0) {
            countForPortion = DrawInt(6, 10);
            in.needOneColor = PortionColour(in.colours, in.needOneColor, DrawInt);
        }
    }
    return out;
}

// Forty seeds in each level band stand in for a proof: a random pattern can break a rule in one
// column out of many. The start lane is seed % 3, so each of the three lanes gets its turn as the
// starting point.
TEST(CheeseRules, TheLanePatternKeepsItsInvariantsInEveryLevelBand) {
    struct Band {
        int level;
        bool hardJump;  // one straight edge-to-edge jump per level
    } bands[] = {{1, false}, {3, false}, {5, false}, {6, true}, {10, true}, {22, true}, {59, true}};
    for (const Band& band : bands) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Engine().seed(seed);
            LaneCounters c;
            c.previousSameChees = int(seed % 3);
            const auto columns = PlayLevel(band.level, 5, c, 30, true);
            int jumps = 0;
            int previous = int(seed % 3);
            for (const Column& col : columns) {
                const auto& cells = col.cells;
                EXPECT_EQ(cells[size_t(col.needed)], col.need);
                // From the middle any lane is within one step, so only columns that follow an edge
                // are checked. After lane 0 the needed lane may be 1, or 2 as a straight jump,
                // since 2 - 0 = 2. Staying on the same edge would fail.
                if (previous != 1) {
                    if (col.needed != 1) {
                        ++jumps;
                        EXPECT_EQ(col.needed, 2 - previous) << "an edge leads to the middle";
                    }
                }
                int obstacles = 0, needed = 0;
                for (int lane = 0; lane < 3; ++lane) {
                    obstacles += cells[size_t(lane)] == T::Obstracle;
                    needed += cells[size_t(lane)] == col.need;
                    EXPECT_NE(cells[size_t(lane)], T::Cookie) << "no cookie at five lives";
                }
                EXPECT_LE(obstacles, 1);
                if (band.level >= 6) {
                    EXPECT_EQ(needed, 1) << "only the needed lane carries it";
                }
                // Below level 6, the lane across from a needed top lane never does, once the
                // middle lane drew a colour (the middle's draw takes the needed colour out).
                const bool middleDrew = cells[1] != T::Obstracle && cells[1] != T::Cookie;
                if (col.needed == 0 && middleDrew) {
                    EXPECT_NE(cells[2], col.need);
                }
                if (col.needed != 1) {
                    EXPECT_NE(cells[1], col.need);
                }
                previous = col.needed;
            }
            // From level 6 one edge-to-edge jump is allowed in a level, below that none. Without
            // this limit a mouse that moves one lane at a time could be asked for two lane changes
            // between columns again and again.
            EXPECT_LE(jumps, band.hardJump ? 1 : 0) << band.level << " seed " << seed;
        }
    }
}

// Proves that the looser rule below level 6 really occurs, so the invariants test is right not to
// demand a single needed lane there. One shared column among the 40 * 30 drawn is enough. Portions
// are off, so the needed colour is the same throughout.
TEST(CheeseRules, BelowLevelSixTheTopLaneMayShareANeededBottomLane) {
    int shared = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Engine().seed(seed);
        LaneCounters c;
        for (const Column& col : PlayLevel(4, 5, c, 30, false))
            shared += col.needed == 2 && col.cells[0] == col.need;
    }
    EXPECT_GT(shared, 0);
}

TEST(CheeseRules, ABonusLevelIsAllTheNeededColourWithAnObstacleEverySecondColumn) {
    for (int level : {15, 30, 45}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Engine().seed(seed);
            LaneCounters c;
            // Two lives would allow a cookie on an ordinary level, so this run also shows that a
            // bonus level has none. Portions are asked for too, but PlayLevel holds them back on a
            // bonus level.
            const auto columns = PlayLevel(level, 2, c, 24, true);
            for (size_t i = 0; i < columns.size(); ++i) {
                const Column& col = columns[i];
                EXPECT_EQ(col.need, T::Brown) << "no portion changes the colour";
                int obstacles = 0;
                for (T cell : col.cells) {
                    if (cell == T::Obstracle)
                        ++obstacles;
                    else
                        EXPECT_EQ(cell, col.need) << level << " column " << i;
                }
                EXPECT_EQ(obstacles, i % 2 == 1 ? 1 : 0) << level << " column " << i;
            }
        }
    }
}

// The cookie countdown starts between 8 and 14, well inside forty columns. As a level holds at
// most one cookie, the sum of cookies is also the number of levels that had one, and three lives
// or fewer must give all 30.
TEST(CheeseRules, OneCookieAtMostPerLevelAndOnlyAtThreeLivesOrFewer) {
    for (int lives : {1, 3, 4, 5}) {
        int levelsWithCookie = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            Engine().seed(seed);
            LaneCounters c;
            int cookies = 0;
            for (const Column& col : PlayLevel(8, lives, c, 40, true))
                for (T cell : col.cells) cookies += cell == T::Cookie;
            EXPECT_LE(cookies, 1);
            levelsWithCookie += cookies;
        }
        if (lives <= 3)
            EXPECT_EQ(levelsWithCookie, 30) << "forty columns always reach the countdown";
        else
            EXPECT_EQ(levelsWithCookie, 0);
    }
}

TEST(CheeseRules, APortionAlwaysChangesTheColourWhenThereIsAnother) {
    Engine().seed(5);
    const std::vector<T> colours{T::Brown, T::Blue, T::Green};
    for (int i = 0; i < 200; ++i)
        for (T need : colours) {
            const T next = PortionColour(colours, need, DrawInt);
            EXPECT_NE(next, need);
            EXPECT_LE(int(next), 2);
        }
    // With a single colour there is nothing to change to. The function must return the same colour
    // instead of drawing until it finds a different one, which would not end.
    EXPECT_EQ(PortionColour({T::Red}, T::Red, DrawInt), T::Red);
}

// The same ranges go through all the steps, so each row builds on the one before, and the order of
// the levels matters. The portion minimum goes 6, 5, 4, 3 and then stays, while its maximum holds
// at 6, so DrawInt keeps a range with at least one value to draw.
TEST(CheeseRules, TheDifficultyNarrowsTheRangesLevelAfterLevel) {
    DifficultyRanges r;  // obstacles [3, 6), portions [6, 10)
    struct Step {
        int level, minObstacle, maxObstacle, minPortion, maxPortion;
    } steps[] = {
        {6, 2, 4, 5, 6}, {7, 2, 4, 4, 6}, {8, 2, 4, 3, 6}, {9, 2, 4, 3, 6}, {40, 2, 4, 3, 6}};
    for (const Step& s : steps) {
        SetDifficulty(s.level, r);
        EXPECT_EQ(r.minObstacle, s.minObstacle) << s.level;
        EXPECT_EQ(r.maxObstacle, s.maxObstacle) << s.level;
        EXPECT_EQ(r.minPortion, s.minPortion) << s.level;
        EXPECT_EQ(r.maxPortion, s.maxPortion) << s.level;
        EXPECT_LT(r.minObstacle, r.maxObstacle);
        EXPECT_LT(r.minPortion, r.maxPortion);
    }
    DifficultyRanges wide{3, 6, 6, 30};
    SetDifficulty(6, wide);
    // 30 - (6 - 1) = 25 is still above the minimum of 6, so the minimum is left alone.
    EXPECT_EQ(wide.maxPortion, 25) << "the top falls by level - 1 before the bottom moves";
    EXPECT_EQ(wide.minPortion, 6);
}

TEST(CheeseRules, SwipeAndLaneChanges) {
    struct Swipe {
        float dy;
        int change;
    } swipes[] = {{0.19f, 0}, {0.2f, -1}, {1.0f, -1}, {-0.19f, 0}, {-0.2f, 1}, {-3.0f, 1}, {0, 0}};
    // The threshold of 0.2 counts as a swipe in both directions. Upward is positive but lowers the
    // lane number, as lane 0 is at the top, and a longer swipe still moves one lane.
    for (const Swipe& s : swipes) EXPECT_EQ(SwipeLaneChange(s.dy), s.change) << s.dy;

    struct Move {
        int lane, val;
        bool tutorial;
        int to;
    } moves[] = {{1, -1, false, 0}, {0, -1, false, 0}, {1, 1, false, 2},
                 {2, 1, false, 2},  {0, 1, false, 1},  {2, -1, true, 1},
                 {1, -1, true, 1},  {1, 1, true, 2},   {1, 0, false, 1}};
    // A move past an edge stays where it is. In the tutorial the upper limit is lane 1, so moving
    // up from lane 1 has no effect there, while the same move in play reaches lane 0.
    for (const Move& m : moves)
        EXPECT_EQ(MoveLaneTarget(m.lane, m.val, m.tutorial), m.to)
            << m.lane << " " << m.val << " " << m.tutorial;
}

TEST(CheeseRules, StoredLevelFromTheServerAndTheJumpToTheBonusLevel) {
    struct Sync {
        int stored, server, level;
    } syncs[] = {{1, 0, 1}, {0, 0, 1}, {-4, 1, 1}, {5, 3, 5}, {3, 7, 7}, {1, 2, 2}};
    // The higher of the two levels wins, so a server that lags behind does not take progress away,
    // and the result is at least 1 even when the stored value is zero or negative.
    for (const Sync& s : syncs)
        EXPECT_EQ(SyncLevelFromServer(s.stored, s.server), s.level) << s.stored << " " << s.server;

    struct Jump {
        int level, next;
    } jumps[] = {{1, 15}, {14, 15}, {15, 30}, {16, 30}, {29, 30}, {30, 45}};
    // The two functions are checked as a pair, because the jump stores a value that NextLevel then
    // moves on from. On a bonus level the jump goes to the following one: 15 leads to 30.
    for (const Jump& j : jumps) EXPECT_EQ(NextLevel(JumpToLevelStore(j.level)), j.next) << j.level;
    EXPECT_EQ(NextLevel(INT_MAX), INT_MAX);
    // INT_MAX - 3 is 2147483644 and the next multiple of 15 is 2147483655, which no longer fits an
    // int.
    EXPECT_GT(JumpToLevelStore(INT_MAX - 3), 0) << "no overflow near the top";
}

TEST(CheeseRules, TheTutorialTrackRunsItsLessonsInOrderBeforeTheHome) {
    using K = TrackKind;
    const auto& track = TutorialTrack();
    // The lessons as the stop marks bring them: each hazard after its own mark, close enough
    // behind it to be on screen while its lesson points at it (the view shows 4.6 units ahead).
    std::vector<K> lessons;
    float lastStop = -1, previous = -1;
    for (const TrackItem& item : track) {
        EXPECT_GE(item.x, previous) << "ordered by x";
        previous = item.x;
        EXPECT_TRUE(item.lane == 1 || item.lane == 2) << item.x << ": lane 0 is out of reach";
        if (item.kind == K::Stop) {
            lastStop = item.x;
            lessons.push_back(K::Stop);
        }
        if (item.kind == K::Hole || item.kind == K::Pepper || item.kind == K::Trap) {
            lessons.push_back(item.kind);
            EXPECT_GT(item.x - lastStop, 1.0f);
            EXPECT_LT(item.x - lastStop, 4.0f) << "the arrow's hazard is in view";
        }
        if (item.kind == K::Portion) lessons.push_back(K::Portion);
    }
    // The first two stops teach the swipes and have no hazard behind them. After that each stop is
    // followed by one thing to meet. A hazard moved ahead of its stop would change this order even
    // if the track were still sorted by x.
    EXPECT_EQ(lessons, (std::vector<K>{K::Stop, K::Stop, K::Stop, K::Hole, K::Stop, K::Pepper,
                                       K::Stop, K::Portion, K::Stop, K::Trap}));
    // The walk home starts at its trigger: the whole track lies before it, after the tutorial's
    // four recycles of the three tiles.
    const float trigger = TutorialHomeX(3, 4, 15.58f) + kHomeTriggerBeforeHome;
    EXPECT_LT(track.back().x + 1.0f, trigger);
    // Three tiles and four recycles make seven tile places, so the last one begins after six
    // widths, at 6 * 15.58 = 93.48, and the home stands at its offset inside that tile.
    EXPECT_NEAR(TutorialHomeX(3, 4, 15.58f), 6 * 15.58f + kHomeInLastTile, 1e-3f);
}

TEST(CheeseRules, ClockLabels) {
    struct Case {
        int min, sec;
        const char* label;
    } cases[] = {{0, 9, "0 :09"},  {0, 1, "0 :01"},  {0, 0, "0 :00"},
                 {0, 10, "0 :10"}, {1, 30, "1 :30"}, {-1, 0, "00:00"}};
    // Seconds are padded to two digits, minutes are not. A negative minute marks a clock that has
    // run out and gives 00:00, which differs from the 0 :00 of the last running second.
    for (const Case& c : cases) EXPECT_EQ(ClockLabel(c.min, c.sec), c.label);
}

}  // namespace
}  // namespace kq::cheese
