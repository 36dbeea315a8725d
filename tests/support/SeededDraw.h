// A repeatable DrawInt for rule tests: uniform draws, both ends included, from a seeded generator.
#pragma once

#include <memory>
#include <random>

#include "framework/ScoreRules.h"

namespace kq::testing {

inline DrawInt SeededDraw(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

}  // namespace kq::testing
