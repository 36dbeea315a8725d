// Eggs farm's numbers as plain functions: the egg pool and its black slots, the hen that lays
// next, the laying interval, the difficulty after a catch, the score thresholds of the golden egg
// and the mouse, the basket's reach and its fill. Float values are computed in 32-bit floats step
// by step, as the scene keeps them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::eggs {

constexpr int kPoolSize = 20;
constexpr int kSpares = 4;  // extra black eggs, and as many normal eggs to refill their slots
constexpr int kBasketFull = 6;

enum class EggKind { Normal, Black, Golden };

// Slots 0-9 normal, 10-19 black and normal in turn, starting black.
std::array<EggKind, kPoolSize> InitialPool();

// The last pool slot in use for `correctAnswers`: 14 from 5 to 11, 19 from 12; otherwise the
// current one.
int PoolTop(int correctAnswers, int current = 10);
// The slot after `index`: the next one, and 0 after the last slot in use.
int NextPoolIndex(int index, int top);

// The hen of the next cycle from a draw in [0, total): never the previous hen again.
int NextHen(int previous, int total, int draw);
// The tutorial's hens simply take turns.
int NextTutorialHen(int current, int total);

// A uniform float in [lo, hi], both ends included.
using DrawFloat = std::function<float(float lo, float hi)>;
// The interval of the next cycle: a draw in [frequency - 0.3, frequency] while the nominal
// frequency is above 0.35; otherwise the current interval stays.
float DrawInterval(float frequency, float current, const DrawFloat& draw);

struct Difficulty {
    float speed = 0;
    float frequency = 0;
};
// A normal egg caught in play: 2 px/s faster (no bound), 0.015 s shorter while above 0.415.
Difficulty AfterNormalCatch(float speed, float frequency);

// The thresholds after a normal catch has been scored: at most one golden egg and one mouse, the
// next catch catches up with a score that passed several.
struct Thresholds {
    int goldenEggIndex = 0;
    int mouseIndex = 0;
    bool golden = false;
    bool mouse = false;
};
Thresholds ThresholdsAfterCatch(int score, int goldenEggIndex, int mouseIndex);

// One write into the pool of the black-slot swap: `slot` takes spare number `spare`, black or
// normal.
struct SlotWrite {
    int slot = 0;
    int spare = 0;
    bool black = false;
    bool operator==(const SlotWrite&) const = default;
};
// Four rounds: the slot chosen last time gets its normal spare back, then a draw in [0, 11)
// takes the black spare. `repeated` holds the slots chosen (all 0 before the first swap).
std::vector<SlotWrite> BlackSlotSwap(std::array<int, kSpares>& repeated, const DrawInt& draw);

// The basket's x for a pointer at `pointerX` on a screen `width` pixels wide: clamped to
// [-width / 2, width] (integer halving).
float BasketX(float pointerX, int width);

// One normal egg into a basket holding `eggs` (0-6).
struct BasketFill {
    bool accepted = false;  // false once six lie in it: nothing changes
    int picture = 0;        // basket picture to show (1-6 eggs: 0-5)
    int eggs = 0;           // eggs afterwards
    bool raiseCollider = false;
    bool full = false;       // the basket empties; the multiplier resets
    bool bonusAnim = false;  // a full basket on a multiple of 18 correct answers
};
BasketFill AddToBasket(int eggs, int totalCorrectAnswers);

}  // namespace kq::eggs
