// The space gun's numbers as plain functions: level quota, size classes, pacing, meteor health,
// volleys, prices, the health label, backgrounds, the boss, power balls and server statistics.
// Float values are computed in 32-bit floats step by step; float-to-int conversions truncate
// toward zero and saturate at the int range.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace kq::spacegun {

// Truncation toward zero, saturating (NaN gives 0).
int SaturatingInt(float value);
int64_t SaturatingInt64(float value);
int ClampToInt(int64_t value);

// The level quota curve in smallest-meteor units (20 for n <= 1).
int CalcBallsNeededForLevel(int n);
// The quota of level L: the curve, capped at 20 up to level 20.
int BallsNeededInLevel(int level);
// The meteor kinds (1-based) a level draws from, with n kinds in the scene.
std::vector<int> SizeClassesForLevel(int level, int kinds);

// 3 + the fire-rate counter.
float BulletsPerSecond(int rateCounter);
// 1 + 0.2 x the fire-power counter.
float FirePower(int powerCounter);
// A bullet's damage: the fire power truncated; a missile's: 100 x the fire power, truncated.
int64_t BulletDamage(float firePower);
int64_t MissileDamage(float firePower);
// The level's health ceiling: trunc(bps x (fire power x 5)).
int MaxBallValue(float bulletsPerSecond, float firePower);

// The upper pacing potential a level starts with.
float MaxPotential(int level);
// The (min, max) ceilings of the two pacing potentials.
std::pair<float, float> PotentialClamps(int level, bool bossLevel);

// One arrival's choice of kind and health.
struct ArrivalInput {
    int level = 1;             // the stored level L
    int spawnedMeteors = 0;    // N
    int spawnedUnits = 0;      // U
    int quota = 20;            // Q
    int counterSum = 2;        // fire-rate counter + fire-power counter
    float multiplier = 0.03f;  // the bag's next multiplier
    int64_t scoreForBallValue = 0;
    float firePowerAtStartOfLevel = 1.2f;
    int maxBallValue = 24;
    float playTimeInLevel = 0;
    std::vector<int> sizeClasses;  // the level's kinds
    std::vector<int> unitsOfKind;  // units of kind k at index k - 1 (kind 1 holds 1)
};
struct Arrival {
    int kind = 1;
    int health = 1;
};
// Steps 2 to 16 of an arrival. `workingSizes` is the level's working copy of the size classes
// (refilled when empty, one drawn value removed); `pickIndex` draws an index in [0, n) and
// `source` the health draws.
Arrival DrawMeteorHealth(const ArrivalInput& in, std::vector<int>& workingSizes,
                         RandomSource& source, const std::function<int(int)>& pickIndex);

// The bullets fired per second and the bullets of each row, in firing order.
int VolleyBulletsPerSecond(int bullets, int level, bool tutorial);
std::vector<int> VolleyLayout(int bullets, int level, bool tutorial);
// Local x offsets of a row's bullets, spacing s: odd 0, +s, -s, +2s...; even +s/2, -s/2, +3s/2...
std::vector<float> BulletOffsets(int count, float spacing);

// The price of the next upgrade for a counter value.
int UpgradePrice(int counter);
// The health label: plain up to 1000, then one decimal and k, m, b, t, q, Q.
std::string ToSimpleK(int64_t value);
// The background picture of a level band.
int BackgroundIndex(int level);
// The boss's health: (L + c1 + c2) x 20.
int64_t BossHealth(int level, int rateCounter, int powerCounter);
// The level stored by the skip to the next boss level, before the level end adds 1.
int NextBossLevelStore(int level);
// Power balls of a level from a draw r in [1, 100].
int PowerBallsForLevel(int r, int level);
// Whether a skip-level ball is held back at `level` after one at `lastSkipLevel`, with k in {2, 3}.
bool SkipBallExcluded(int level, int lastSkipLevel, int k);
// The game-over caption's number: the bar's fill x 100, two digits, rounded half away from zero.
std::string FillPercentText(float fill);

// A server statistic as a whole decimal int; false for anything else (the stored value stays).
bool ParseStatistic(const std::string& text, int& out);
// The restored upgrade counter: the server's when it is higher, and at least 1.
int RestoreCounter(int stored, const std::string& serverText);
// The restored level: the server's when it is higher, and at least 1.
int RestoreLevel(int stored, int server);

}  // namespace kq::spacegun
