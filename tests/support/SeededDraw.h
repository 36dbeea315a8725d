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

namespace scripted {
inline DrawInt Draws(std::deque<int> values, bool thenLowest) {
    auto q = std::make_shared<std::deque<int>>(std::move(values));
    return [q, thenLowest](int lo, int hi) {
        if (!thenLowest) {
            EXPECT_FALSE(q->empty()) << "more draws than scripted";
        }
        const int v = q->empty() ? lo : q->front();
        if (!q->empty()) q->pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}
}  // namespace scripted

// Hands out the given values in turn, for tests that fix every draw (checks each within bounds).
inline DrawInt ScriptedDraw(std::deque<int> values) {
    return scripted::Draws(std::move(values), false);
}
// The same for tests that fix only the first draws: past them, the lowest of each range.
inline DrawInt ScriptedThenLowest(std::deque<int> values) {
    return scripted::Draws(std::move(values), true);
}

}  // namespace kq::testing
