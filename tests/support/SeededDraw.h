// Repeatable DrawInts for rule tests: uniform draws from a seeded generator, or scripted values.
#pragma once

#include <deque>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "framework/ScoreRules.h"

namespace kq::testing {

inline DrawInt SeededDraw(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

// Hands out the given values in turn, for tests that fix every draw (checks each within bounds).
inline DrawInt ScriptedDraw(std::deque<int> values) {
    auto q = std::make_shared<std::deque<int>>(std::move(values));
    return [q](int lo, int hi) {
        EXPECT_FALSE(q->empty()) << "more draws than scripted";
        const int v = q->empty() ? lo : q->front();
        if (!q->empty()) q->pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}

}  // namespace kq::testing
