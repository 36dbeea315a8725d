// Random numbers: one seedable process generator that tests can replace.
#pragma once

#include <cstdint>
#include <functional>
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

  private:
    static uint32_t Next();
};

}  // namespace kq
