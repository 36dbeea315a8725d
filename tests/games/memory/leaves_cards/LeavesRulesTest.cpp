// Leaves cards' rules: each level's clock, cards and options, the bag of run lengths, the runs the
// leaves come in, and the stack's places.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "games/memory/leaves_cards/LeavesRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::leaves {
namespace {

using testing::SeededDraw;

// The levels sit on both sides of each change: long runs stop after 3, cards start growing after
// 5, and four options begin at 16. From level 5 the sampled card counts fit 5 * (level - 2), so
// level 16 has 70, up to 120 at level 26, where level 40 stays too.
TEST(LeavesRules, EachLevelsClockCardsOptionsAndRuns) {
    struct Case {
        int level;
        int min;
        float sec;
        int cards, options;
        bool longRuns;
    };
    const Case cases[] = {
        {1, 0, 30, 15, 2, true},
        {3, 0, 30, 15, 2, true},
        {4, 0, 30, 15, 2, false},
        {5, 0, 30, 15, 2, false},
        {6, 0, 40, 20, 2, false},
        {8, 1, 0, 30, 2, false},
        {11, 1, 30, 45, 2, false},
        {15, 1, 30, 65, 2, false},
        {16, 1, 30, 70, 4, false},
        {26, 1, 30, 120, 4, false},
        {40, 1, 30, 120, 4, false},
        // A damaged stored level plays as the first.
        {0, 0, 30, 15, 2, true},
        {-7, 0, 30, 15, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelPlan p = PlanLevel(c.level);
        EXPECT_EQ(p.min, c.min);
        EXPECT_EQ(p.sec, c.sec);
        // The total has to agree with the split clock: 1 min 30 s is 90. The cast is there because
        // sec is a float.
        EXPECT_EQ(p.seconds, 60 * c.min + int(c.sec));
        EXPECT_EQ(p.cards, c.cards);
        EXPECT_EQ(p.options, c.options);
        EXPECT_EQ(p.longRuns, c.longRuns);
    }
}

// The bag starts empty and DrawRunLength fills it on demand, so three draws must use up one full
// set of lengths. Four rounds on the same bag also cover the refills.
TEST(LeavesRules, EveryLengthOfTheBagComesOnceBeforeAnyRepeats) {
    for (bool longRuns : {true, false}) {
        const std::vector<int>& lengths = RunLengths(longRuns);
        for (unsigned seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(seed);
            const DrawInt draw = SeededDraw(seed);
            std::vector<int> bag;
            for (int round = 0; round < 4; ++round) {
                // A multiset ignores the order of the draws but still counts a length that comes
                // twice.
                std::multiset<int> seen;
                for (int k = 0; k < 3; ++k) seen.insert(DrawRunLength(bag, lengths, draw));
                EXPECT_EQ(seen, std::multiset<int>(lengths.begin(), lengths.end()));
                // The bag has to be empty here, or leftovers would mix into the next round and a
                // length could repeat early.
                EXPECT_TRUE(bag.empty());
            }
        }
    }
    // The orders differ between draws: the bag is shuffled, not dealt in a fixed order.
    std::set<std::vector<int>> orders;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        const DrawInt draw = SeededDraw(seed);
        // A new bag for each seed makes the order that of a first fill.
        std::vector<int> bag, order;
        for (int k = 0; k < 3; ++k) order.push_back(DrawRunLength(bag, RunLengths(true), draw));
        orders.insert(order);
    }
    // Three different lengths have 3! = 6 orders, and the fifty seeds together must produce each
    // of them.
    EXPECT_EQ(orders.size(), 6u);
}

// The leaves of one level dealt as runs: each run's kind and length.
std::vector<std::pair<int, int>> DealRuns(const std::vector<int>& kinds, bool longRuns, int cards,
                                          const DrawInt& draw) {
    Runs runs;
    std::vector<std::pair<int, int>> out;
    // Cards still due in the current run, counted here separately from the count that NextLeaf
    // keeps in runs.
    int left = 0;
    for (int c = 0; c < cards; ++c) {
        // Read before NextLeaf, which changes the count: zero means that the coming card opens a
        // new run.
        const bool fresh = runs.sameLeaveCount == 0;
        const std::optional<int> kind = NextLeaf(runs, RunLengths(longRuns), kinds, draw);
        EXPECT_TRUE(kind.has_value());
        if (fresh) {
            EXPECT_EQ(left, 0) << "a run starts only when the last is used up";
            out.push_back({*kind, 0});
            // The count after the first card covers only the rest of the run, so one is added for
            // the card just dealt. A run of 4 leaves a count of 3, left becomes 4, and the fourth
            // card brings it to 0.
            left = runs.sameLeaveCount + 1;
        }
        EXPECT_EQ(*kind, out.back().first) << "a run keeps its kind";
        ++out.back().second;
        --left;
    }
    return out;
}

TEST(LeavesRules, LeavesComeInRunsOfOneKindAndTheKindChangesBetweenRuns) {
    struct Case {
        std::vector<int> kinds;
        bool longRuns;
    };
    const Case cases[] = {{{0, 1}, true}, {{0, 1}, false}, {{0, 1, 2, 3}, false}};
    for (const Case& c : cases) {
        // Collected over all 200 seeds of a case, so a single deal need not show every kind.
        std::set<int> kindsSeen;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(seed);
            const auto runs = DealRuns(c.kinds, c.longRuns, 120, SeededDraw(seed));
            const std::vector<int>& lengths = RunLengths(c.longRuns);
            for (size_t r = 0; r < runs.size(); ++r) {
                kindsSeen.insert(runs[r].first);
                if (r > 0) {
                    EXPECT_NE(runs[r].first, runs[r - 1].first);
                }
                if (c.kinds.size() == 2 && r > 0) {
                    // With kinds 0 and 1, 1 - kind is the other one, so a change of kind can only
                    // go there.
                    EXPECT_EQ(runs[r].first, 1 - runs[r - 1].first) << "two kinds alternate";
                }
                // All but the cut-off last run have a length of the bag.
                if (r + 1 < runs.size()) {
                    EXPECT_NE(std::find(lengths.begin(), lengths.end(), runs[r].second),
                              lengths.end())
                        << runs[r].second;
                }
            }
        }
        EXPECT_EQ(kindsSeen.size(), c.kinds.size()) << "every kind in play shows up";
    }
}

TEST(LeavesRules, ARunNeedsAKindToChangeTo) {
    const DrawInt draw = SeededDraw(3);
    // The same state serves both checks, so the call without kinds must leave it fit for dealing.
    // Twelve cards reach past the end of a run, where a new kind would normally be picked.
    Runs runs;
    EXPECT_EQ(NextLeaf(runs, RunLengths(true), {}, draw), std::nullopt);
    // A single kind keeps coming rather than leaving the card blank.
    for (int c = 0; c < 12; ++c) EXPECT_EQ(NextLeaf(runs, RunLengths(true), {2}, draw), 2);
}

// Index 0 is the front card. Sizes fall by 45 a card, from 410 to 410 - 8 * 45 = 50, while y
// climbs by 170 and then by steps shrinking from 100 to 40.
TEST(LeavesRules, TheStackClimbsAndShrinksTowardTheBack) {
    const std::vector<StackSlot> nine = {{410, 0},   {365, 170}, {320, 270}, {275, 360}, {230, 440},
                                         {185, 510}, {140, 570}, {95, 620},  {50, 660}};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(SlotOf(i), nine[size_t(i)]) << i;
    // The menu demo's stack shrinks by 40 a card on the same steps.
    EXPECT_EQ(SlotOf(5, 400, 40), (StackSlot{200, 510}));
    // Each key holds the cards left and the most the stack may show; the smaller wins, so 4 left
    // of 6 places shows 4, and none left shows none.
    const std::map<std::pair<int, int>, int> stacked = {
        {{15, 6}, 6}, {{15, 9}, 9}, {{4, 6}, 4}, {{15, 20}, 15}, {{0, 6}, 0}};
    for (auto [args, n] : stacked) EXPECT_EQ(StackedCards(args.first, args.second), n);
}

}  // namespace
}  // namespace kq::leaves
