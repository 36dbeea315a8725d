// The game's numbers: clocks and sizes of levels, jumps, the server's level, drag snapping, hint
// prices and the puzzle pool.
#include <gtest/gtest.h>

#include <map>

#include "games/puzzles/sliding_blocks/SlidingRules.h"

namespace kq::sliding {
namespace {

TEST(SlidingRules, LevelClocksSizesAndJumps) {
    struct Case {
        int level, seconds, puzzles, jump;
    };
    // The clock stays at 91 s up to level 5, gains 10 s a level, and stops at 241 s from level 20.
    // Each jump goes to the next multiple of five strictly above the level, so 5 gives 10 and not
    // 5.
    const Case cases[] = {{1, 91, 3, 5},    {5, 91, 3, 10},   {6, 101, 3, 10},  {7, 111, 3, 10},
                          {10, 141, 3, 15}, {11, 151, 4, 15}, {15, 191, 4, 20}, {16, 201, 5, 20},
                          {19, 231, 5, 20}, {20, 241, 5, 25}, {40, 241, 5, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelClockSeconds(c.level), c.seconds) << c.level;
        EXPECT_EQ(PuzzlesOfLevel(c.level), c.puzzles) << c.level;
        EXPECT_EQ(JumpLevel(c.level), c.jump) << c.level;
    }
    // Level 18 is the last with a folder of its own; from 19 on the pool tests below read the
    // shared Medium folder.
    EXPECT_EQ(LevelFolder(18), "DoduzuvMe/Levels/18");
    EXPECT_EQ(LevelFolder(19), "DoduzuvMe/Levels/Medium");
}

TEST(SlidingRules, ServerLevelOnlyRaisesTheStoredOne) {
    EXPECT_EQ(MergeServerLevel(4, 12), 12);
    EXPECT_EQ(MergeServerLevel(12, 4), 12);
    // Level 1 is the floor, even when both the stored and the server's level are lower.
    EXPECT_EQ(MergeServerLevel(0, 0), 1);
    EXPECT_EQ(MergeServerLevel(1, -3), 1);
}

TEST(SlidingRules, DragsSnapToTheNearestCellHalvesToEven) {
    struct Case {
        int from;
        float cells;  // drag length in cells
        int expected;
    };
    // From 1, a drag of 1.5 cells ends at 2.5 and snaps to 2; from 2 it ends at 3.5 and snaps to
    // 4. A drag of 9 cells is held at 5, the last cell.
    const Case cases[] = {
        {1, 1.5f, 2}, {2, 1.5f, 4}, {3, 0.4f, 3}, {3, -0.6f, 2}, {0, 9.0f, 5}, {2, 0.0f, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapCell(c.from, c.cells * 0.76f, 76.0f), c.expected) << c.from << "+" << c.cells;
    // A vertical block dragged down 1.5 cells in world y (which falls).
    EXPECT_EQ(SnapCell(1, -1.5f * 0.76f, -76.0f), 2);
}

TEST(SlidingRules, HintPricesClimbAndTheButtonFollowsTheBank) {
    HintPricing pricing;
    EXPECT_FALSE(pricing.Pressable(199));
    EXPECT_TRUE(pricing.Pressable(200));
    const int prices[] = {200, 200, 300, 400, 500, 500, 500};
    // The icon moves on with each purchase until it stays at 4, so the first two hints differ in
    // icon though both cost 200.
    const int iconsBefore[] = {0, 1, 2, 3, 4, 4, 4};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(pricing.IconIndex(), iconsBefore[k]) << "hint " << k + 1;
        EXPECT_FALSE(pricing.Pressable(prices[k] - 1)) << "hint " << k + 1;
        EXPECT_TRUE(pricing.Pressable(prices[k])) << "hint " << k + 1;
        // Buying returns the price paid and moves on to the next one, so the checks on the current
        // price must come before it.
        EXPECT_EQ(pricing.Buy(), prices[k]) << "hint " << k + 1;
    }
}

// A pool over folders of the given texts; counts the loads.
struct Folders {
    std::map<std::string, std::vector<std::string>> texts;
    int loads = 0;
    PuzzlePool::Loader Loader() {
        // The loader keeps a pointer to this object, so the Folders must outlive any pool built on
        // it.
        return [this](const std::string& folder) {
            ++loads;
            // Indexing the map with an unknown folder adds an empty list, so a missing folder
            // gives no texts instead of throwing.
            return texts[folder];
        };
    }
};

TEST(SlidingRules, PoolRefillsEachLevelUpTo18AndOnlyWhenShortLater) {
    Folders folders;
    folders.texts["DoduzuvMe/Levels/3"] = {"a", "b", "c", "d"};
    folders.texts["DoduzuvMe/Levels/Medium"] = {"m1", "m2", "m3", "m4", "m5",
                                                "m6", "m7", "m8", "m9"};
    PuzzlePool pool(folders.Loader());
    pool.Fill(3);
    const DrawInt first = [](int lo, int) { return lo; };
    EXPECT_EQ(pool.Draw(3, first), "a");
    // Three texts are left and level 3 needs only three, yet the pool is still reloaded to four.
    pool.Fill(3);
    EXPECT_EQ(pool.levelDatas().size(), 4u) << "a new level start up to 18 empties and reloads";

    pool.Fill(19);
    EXPECT_EQ(pool.levelDatas().size(), 9u);
    const DrawInt last = [](int, int hi) { return hi; };
    // A drawn text leaves the pool, so four draws from nine leave m1 to m5.
    for (const char* expected : {"m9", "m8", "m7", "m6"}) EXPECT_EQ(pool.Draw(19, last), expected);
    pool.Fill(20);
    EXPECT_EQ(pool.levelDatas().size(), 5u) << "five needed, five left: kept";
    EXPECT_EQ(pool.Draw(20, last), "m5");
    pool.Fill(21);
    // Nine and not thirteen: the four left over are dropped before the folder is read again.
    EXPECT_EQ(pool.levelDatas().size(), 9u) << "four left: dropped and refilled";
}

TEST(SlidingRules, EmptyPoolRefillsAtTheDrawAndAnEmptyFolderGivesNone) {
    Folders folders;
    folders.texts["DoduzuvMe/Levels/2"] = {"x"};
    PuzzlePool pool(folders.Loader());
    pool.Fill(2);
    const DrawInt any = [](int lo, int) { return lo; };
    EXPECT_EQ(pool.Draw(2, any), "x");
    // The first draw took the only text, so this one has to reload the folder by itself, with no
    // Fill between.
    EXPECT_EQ(pool.Draw(2, any), "x") << "the short folder is read again";
    EXPECT_FALSE(pool.Draw(7, any)) << "no such folder";
    const DrawInt wild = [](int, int) { return 99; };
    EXPECT_EQ(pool.Draw(2, wild), "x") << "a draw out of range stays in the pool";
}

}  // namespace
}  // namespace kq::sliding
