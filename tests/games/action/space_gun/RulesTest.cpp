// The space gun's numbers: quota curve, pacing, health draws, volleys, prices, labels, boss,
// power balls and the server's statistics.
#include <gtest/gtest.h>

#include <climits>

#include "games/action/space_gun/SpaceGunRules.h"

namespace kq::spacegun {
namespace {

TEST(SpaceGunRules, QuotaCurveInFloat32) {
    struct Case {
        int level, quota;
    } cases[] = {{0, 20},   {1, 20},   {2, 20},   {20, 20},   {21, 41},  {25, 42},
                 {30, 43},  {40, 45},  {50, 48},  {57, 50},   {100, 54}, {200, 64},
                 {300, 74}, {400, 80}, {500, 85}, {1000, 105}};
    for (const Case& c : cases) EXPECT_EQ(BallsNeededInLevel(c.level), c.quota) << c.level;
    // The band edges, where a double evaluation comes out one off.
    EXPECT_LT(CalcBallsNeededForLevel(301), 75);
    EXPECT_GE(CalcBallsNeededForLevel(302), 75);
    EXPECT_LT(CalcBallsNeededForLevel(798), 100);
    EXPECT_EQ(CalcBallsNeededForLevel(799), 100);
    EXPECT_GT(CalcBallsNeededForLevel(20), 20);  // the cap, not the curve, gives 20
    // A huge stored level ends (the float sum stops growing) and keeps growing no further.
    EXPECT_EQ(CalcBallsNeededForLevel(INT_MAX), CalcBallsNeededForLevel(INT_MAX - 1));
}

TEST(SpaceGunRules, SizeClassesAndPacing) {
    EXPECT_EQ(SizeClassesForLevel(1, 5), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SizeClassesForLevel(20, 5), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SizeClassesForLevel(21, 5), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SizeClassesForLevel(50, 5), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SizeClassesForLevel(51, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SizeClassesForLevel(1, 2), (std::vector<int>{1}));  // never empty

    EXPECT_FLOAT_EQ(MaxPotential(1), 2.01f);
    EXPECT_FLOAT_EQ(MaxPotential(300), 5.0f);
    struct Case {
        int level;
        bool boss;
        float lo, hi;
    } clamps[] = {{7, false, 4, 8}, {10, true, 2, 3}, {20, true, 3, 4}, {30, true, 4, 5},
                  {40, true, 4, 6}, {50, true, 4, 7}, {60, true, 4, 8}, {990, true, 4, 8}};
    for (const Case& c : clamps) {
        auto [lo, hi] = PotentialClamps(c.level, c.boss);
        EXPECT_EQ(lo, c.lo) << c.level;
        EXPECT_EQ(hi, c.hi) << c.level;
    }
}

TEST(SpaceGunRules, FirePowerAndDamageInFloat32) {
    const int64_t missile[] = {120, 140, 160, 180, 200, 220, 240, 260};
    for (int counter = 1; counter <= 8; ++counter)
        EXPECT_EQ(MissileDamage(FirePower(counter)), missile[counter - 1]) << counter;
    EXPECT_EQ(MissileDamage(FirePower(14)), 380);
    EXPECT_EQ(BulletDamage(FirePower(4)), 1);  // 1.8 takes 1
    EXPECT_EQ(BulletDamage(FirePower(5)), 2);
    EXPECT_EQ(MaxBallValue(BulletsPerSecond(1), FirePower(1)), 24);
    // Saturation, never an out-of-range cast.
    EXPECT_EQ(MaxBallValue(1e30f, 1e30f), INT_MAX);
    EXPECT_EQ(SaturatingInt(-1e20f), INT_MIN);
    EXPECT_EQ(SaturatingInt64(1e30f), INT64_MAX);
}

// The defaults of a level-1 arrival with both counters at 1.
ArrivalInput LevelOne() {
    ArrivalInput in;
    in.level = 1;
    in.quota = 20;
    in.sizeClasses = {1, 2, 3};
    in.unitsOfKind = {1, 2, 4, 8, 16};
    return in;
}

TEST(SpaceGunRules, ArrivalKindAndHealth) {
    RandomSource source(7);
    auto firstIndex = [](int) { return 0; };
    {
        // The first meteor: kind 2, the level number in the first second; the 2 leaves the list.
        ArrivalInput in = LevelOne();
        in.level = 6;
        std::vector<int> working;
        Arrival a = DrawMeteorHealth(in, working, source, firstIndex);
        EXPECT_EQ(a.kind, 2);
        EXPECT_EQ(a.health, 6);
        EXPECT_EQ(working, (std::vector<int>{1, 3}));
    }
    {
        // Kind 2 holds more than the quota still needs: kind 1, and it fills the quota (a quarter).
        ArrivalInput in = LevelOne();
        in.level = 8;
        in.spawnedUnits = 19;
        std::vector<int> working;
        Arrival a = DrawMeteorHealth(in, working, source, firstIndex);
        EXPECT_EQ(a.kind, 1);
        EXPECT_EQ(a.health, 2);  // 8 / 4
    }
    {
        // A drawn 3 (four units) with room for three: kind 2.
        ArrivalInput in = LevelOne();
        in.spawnedMeteors = 4;
        in.spawnedUnits = 17;
        in.playTimeInLevel = 5;
        std::vector<int> working = {3};
        Arrival a = DrawMeteorHealth(in, working, source, firstIndex);
        EXPECT_EQ(a.kind, 2);
        EXPECT_TRUE(working.empty());
        EXPECT_GE(a.health, 1);
    }
    // After the first second health stays within twice the ceiling, however the score grew,
    // and the quota-filling meteor keeps at least 1.
    for (int64_t score : {int64_t(0), int64_t(3000), int64_t(1) << 40, INT64_MAX / 2}) {
        for (int n = 1; n < 60; ++n) {
            ArrivalInput in = LevelOne();
            in.level = 3;
            in.spawnedMeteors = n;
            in.scoreForBallValue = score;
            in.playTimeInLevel = 2;
            in.multiplier = 0.12f;
            std::vector<int> working;
            Arrival a = DrawMeteorHealth(in, working, source, [&](int m) { return n % m; });
            EXPECT_GE(a.health, 1);
            EXPECT_LE(a.health, 2 * in.maxBallValue) << score << " " << n;
        }
    }
    // The health floor is the level: a level above twice the ceiling is capped there.
    ArrivalInput in = LevelOne();
    in.level = 500;
    in.spawnedMeteors = 1;
    in.playTimeInLevel = 2;
    std::vector<int> working;
    EXPECT_EQ(DrawMeteorHealth(in, working, source, firstIndex).health, 48);
}

TEST(SpaceGunRules, VolleyRows) {
    struct Case {
        int bullets, level;
        bool tutorial;
        int perSecond;
        std::vector<int> rows;
    } cases[] = {
        {8, 1, true, 8, {2, 2, 2, 2}},
        {4, 1, false, 8, {2, 2, 2, 2}},
        {5, 1, false, 9, {1, 2, 2, 2, 2}},
        {4, 21, false, 14, {2, 3, 3, 3, 3, 3}},
        {4, 31, false, 22, {2, 4, 4, 4, 4, 4, 4}},
        {1, 1, true, 1, {1}},
        {10, 5, true, 10, {2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VolleyBulletsPerSecond(c.bullets, c.level, c.tutorial), c.perSecond);
        EXPECT_EQ(VolleyLayout(c.bullets, c.level, c.tutorial), c.rows)
            << c.bullets << " at " << c.level;
    }
    // The cap of 45 rows: 3 and then 44 rows of 5, 223 bullets a second.
    std::vector<int> big = VolleyLayout(300, 60, false);
    ASSERT_EQ(big.size(), 45u);
    EXPECT_EQ(big[0], 3);
    int sum = 0;
    for (int r : big) sum += r;
    EXPECT_EQ(sum, 223);
    EXPECT_EQ(VolleyLayout(INT_MAX, 60, false).size(), 45u);

    EXPECT_EQ(BulletOffsets(3, 0.2f), (std::vector<float>{0, 0.2f, -0.2f}));
    EXPECT_EQ(BulletOffsets(4, 0.2f), (std::vector<float>{0.1f, -0.1f, 0.3f, -0.3f}));
}

TEST(SpaceGunRules, PricesLabelsBackgroundsBoss) {
    const std::pair<int, int> prices[] = {{1, 200},  {2, 200},  {3, 200}, {4, 300},
                                          {5, 300},  {6, 300},  {7, 400}, {9, 400},
                                          {11, 500}, {13, 600}, {15, 600}};
    for (auto [n, p] : prices) EXPECT_EQ(UpgradePrice(n), p) << n;

    const std::pair<int64_t, const char*> labels[] = {
        {0, "0"},
        {7, "7"},
        {1000, "1000"},
        {1001, "1.0k"},
        {1050, "1.1k"},
        {1500, "1.5k"},
        {1000000, "1000.0k"},
        {1000001, "1.0m"},
        {2500000, "2.5m"},
        {1000000000000000001LL, "1.0Q"},
        {INT64_MAX, "9.2Q"},
    };
    for (auto [v, text] : labels) EXPECT_EQ(ToSimpleK(v), text) << v;

    const std::pair<int, int> bands[] = {{1, 0},  {9, 0},  {10, 1}, {24, 1},  {25, 2}, {39, 2},
                                         {40, 3}, {69, 3}, {70, 4}, {109, 4}, {110, 5}};
    for (auto [level, index] : bands) EXPECT_EQ(BackgroundIndex(level), index) << level;

    EXPECT_EQ(BossHealth(10, 1, 1), 240);
    EXPECT_EQ(BossHealth(INT_MAX, INT_MAX, INT_MAX), (int64_t(INT_MAX) * 3) * 20);
    for (auto [from, to] : {std::pair{13, 20}, {20, 30}, {19, 20}, {1, 10}})
        EXPECT_EQ(NextBossLevelStore(from) + 1, to) << from;
    EXPECT_EQ(FillPercentText(0.456f), "46");
    EXPECT_EQ(FillPercentText(0.05f), "05");
    EXPECT_EQ(FillPercentText(0.125f), "13");
    EXPECT_EQ(FillPercentText(0), "00");
    EXPECT_EQ(FillPercentText(1), "100");
}

TEST(SpaceGunRules, PowerBallCountsAndSkipExclusion) {
    EXPECT_EQ(PowerBallsForLevel(100, 1), 5);
    for (auto [r, n] : {std::pair{1, 2}, {60, 2}, {61, 1}, {90, 1}, {91, 0}, {100, 0}})
        EXPECT_EQ(PowerBallsForLevel(r, 2), n) << r;
    // A skip ball at 12: held back at 12 to 14, at 15 for k = 3 only, offered from 16.
    struct Case {
        int level, k;
        bool excluded;
    } cases[] = {{12, 2, true},  {14, 2, true},  {15, 2, false}, {15, 3, true},
                 {16, 3, false}, {16, 2, false}, {13, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(SkipBallExcluded(c.level, 12, c.k), c.excluded) << c.level << " k " << c.k;
    EXPECT_FALSE(SkipBallExcluded(1, 0, 3));  // never spawned
}

TEST(SpaceGunRules, ServerStatisticsNeverThrowNorLower) {
    int v = -1;
    EXPECT_TRUE(ParseStatistic("12", v));
    EXPECT_EQ(v, 12);
    for (const char* bad : {"", "1x", " 1", "+3", "99999999999", "1.5", "abc"})
        EXPECT_FALSE(ParseStatistic(bad, v)) << bad;
    struct Case {
        int stored;
        const char* server;
        int restored;
    } cases[] = {{3, "", 3},  {0, "", 1},  {3, "5", 5},
                 {5, "3", 5}, {2, "x", 2}, {2, "99999999999", 2},
                 {1, "-7", 1}};
    for (const Case& c : cases) EXPECT_EQ(RestoreCounter(c.stored, c.server), c.restored);
    EXPECT_EQ(RestoreLevel(5, 0), 5);
    EXPECT_EQ(RestoreLevel(0, 0), 1);
    EXPECT_EQ(RestoreLevel(3, 7), 7);
    EXPECT_EQ(RestoreLevel(9, 4), 9);
}

}  // namespace
}  // namespace kq::spacegun
