// A game's own generator: the program's seed makes its draws repeat; its ranges hold.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Random.h"

namespace kq {
namespace {

TEST(RandomSource, TheProcessSeedReplaysEveryNewSource) {
    // The seed must be set before the sources are constructed, since both are created without one
    // of their own.
    Random::SetProcessSeed(1234u);
    RandomSource a, b;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(), b.Next());
    // The seed is shared by the whole process, so it is cleared for the tests that follow.
    Random::SetProcessSeed(std::nullopt);
    EXPECT_FALSE(Random::processSeed().has_value());
}

TEST(RandomSource, RangesHold) {
    RandomSource r(9);
    for (int i = 0; i < 2000; ++i) {
        int v = r.Next();
        EXPECT_GE(v, 0);
        EXPECT_LT(v, INT_MAX);
        int w = r.Next(3);
        EXPECT_GE(w, 0);
        EXPECT_LT(w, 3);
        int u = r.Next(7, 10);
        EXPECT_GE(u, 7);
        EXPECT_LT(u, 10);
        double d = r.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // An empty range returns its lower bound instead of failing.
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(5, 5), 5);
}

}  // namespace
}  // namespace kq
