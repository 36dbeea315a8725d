// The space gun's numbers as plain functions.
#include "games/action/space_gun/SpaceGunRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace kq::spacegun {

// Turns level, upgrade counters and play state into the game's quotas, damage, meteor health,
// volleys, prices and labels. The functions keep no state between calls; the one list that lasts
// across arrivals, the working sizes, belongs to the caller and is changed in place. The counters
// become rate and fire power first, and damage and the health ceiling are worked out from those.
// Wide integers and the saturating conversions at the top keep extreme inputs within range.
int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31, the first value too large. Converting an
    // out-of-range float to int is undefined, hence the checks before the cast.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return int(value);
}

int64_t SaturatingInt64(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0f) return INT64_MAX;
    if (value <= -9223372036854775808.0f) return INT64_MIN;
    return int64_t(value);
}

int ClampToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Each level adds a step that itself shrinks, more slowly as the quota grows. The sum runs 20, 22,
// 23.9, so level 3 needs 23 after truncation.
int CalcBallsNeededForLevel(int n) {
    float a = 20.0f;
    float step = 2.0f;
    for (int i = 1; i < n; ++i) {
        const float before = a, stepBefore = step;
        a = a + step;
        if (a < 25.0f)
            step = std::max(step - 0.1f, 1.0f);
        else if (a < 50.0f)
            step = std::max(step - 0.1f, 0.25f);
        else if (a < 75.0f)
            step = std::max(step - 0.025f, 0.1f);
        else if (a < 100.0f)
            step = std::max(step - 0.0125f, 0.05f);
        else
            step = std::max(step - 0.00625f, 0.025f);
        // Far out the float sum stops moving: every further level has the same quota.
        if (a == before && step == stepBefore) break;
    }
    return SaturatingInt(a);
}

int BallsNeededInLevel(int level) {
    const int q = CalcBallsNeededForLevel(level);
    // The curve starts at 20 and only rises, so levels up to 20 all need exactly 20.
    return level <= 20 ? std::min(q, 20) : q;
}

std::vector<int> SizeClassesForLevel(int level, int kinds) {
    int top = level <= 20 ? kinds - 2 : level <= 50 ? kinds - 1 : kinds;
    // With 5 kinds the bands give 1 to 3, 1 to 4 and 1 to 5. Few or no kinds still yield kind 1,
    // so the list is never empty.
    top = std::clamp(top, 1, std::max(kinds, 1));
    std::vector<int> out;
    for (int k = 1; k <= top; ++k) out.push_back(k);
    return out;
}

float BulletsPerSecond(int rateCounter) {
    return 3.0f + float(rateCounter);
}

float FirePower(int powerCounter) {
    const float added = 0.2f * float(powerCounter);
    return 1.0f + added;
}

int64_t BulletDamage(float firePower) {
    // Truncation means damage grows in whole steps: counter 4 gives power 1.8 and damage 1,
    // counter 5 gives 2.
    return SaturatingInt64(firePower);
}

int64_t MissileDamage(float firePower) {
    const float damage = firePower * 100.0f;
    return SaturatingInt64(damage);
}

int MaxBallValue(float bulletsPerSecond, float firePower) {
    const float perHit = firePower * 5.0f;
    const float value = bulletsPerSecond * perHit;
    return SaturatingInt(value);
}

float MaxPotential(int level) {
    const float grown = 0.01f * float(level) + 2.0f;
    return std::min(grown, 5.0f);
}

std::pair<float, float> PotentialClamps(int level, bool bossLevel) {
    if (!bossLevel) return {4.0f, 8.0f};
    // Integer division groups boss levels by tens, so 10 to 19 take the first case. From level 60
    // the limits equal those of ordinary levels.
    switch (level / 10) {
        case 1:
            return {2.0f, 3.0f};
        case 2:
            return {3.0f, 4.0f};
        case 3:
            return {4.0f, 5.0f};
        case 4:
            return {4.0f, 6.0f};
        case 5:
            return {4.0f, 7.0f};
        default:
            return {4.0f, 8.0f};
    }
}

Arrival DrawMeteorHealth(const ArrivalInput& in, std::vector<int>& workingSizes,
                         RandomSource& source, const std::function<int(int)>& pickIndex) {
    Arrival out;
    const int64_t L = in.level;
    const float n5 = float(in.spawnedMeteors) / 5.0f;
    const float grown = n5 * 0.9f + 0.1f;
    const float scaled = grown * float(in.counterSum);
    // The floor rises with the arrivals so far and the upgrades. It is at least 2.
    int64_t base = std::max<int64_t>(2, SaturatingInt(scaled));

    // Sizes are drawn without replacement across calls, so each one in the list comes up before a
    // refill.
    if (workingSizes.empty()) workingSizes = in.sizeClasses;
    // The first arrival of a level has a fixed size of 2 and draws no index.
    int size = 2;
    if (in.spawnedMeteors != 0 && !workingSizes.empty()) {
        int i = pickIndex ? pickIndex(int(workingSizes.size())) : 0;
        i = std::clamp(i, 0, int(workingSizes.size()) - 1);
        size = workingSizes[size_t(i)];
    }
    auto first = std::find(workingSizes.begin(), workingSizes.end(), size);
    // Only one copy is removed. A fixed size 2 that is not in the list removes nothing.
    if (first != workingSizes.end()) workingSizes.erase(first);

    // From the drawn size down, the first kind whose units still fit into the quota.
    const int kinds = int(in.unitsOfKind.size());
    const int64_t room = int64_t(in.quota) - in.spawnedUnits;
    // With 2 units of room and kinds holding 1, 2 and 4 units, a drawn size 3 drops to kind 2. The
    // clamp keeps the index inside the unit list.
    int kind = std::clamp(size, 1, std::max(kinds, 1));
    while (kind > 1 && in.unitsOfKind[size_t(kind - 1)] > room) --kind;
    const int units = kinds > 0 ? in.unitsOfKind[size_t(kind - 1)] : 1;
    out.kind = kind;

    const int64_t g = in.scoreForBallValue + 10 * L;
    int64_t h = g;
    // Every third arrival, counted from the first, uses a quarter of the score value, but stays
    // above the floor.
    if (in.spawnedMeteors % 3 == 0) h = std::max(g / 4, base + 1);
    const float fh = in.multiplier * float(h);
    base = std::max<int64_t>(base, SaturatingInt(fh));
    // With level 10, score value 100, multiplier 0.25 and fire power 2, arrival number 5 gets 200
    // x 0.25 = 50, then a bound of 100, so health is drawn from 10 to 99.
    const float highF = in.firePowerAtStartOfLevel * float(base);
    int64_t high = SaturatingInt(highF);
    // Keeps the range at least one wide; otherwise the remainder below could divide by zero.
    if (L >= high) high = L + 1;

    auto draw = [&] { return L + int64_t(source.Next()) % (high - L); };
    int64_t v = draw();
    // Ten redraws at most, so a ceiling below the level cannot loop forever. What is still too
    // high is then cut to twice the ceiling.
    for (int tries = 0; tries < 10 && v > in.maxBallValue; ++tries) v = draw();
    v = std::min<int64_t>(v, 2 * int64_t(in.maxBallValue));
    if (in.playTimeInLevel <= 1.0f) v = L;
    // The arrival that fills the quota is quartered last, after the opening-second rule, and keeps
    // at least 1.
    if (int64_t(in.spawnedUnits) + units >= in.quota) v = std::max<int64_t>(v / 4, 1);
    out.health = ClampToInt(v);
    return out;
}

namespace {
// N and P of a pool build.
std::pair<int64_t, int64_t> VolleyRates(int bullets, int level, bool tutorial) {
    // Widened before the additions below, so a huge bullet count cannot overflow.
    const int64_t b = bullets;
    if (tutorial) return {b, 2};
    if (level <= 20) return {b + 4, 2};
    if (level <= 30) return {b + 10, 3};
    if (level <= 40) return {b + 18, 4};
    if (level <= 50) return {b + 18, 5};
    return {b + 28, 5};
}
}  // namespace

int VolleyBulletsPerSecond(int bullets, int level, bool tutorial) {
    return ClampToInt(VolleyRates(bullets, level, tutorial).first);
}

std::vector<int> VolleyLayout(int bullets, int level, bool tutorial) {
    auto [n, p] = VolleyRates(bullets, level, tutorial);
    const int64_t rows = std::max<int64_t>(n / p, 1);
    // Bullets 5 at level 10 give n = 9 and p = 2: 4 full rows plus 1 left over make 5 rows, fired
    // as 1, 2, 2, 2, 2.
    const int64_t count = std::clamp<int64_t>(rows + (n - rows * p), 1, 45);
    const int64_t full = std::min(p, n);
    const int64_t first = n - rows * full;
    std::vector<int> out;
    for (int64_t r = 0; r < count; ++r)
        out.push_back(ClampToInt(r == 0 && first >= 1 ? first : full));
    return out;
}

std::vector<float> BulletOffsets(int count, float spacing) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // An odd row has a bullet on the centre line, an even row straddles it. A count of zero or
        // less gives no offsets.
        if (count % 2 == 1) {
            // 0, +s, -s, +2s, -2s ...
            const int k = (i + 1) / 2;
            const float sign = i % 2 == 1 ? 1.0f : -1.0f;
            out.push_back(i == 0 ? 0.0f : sign * float(k) * spacing);
        } else {
            // +s/2, -s/2, +3s/2, -3s/2 ...
            const int k = i / 2;
            const float sign = i % 2 == 0 ? 1.0f : -1.0f;
            out.push_back(sign * (float(k) + 0.5f) * spacing);
        }
    }
    return out;
}

int UpgradePrice(int counter) {
    const int64_t n = counter;
    // The price rises by 100 every three counters: 0 costs 100, 1 to 3 cost 200, 4 to 6 cost 300.
    const int64_t price = n % 3 == 0 ? n / 3 * 100 + 100 : n / 3 * 100 + 200;
    return ClampToInt(price);
}

std::string ToSimpleK(int64_t value) {
    if (value <= 1000) return std::to_string(value);
    struct Band {
        int64_t top, unit;
        const char* letter;
    };
    static const Band bands[] = {
        {1000000LL, 1000LL, "k"},
        {1000000000LL, 1000000LL, "m"},
        {1000000000000LL, 1000000000LL, "b"},
        {1000000000000000LL, 1000000000000LL, "t"},
        {1000000000000000000LL, 1000000000000000LL, "q"},
        {INT64_MAX, 1000000000000000000LL, "Q"},
    };
    for (const Band& b : bands) {
        // Band tops are inclusive, so 1000000 reads 1000.0k and the next value starts the m band.
        if (value > b.top) continue;
        // Tenths of the unit, rounded half up (the value is positive), without a float.
        const __int128 tenths = (__int128(value) * 10 + b.unit / 2) / b.unit;
        return std::to_string(int64_t(tenths / 10)) + "." + std::to_string(int64_t(tenths % 10)) +
               b.letter;
    }
    return std::to_string(value);
}

int BackgroundIndex(int level) {
    if (level <= 9) return 0;
    if (level <= 24) return 1;
    if (level <= 39) return 2;
    if (level <= 69) return 3;
    if (level <= 109) return 4;
    return 5;
}

int64_t BossHealth(int level, int rateCounter, int powerCounter) {
    return (int64_t(level) + rateCounter + powerCounter) * 20;
}

int NextBossLevelStore(int level) {
    int64_t stored = int64_t(level) + 10;
    // Level 12 goes to 22, 20, then 19, and the later +1 lands on 20. Level 9 stays at 9 and so
    // reaches 10.
    stored -= stored % 10;
    stored -= 1;
    return ClampToInt(stored);
}

int PowerBallsForLevel(int r, int level) {
    if (level <= 1) return 5;
    if (r <= 60) return 2;
    if (r <= 90) return 1;
    return 0;
}

bool SkipBallExcluded(int level, int lastSkipLevel, int k) {
    // Zero means no skip so far. After a skip at level 10 with k = 2, levels up to 12 are held
    // back and 13 is free.
    return lastSkipLevel != 0 && int64_t(level) <= int64_t(lastSkipLevel) + k;
}

std::string FillPercentText(float fill) {
    const float percent = fill * 100.0f;
    // The clamp keeps infinite or huge fills within what lround can return.
    const long rounded = std::isnan(percent) ? 0 : std::lround(std::clamp(percent, -1e6f, 1e6f));
    // The sign is set aside so that padding counts digits only: 0.07 gives 07 and -0.05 gives -05.
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return rounded < 0 ? "-" + digits : digits;
}

bool ParseStatistic(const std::string& text, int& out) {
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so 12.5, trailing spaces and values beyond int all fail and
    // leave out untouched.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

int RestoreCounter(int stored, const std::string& serverText) {
    int server = 0;
    int counter = stored;
    // Text that does not parse counts as no server value: stored 3 stays 3, while a server 7
    // replaces it.
    if (ParseStatistic(serverText, server) && server > counter) counter = server;
    return std::max(counter, 1);
}

int RestoreLevel(int stored, int server) {
    return std::max(std::max(stored, server), 1);
}

}  // namespace kq::spacegun
