// Eggs farm's rules: the pool, the hens, the interval and difficulty in 32-bit floats, the score
// thresholds, the black-slot swap and the basket.
#include <gtest/gtest.h>

#include <random>

#include "games/action/eggs_farm/EggsRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::eggs {
namespace {

// Both halves of the condition matter: slot 8 is even yet normal because it lies below 10, while
// slot 10 is black, 11 normal and 12 black again.
TEST(EggsPool, StartsWithTenNormalSlotsThenBlackAndNormalInTurn) {
    const auto pool = InitialPool();
    for (int i = 0; i < kPoolSize; ++i) {
        const EggKind expected = i >= 10 && i % 2 == 0 ? EggKind::Black : EggKind::Normal;
        EXPECT_EQ(pool[size_t(i)], expected) << "slot " << i;
    }
}

// The top moves in bands of the correct count: 10 up to 4 answers, 14 from 5 to 11 and 19 from 12
// on. The last row shows that it never shrinks: 3 answers with a current top of 14 keep 14. A
// count of 200 goes from 10 straight to 19.
TEST(EggsPool, TopGrowsWithTheCorrectAnswers) {
    struct Case {
        int correct, current, top;
    } cases[] = {{0, 10, 10},  {4, 10, 10},   {5, 10, 14}, {11, 10, 14},
                 {12, 14, 19}, {200, 10, 19}, {3, 14, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(PoolTop(c.correct, c.current), c.top) << c.correct << " correct answers";
}

// The top is inclusive, so a top of 10 gives rounds of eleven slots, 0 to 10. Thirteen launches
// are therefore one full round and the first two slots of the next.
TEST(EggsPool, SlotsAreLaunchedInOrderUpToTheTopAndOverAgain) {
    std::vector<int> order;
    int index = 0;
    for (int k = 0; k < 13; ++k) {
        order.push_back(index);
        index = NextPoolIndex(index, 10);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
    // A top that grows mid-round lets the index run on to it.
    EXPECT_EQ(NextPoolIndex(10, 14), 11);
    EXPECT_EQ(NextPoolIndex(14, 14), 0);
}

TEST(EggsHens, NoHenLaysTwiceInARowAndTheFirstEggNeverComesFromHenZero) {
    for (int total : {3, 5}) {
        // The seed depends only on the hen count, so a failing draw number can be reproduced.
        DrawInt draw = testing::SeededDraw(unsigned(total) * 7919u);
        int previous = 0;
        std::vector<int> seen(size_t(total), 0);
        for (int k = 0; k < 10000; ++k) {
            // A draw that equals the previous hen is moved on by one, wrapping at the total,
            // instead of being drawn again. Feeding each result back in as `previous` makes the
            // assertion below cover every consecutive pair.
            const int hen = NextHen(previous, total, draw(0, total - 1));
            ASSERT_NE(hen, previous) << "draw " << k << " of " << total << " hens";
            ASSERT_GE(hen, 0);
            ASSERT_LT(hen, total);
            ++seen[size_t(hen)];
            previous = hen;
        }
        // The shift favours the hen after the previous one on each launch, but it evens out over a
        // long run, to about 2000 launches each with five hens. The bound of 1000 is loose enough
        // to catch only a starved hen.
        for (int h = 0; h < total; ++h) EXPECT_GT(seen[size_t(h)], 1000) << "hen " << h;
    }
    // The scene starts with hen 0 as the "previous" one: a first draw of 0 moves on to hen 1.
    struct Case {
        int previous, total, draw, hen;
    } cases[] = {{0, 3, 0, 1}, {2, 3, 2, 0}, {4, 5, 4, 0}, {1, 5, 3, 3}, {1, 3, 1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(NextHen(c.previous, c.total, c.draw), c.hen)
            << c.previous << "/" << c.total << " draw " << c.draw;
}

TEST(EggsHens, TutorialHensTakeTurnsFromHenOne) {
    std::vector<int> order;
    // Starting at 0 makes hen 1 the first to lay; hen 0 gets its turn only after the wrap from hen
    // 2.
    int hen = 0;
    for (int k = 0; k < 5; ++k) order.push_back(hen = NextTutorialHen(hen, 3));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST(EggsInterval, IsDrawnBelowTheNominalOneOnlyAboveTheFloor) {
    float lo = -1, hi = -1;
    // The recorder keeps the bounds it was asked for and returns the upper one, so the result must
    // equal the nominal interval. The current interval of 9.0 has no influence when a draw is
    // made.
    DrawFloat record = [&](float a, float b) {
        lo = a;
        hi = b;
        return b;
    };
    EXPECT_EQ(DrawInterval(1.6f, 9.0f, record), 1.6f);
    EXPECT_EQ(lo, 1.6f - 0.3f);
    EXPECT_EQ(hi, 1.6f);
    // At 0.35 and below the interval keeps its value and nothing is drawn.
    for (float nominal : {0.35f, 0.2f}) {
        // Resetting to -1 makes a call visible: if `lo` is still -1 afterwards, the draw was not
        // used, and the 0.3 that comes back is the current interval passed in, not the nominal
        // one.
        lo = hi = -1;
        EXPECT_EQ(DrawInterval(nominal, 0.3f, record), 0.3f);
        EXPECT_EQ(lo, -1.0f);
    }
}

// Each step takes about 0.015 off. From 1.0, 39 steps would give exactly 0.415 and stop there, but
// float rounding leaves the value slightly above, so a 40th step brings it to 0.40000057.
// Evaluating this in double could change both the step count and the last value, which is why they
// are compared exactly.
TEST(EggsDifficulty, FrequencyStepsInFloatsUntilItIsNoLongerAbove0415) {
    struct Case {
        float start;
        int steps;
        float last;
    } cases[] = {{1.0f, 40, 0.40000057f}, {1.6f, 80, 0.40000117f}};
    for (const Case& c : cases) {
        Difficulty d{260.0f, c.start};
        int steps = 0;
        for (int k = 0; k < 200; ++k) {
            const Difficulty next = AfterNormalCatch(d.speed, d.frequency);
            EXPECT_EQ(next.speed, d.speed + 2.0f);
            // Catches past the end of the frequency steps still raise the speed, so the steps are
            // counted apart from the catches.
            if (next.frequency != d.frequency) ++steps;
            d = next;
        }
        EXPECT_EQ(steps, c.steps) << "from " << c.start;
        EXPECT_EQ(d.frequency, c.last) << "from " << c.start;
        EXPECT_EQ(d.speed, 660.0f);  // 200 catches, no upper bound
    }
}

TEST(EggsThresholds, BringAtMostOneGoldenEggAndOneMousePerCatch) {
    struct Case {
        int score, golden, mouse;
        bool bringsGolden, bringsMouse;
        int nextGolden, nextMouse;
    } cases[] = {
        {4990, 20000, 5000, false, false, 20000, 5000},
        {5000, 20000, 5000, false, true, 20000, 10000},
        // A jump from 4990 to 10020: one mouse now, the next at the following catch.
        {10020, 20000, 5000, false, true, 20000, 10000},
        {10030, 20000, 10000, false, true, 20000, 15000},
        {20000, 20000, 20000, true, true, 40000, 25000},
        {45000, 20000, 25000, true, true, 40000, 30000},
    };
    for (const Case& c : cases) {
        // A threshold is reached when the score equals it, and it then moves by one stride only:
        // 20000 for golden eggs, 5000 for mice. At 45000 the golden threshold goes from 20000 to
        // 40000, already below the score, so the next catch brings another.
        const Thresholds t = ThresholdsAfterCatch(c.score, c.golden, c.mouse);
        EXPECT_EQ(t.golden, c.bringsGolden) << c.score;
        EXPECT_EQ(t.mouse, c.bringsMouse) << c.score;
        EXPECT_EQ(t.goldenEggIndex, c.nextGolden) << c.score;
        EXPECT_EQ(t.mouseIndex, c.nextMouse) << c.score;
    }
}

TEST(EggsBlackSlots, TheSlotsOfTheLastSwapGetTheirNormalSpareBackFirst) {
    // The array carries the slots drawn by one swap into the next. It starts at zero, so the first
    // swap writes its normal spares to slot 0 even though no black egg was put there.
    std::array<int, kSpares> repeated{};
    const auto first = BlackSlotSwap(repeated, testing::ScriptedDraw({3, 10, 3, 0}));
    // The writes come in pairs per spare: the normal spare to the remembered slot, then the black
    // spare to the newly drawn one. Their order counts because slots may repeat: draws of 3 for
    // spares 0 and 2 both write slot 3, and the later write stands.
    EXPECT_EQ(first, (std::vector<SlotWrite>{{0, 0, false},
                                             {3, 0, true},
                                             {0, 1, false},
                                             {10, 1, true},
                                             {0, 2, false},
                                             {3, 2, true},
                                             {0, 3, false},
                                             {0, 3, true}}));
    EXPECT_EQ(repeated, (std::array<int, kSpares>{3, 10, 3, 0}));
    const auto second = BlackSlotSwap(repeated, testing::ScriptedDraw({7, 7, 1, 2}));
    for (int i = 0; i < kSpares; ++i) {
        // The even entries are the restoring writes, and the nested choice spells out the first
        // swap's draws 3, 10, 3, 0.
        EXPECT_EQ(second[size_t(2 * i)], (SlotWrite{i == 0   ? 3
                                                    : i == 1 ? 10
                                                    : i == 2 ? 3
                                                             : 0,
                                                    i, false}));
    }
    EXPECT_EQ(repeated, (std::array<int, kSpares>{7, 7, 1, 2}));
    // Every draw lies in [0, 11).
    DrawInt seeded = testing::SeededDraw(11);
    for (int k = 0; k < 500; ++k)
        for (const SlotWrite& w : BlackSlotSwap(repeated, seeded)) {
            // The restoring writes are checked too, since their slots are draws remembered from
            // the swap before.
            ASSERT_GE(w.slot, 0);
            ASSERT_LE(w.slot, 10);
        }
}

// The left limit is half the width in integer division: a width of 1081 gives -540, not -540.5.
// The right limit is the whole width, so the range is not symmetric.
TEST(EggsBasket, FollowsThePointerWithinMinusHalfTheWidthAndTheWholeWidth) {
    struct Case {
        float pointer;
        int width;
        float x;
    } cases[] = {{0, 1080, 0},       {-900, 1080, -540}, {540, 1080, 540}, {1500, 1080, 1080},
                 {-900, 1081, -540}, {-10, 720, -10},    {2000, 720, 720}};
    for (const Case& c : cases)
        EXPECT_EQ(BasketX(c.pointer, c.width), c.x) << c.pointer << " on " << c.width;
}

// The picture index is the egg count before the catch, so the third egg shows picture 2. The sixth
// fills the basket, and whether it also plays the bonus depends on the correct answers: 6 does
// not, 18 and 36 do. A seventh egg is refused and the count stays at 6.
TEST(EggsBasket, FillsToSixRaisingItsColliderAtTheThirdEgg) {
    struct Case {
        int eggs, correct;
        bool accepted;
        int picture, after;
        bool raise, full, bonus;
    } cases[] = {
        {0, 1, true, 0, 1, false, false, false},  {2, 3, true, 2, 3, true, false, false},
        {3, 4, true, 3, 4, false, false, false},  {5, 6, true, 5, 6, false, true, false},
        {5, 18, true, 5, 6, false, true, true},   {5, 36, true, 5, 6, false, true, true},
        {6, 7, false, 0, 6, false, false, false},
    };
    for (const Case& c : cases) {
        const BasketFill f = AddToBasket(c.eggs, c.correct);
        EXPECT_EQ(f.accepted, c.accepted) << c.eggs;
        EXPECT_EQ(f.eggs, c.after) << c.eggs;
        EXPECT_EQ(f.raiseCollider, c.raise) << c.eggs;
        EXPECT_EQ(f.full, c.full) << c.eggs;
        EXPECT_EQ(f.bonusAnim, c.bonus) << c.eggs << " with " << c.correct;
        // A refused egg changes no picture, so its index is not checked.
        if (c.accepted) {
            EXPECT_EQ(f.picture, c.picture) << c.eggs;
        }
    }
}

}  // namespace
}  // namespace kq::eggs
