// Random numbers: one seedable process generator that tests can replace.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "engine/core/Math.h"

namespace kq {

class Random {
  public:
    static void InitState(uint32_t seed);
    // [a, b) for integers; a when a >= b.
    static int Range(int a, int b);
    // [a, b] for floats.
    static float Range(float a, float b);
    static float value();  // [0, 1]
    static Vector2 insideUnitCircle();
    // Replaces the source of raw 32-bit values (tests); nullptr restores the built-in generator.
    static void SetSource(std::function<uint32_t()> source);

    // The seed given to the program (--seed), which every game's own generator takes; none when
    // the program was started without one.
    static void SetProcessSeed(std::optional<uint32_t> seed);
    static std::optional<uint32_t> processSeed();

  private:
    static uint32_t Next();
};

// A generator instance of a game's own (its draws do not disturb Random's sequence). Seeded with
// the program's --seed when there is one, otherwise from the clock.
class RandomSource {
  public:
    RandomSource();
    explicit RandomSource(uint32_t seed);
    void Seed(uint32_t seed) { engine_.seed(seed); }
    // A non-negative int in [0, INT_MAX).
    int Next();
    // [0, max); 0 when max <= 0.
    int Next(int max);
    // [min, max); min when min >= max.
    int Next(int min, int max);
    // [0, 1).
    double NextDouble();

  private:
    std::mt19937 engine_;
};

}  // namespace kq
