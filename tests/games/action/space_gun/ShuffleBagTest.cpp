// The weighted shuffle bag: every copy once per cycle, the biased draw kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/action/ShuffleBag.h"

namespace kq {
namespace {

ShuffleBag<float> SpawnerBag(uint32_t seed) {
    // The lambda holds the source by shared pointer, so it outlives this function and copies of
    // the bag go on drawing from the same sequence.
    auto source = std::make_shared<RandomSource>(seed);
    ShuffleBag<float> bag(4, [source](int max) { return source->Next(max); });
    // The four fills make 17 copies, so the 4 given to the constructor does not limit the size.
    // The order matters: 0.12 goes in last, which the first-draw check relies on.
    bag.Add(0.03f, 10);
    bag.Add(0.06f, 4);
    bag.Add(0.09f, 2);
    bag.Add(0.12f, 1);
    return bag;
}

TEST(ShuffleBag, TwoAndOneGiveTheirCountsThenRestart) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        auto source = std::make_shared<RandomSource>(seed);
        ShuffleBag<char> bag(4, [source](int max) { return source->Next(max); });
        bag.Add('a', 2);
        bag.Add('b', 1);
        std::string drawn;
        // With three elements the position starts at 2 and drops by one per draw, reaching 0 after
        // two.
        for (int i = 0; i < 2; ++i) drawn += bag.Next();
        EXPECT_EQ(bag.currentPosition, 0);
        // Read before the third draw, which returns this element and sets the position back to 2.
        const char elementZero = bag.data[0];
        drawn += bag.Next();
        EXPECT_EQ(drawn.back(), elementZero);  // the third draw is element 0
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, "aab") << seed;
        EXPECT_EQ(bag.currentPosition, 2);  // the fourth draw starts a new cycle
        // The last element is never the first draw after Add: 'b' sits last.
        ShuffleBag<char> fresh(4, [source](int max) { return source->Next(max); });
        fresh.Add('a', 2);
        fresh.Add('b', 1);
        // The first index is drawn below position 2, so it can only be 0 or 1, and both hold 'a'.
        EXPECT_EQ(fresh.Next(), 'a');
    }
}

TEST(ShuffleBag, OneElementAndEmptyBags) {
    ShuffleBag<int> one(1);
    one.Add(5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(one.Next(), 5);
    ShuffleBag<int> empty(1);
    EXPECT_EQ(empty.Next(), 0);
}

TEST(ShuffleBag, AddMidCycleMakesDrawnElementsEligibleAgain) {
    auto bag = SpawnerBag(3);
    for (int i = 0; i < 10; ++i) bag.Next();
    // The position starts at 16, the last index of 17, and ten draws bring it to 6.
    EXPECT_EQ(bag.currentPosition, 6);
    bag.Add(0.5f, 1);
    // Adding moves the position to the new last index, so the next 18 draws form one whole cycle,
    // including the ten copies already drawn.
    EXPECT_EQ(bag.currentPosition, 17);
    std::map<float, int> counts;
    for (int i = 0; i < 18; ++i) counts[bag.Next()]++;
    EXPECT_EQ(counts[0.03f], 10);
    EXPECT_EQ(counts[0.5f], 1);
}

TEST(ShuffleBag, EverySeventeenDrawsGiveTheFill) {
    for (uint32_t seed = 0; seed < 30; ++seed) {
        auto bag = SpawnerBag(seed);
        EXPECT_NE(bag.Next(), 0.12f) << seed;  // the final 0.12 is never drawn first
        // The check above used up a draw; rebuilding with the same seed lines each group of 17 up
        // with a full cycle.
        bag = SpawnerBag(seed);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::map<float, int> counts;
            // Floats work as map keys here because the bag returns the stored values without any
            // arithmetic.
            for (int i = 0; i < 17; ++i) counts[bag.Next()]++;
            EXPECT_EQ(counts[0.03f], 10);
            EXPECT_EQ(counts[0.06f], 4);
            EXPECT_EQ(counts[0.09f], 2);
            EXPECT_EQ(counts[0.12f], 1);
        }
    }
}

}  // namespace
}  // namespace kq
