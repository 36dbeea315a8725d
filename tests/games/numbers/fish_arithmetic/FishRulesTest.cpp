// The fish game's keypad entry, answer check and level bar.
#include <gtest/gtest.h>

#include "games/numbers/fish_arithmetic/FishRules.h"

using namespace kq;
using namespace kq::fish;

TEST(FishRules, EntryValues) {
    // Leading zeros are dropped. The largest 32-bit int still counts; one more gives no value
    // instead of wrapping round, and so does an empty entry or one with a letter in it.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", std::nullopt},
        {"7", 7},
        {"0012", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"12a", std::nullopt},
    };
    for (auto& [entry, value] : cases) EXPECT_EQ(EntryValue(entry), value) << entry;
}

TEST(FishRules, BackSpace) {
    // Up to four characters lose the last one; longer entries are cut straight to their first
    // three, so 12345 becomes 123.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"1", ""}, {"1234", "123"}, {"12345", "123"}, {"123456789", "123"}};
    for (auto& [in, out] : cases) EXPECT_EQ(BackSpace(in), out) << in;
}

namespace {
// The braces clear the array first, so slots not named are off screen.
std::array<bool, kSlots> OnScreen(std::initializer_list<int> slots) {
    std::array<bool, kSlots> a{};
    for (int s : slots) a[size_t(s)] = true;
    return a;
}
std::vector<int> Slots(const CheckResult& r) {
    std::vector<int> out;
    // Pop order is kept, so comparing the lists also checks the order of the chain.
    for (auto& p : r.pops) out.push_back(p.slot);
    return out;
}
}  // namespace

TEST(FishRules, AnswerChecks) {
    std::array<int, kSlots> results{};
    // Distinct results from 100 up make 3 and 7, both set to 8 below, the only pair sharing an
    // answer; 111 belongs to slot 11 alone.
    for (int i = 0; i < kSlots; ++i) results[size_t(i)] = 100 + i;
    results[3] = 8;
    results[7] = 8;
    struct Case {
        const char* name;
        std::array<bool, kSlots> onScreen;
        const char* entry;
        bool tutorial;
        std::vector<int> pops;
        int wrongComments;
    };
    // In the chain case 111 hits the golden slot 11, which pops 13 and 15 going up and then 10 and
    // 9 going down. In the tutorial, slots 2 and 4 are missed before 7 matches, hence two
    // comments.
    const Case cases[] = {
        {"one entry pops every match", OnScreen({3, 5, 7}), "8", false, {3, 7}, 0},
        {"a wrong entry pops nothing", OnScreen({3, 5, 7}), "9", false, {}, 0},
        {"an over-long entry matches nothing",
         OnScreen({3, 7}),
         "88888888888888888888",
         false,
         {},
         0},
        {"golden chain: forward, then backward",
         OnScreen({9, 10, 11, 13, 15}),
         "111",
         false,
         {11, 13, 15, 10, 9},
         0},
        {"a balloon off screen is not checked", OnScreen({5}), "103", false, {}, 0},
        {"tutorial: one pop per Enter", OnScreen({3, 7}), "8", true, {3}, 0},
        {"tutorial: a comment per miss", OnScreen({2, 4, 7}), "8", true, {7}, 2},
        {"empty entry checks nothing", OnScreen({3, 7}), "", true, {}, 0},
    };
    for (const Case& c : cases) {
        // CheckAnswer clears the slots it pops, so each case works on its own copy.
        auto screen = c.onScreen;
        CheckResult r = CheckAnswer(screen, results, c.entry, 11, c.tutorial);
        EXPECT_EQ(Slots(r), c.pops) << c.name;
        EXPECT_EQ(r.wrongComments, c.wrongComments) << c.name;
        for (int s : c.pops) EXPECT_FALSE(screen[size_t(s)]) << c.name;
    }
}

TEST(FishRules, GoldenChainPopsAreAllGolden) {
    std::array<int, kSlots> results{};
    // The other results stay 0, so 12 and 2 do not match the 5 and can only pop through the chain.
    results[11] = 5;
    auto screen = OnScreen({2, 11, 12});
    CheckResult r = CheckAnswer(screen, results, "5", 11, false);
    ASSERT_EQ(Slots(r), (std::vector<int>{11, 12, 2}));
    for (auto& p : r.pops) EXPECT_TRUE(p.golden);
    EXPECT_TRUE(r.golden);
    // The backward half of the chain starts from the golden slot itself.
    EXPECT_EQ(r.reversegoldIndex, 11);
}

TEST(FishRules, LevelBarPath) {
    LevelBar bar;
    std::vector<float> xs;
    for (int c = 0; c < 33; ++c) {
        // The bar carries its position from call to call, so the counts must come in order; c is
        // one less than the number of the answer.
        StepLevelBar(bar, c);
        xs.push_back(bar.position.x);
    }
    // Answers 2, 4, 6, 8 step 80 left; the 13th sets 0 and a step of 5.
    EXPECT_FLOAT_EQ(xs[1], 40);
    // The bar starts at 120 and has made four steps by c = 7, ending at -200.
    EXPECT_FLOAT_EQ(xs[7], 120 - 4 * 80);
    EXPECT_FLOAT_EQ(xs[12], 0);
    EXPECT_FLOAT_EQ(xs[13], -5);   // answer 14 (c = 13, 13 % 12 = 1)
    EXPECT_FLOAT_EQ(xs[19], -20);  // answers 14, 16, 18, 20
    // The remainders 1, 3, 5 and 7 of c by 12 make a step. The bar is still at -20 here, so 21 and
    // 23, with remainders 9 and 11, moved nothing.
    EXPECT_FLOAT_EQ(xs[24], -20);  // c = 24 gives 0: no step, no second reset
    EXPECT_FLOAT_EQ(xs[25], -25);
    bool repositioned = true;
    LevelBar other;
    // A position the normal path does not reach shows that the 13th answer sets x outright instead
    // of stepping from where the bar was.
    other.position = {999, 0, 0};
    StepLevelBar(other, 12, &repositioned);
    EXPECT_TRUE(repositioned);
    EXPECT_FLOAT_EQ(other.position.x, 0);  // whatever the path before
}
