// Eggs farm's numbers.
#include "games/action/eggs_farm/EggsRules.h"

#include <algorithm>

namespace kq::eggs {

std::array<EggKind, kPoolSize> InitialPool() {
    std::array<EggKind, kPoolSize> pool{};
    // Flips between 0 and 1 from slot 10 on: 10, 12, 14, 16 and 18 become black, 11 to 19 odd stay
    // normal.
    int typeIndex = 0;
    for (int i = 0; i < kPoolSize; ++i) {
        if (i < 10) {
            pool[size_t(i)] = EggKind::Normal;
        } else if (typeIndex == 0) {
            pool[size_t(i)] = EggKind::Black;
            typeIndex = 1;
        } else {
            pool[size_t(i)] = EggKind::Normal;
            typeIndex = 0;
        }
    }
    return pool;
}

int PoolTop(int correctAnswers, int current) {
    // The higher limit is tested first, because 12 or more answers would also pass the test for 5.
    if (correctAnswers >= 12) return 19;
    if (correctAnswers >= 5) return 14;
    return current;
}

int NextPoolIndex(int index, int top) {
    if (index < top) return index + 1;
    if (index == top) return 0;
    return index;
}

int NextHen(int previous, int total, int draw) {
    int hen = draw;
    // A repeated draw moves on to the next hen, wrapping at the end: with three hens, previous 2
    // and draw 2 give 3, which becomes 0. This needs at least two hens.
    if (hen == previous) {
        ++hen;
        if (hen == total) hen = 0;
    }
    return hen;
}

int NextTutorialHen(int current, int total) {
    return current + 1 == total ? 0 : current + 1;
}

float DrawInterval(float frequency, float current, const DrawFloat& draw) {
    // Above 0.35 the lower end of the draw stays over 0.05 s, so the interval cannot reach zero.
    if (frequency > 0.35f) return draw(frequency - 0.3f, frequency);
    return current;
}

Difficulty AfterNormalCatch(float speed, float frequency) {
    Difficulty d{speed + 2.0f, frequency};
    // Shortening stops just above 0.4: 0.42 becomes 0.405, which later catches leave alone.
    if (d.frequency > 0.415f) d.frequency -= 0.015f;
    return d;
}

Thresholds ThresholdsAfterCatch(int score, int goldenEggIndex, int mouseIndex) {
    Thresholds t{goldenEggIndex, mouseIndex, false, false};
    // One step per call: a score of 45000 against 20000 gives a golden egg and 40000, and the next
    // catch gives another and 60000.
    if (score >= t.goldenEggIndex) {
        t.goldenEggIndex += 20000;
        t.golden = true;
    }
    if (score >= t.mouseIndex) {
        t.mouseIndex += 5000;
        t.mouse = true;
    }
    return t;
}

// The writes must be applied in the order returned. A slot blackened in round 0 may be the one
// round 1 refills with its normal spare, and then the later write wins.
std::vector<SlotWrite> BlackSlotSwap(std::array<int, kSpares>& repeated, const DrawInt& draw) {
    std::vector<SlotWrite> writes;
    for (int i = 0; i < kSpares; ++i) {
        writes.push_back({repeated[size_t(i)], i, false});
        const int r = draw(0, 10);
        repeated[size_t(i)] = r;
        writes.push_back({r, i, true});
    }
    return writes;
}

float BasketX(float pointerX, int width) {
    const float half = float(width / 2);
    return std::clamp(pointerX, -half, float(width));
}

BasketFill AddToBasket(int eggs, int totalCorrectAnswers) {
    BasketFill f;
    f.eggs = eggs;
    // With six eggs the result keeps the count and leaves every flag false.
    if (eggs > kBasketFull - 1) return f;
    f.accepted = true;
    f.picture = eggs;
    f.eggs = eggs + 1;
    // True for the third egg alone, so the collider is raised once per filling.
    f.raiseCollider = f.eggs == 3;
    if (f.eggs == kBasketFull) {
        f.full = true;
        f.bonusAnim = totalCorrectAnswers % 18 == 0;
    }
    return f;
}

}  // namespace kq::eggs
