// Pick the letters' rules: the tier table and what a completed board leads to, the tiles a board
// draws, the target letters with their one redraw, and what a tap finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/memory/pick_the_letters/PickLettersRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::letters {
namespace {

using testing::SeededDraw;
const auto Scripted = testing::ScriptedDraw;

TEST(PickLettersRules, TierPlansFromStoredPairs) {
    struct Case {
        Tier tier;
        int level;
        bool completed;
        BoardPlan plan;
    };
    const Case cases[] = {
        // The first board of a play: nothing to raise.
        {Tier::Easy, 1, false, {1, false, Tier::Easy, false}},
        {Tier::Easy, 3, true, {1, false, Tier::Easy, true}},
        // The tier's last level switches only after a completed board; the level stays.
        {Tier::Easy, 5, false, {1, false, Tier::Easy, false}},
        {Tier::Easy, 5, true, {1, true, Tier::Medium, false}},
        // The new tier's first board (the flag still set) raises 5 to 6.
        {Tier::Medium, 5, true, {2, false, Tier::Medium, true}},
        {Tier::Medium, 10, true, {2, true, Tier::Hard, false}},
        {Tier::Hard, 20, true, {4, true, Tier::SuperHard, false}},
        {Tier::SuperHard, 21, true, {6, false, Tier::SuperHard, true}},
        {Tier::SuperHard, 400, false, {6, false, Tier::SuperHard, false}},
        // Stored settings that disagree: Easy at level 7 never meets its last level again.
        {Tier::Easy, 7, true, {1, false, Tier::Easy, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanBoard(c.tier, c.level, c.completed), c.plan)
            << TierName(c.tier) << " level " << c.level << " completed " << c.completed;
}

TEST(PickLettersRules, StoredTierOutsideTheTableReadsEasy) {
    const std::map<int, Tier> table = {{0, Tier::Easy},      {1, Tier::Medium}, {2, Tier::Hard},
                                       {3, Tier::SuperHard}, {4, Tier::Easy},   {-1, Tier::Easy}};
    for (auto [stored, tier] : table) EXPECT_EQ(TierFromStored(stored), tier) << stored;
}

TEST(PickLettersRules, TileDrawsCountSevenToTwentyFiveWithRepeats) {
    const DrawInt draw = SeededDraw(22);
    std::set<int> counts;
    bool repeated = false;
    for (int board = 0; board < 2000; ++board) {
        const std::vector<int> tiles = DrawTiles(kLetterCount, draw);
        counts.insert(int(tiles.size()));
        for (int t : tiles) ASSERT_TRUE(t >= 0 && t < kLetterCount) << t;
        std::set<int> distinct(tiles.begin(), tiles.end());
        repeated = repeated || distinct.size() < tiles.size();
    }
    EXPECT_EQ(*counts.begin(), 7);
    EXPECT_EQ(*counts.rbegin(), 25);
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(DrawTiles(7, draw).empty()) << "too few tiles for a draw";
}

TEST(PickLettersRules, ARepeatedTargetIsDrawnOnceMoreAndNotCheckedAgain) {
    // 4, 4 -> the second slot draws again (9); then 9 again -> draws again (9): two slots show 9.
    EXPECT_EQ(DrawTargets(3, Scripted({4, 4, 9, 9, 9})), (std::vector<int>{4, 9, 9}));
    // A redraw that repeats again stays in the drawn list, so every later slot draws twice.
    EXPECT_EQ(DrawTargets(4, Scripted({1, 2, 2, 2, 5, 7})), (std::vector<int>{1, 2, 2, 7}));
    EXPECT_EQ(DrawTargets(2, Scripted({0, 25})), (std::vector<int>{0, 25}));
}

TEST(PickLettersRules, OneTapFindsEverySlotOfItsLetter) {
    EXPECT_EQ(SlotsFound({"A", "A", "B"}, "A"), 2);
    EXPECT_EQ(SlotsFound({"A", "A", "B"}, "B"), 1);
    EXPECT_EQ(SlotsFound({"A", "A", "B"}, "C"), 0);
    EXPECT_EQ(SlotsFound({}, "A"), 0);
    EXPECT_EQ(Letter(0), "A");
    EXPECT_EQ(Letter(25), "Z");
    EXPECT_EQ(Letter(26), "");
}

}  // namespace
}  // namespace kq::letters
