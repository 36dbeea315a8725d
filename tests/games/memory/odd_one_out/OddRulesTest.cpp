// Odd one out's rules: answers per level, pieces of each attempt by the answer history, the split
// between the pictures, the families drawn, the level merged with the server's, the piece size.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "games/memory/odd_one_out/OddRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::odd {
namespace {

using testing::SeededDraw;
const auto Scripted = testing::ScriptedDraw;

TEST(OddRules, CorrectAnswersNeededByLevel) {
    const std::map<int, int> table = {{1, 4},   {2, 4},   {3, 4},   {4, 5},  {5, 6},
                                      {10, 11}, {11, 12}, {12, 12}, {40, 12}};
    for (auto [level, answers] : table) EXPECT_EQ(AttemptsOfLevel(level), answers) << level;
}

// Plays a level's attempts: `answers` right (true) or wrong (false); returns the pieces of each
// attempt laid out, the first included.
std::vector<int> PiecesOfAttempts(int level, int places, const std::vector<bool>& answers) {
    int counts = FirstCounter(level);
    std::vector<int> shown = {PiecesOfAttempt(counts, places, true)};
    for (bool right : answers) shown.push_back(PiecesOfAttempt(counts, places, right));
    return shown;
}

TEST(OddRules, PiecesGrowWithCorrectAnswersOnly) {
    struct Case {
        int level, places;
        std::vector<bool> answers;
        std::vector<int> pieces;
    };
    const Case cases[] = {
        {1, 16, {true, true}, {3, 4, 5}},
        // A wrong answer in attempt 1: L + 3, and again L + 3 after a second wrong one.
        {1, 16, {false, false}, {3, 4, 4}},
        {3, 16, {false, true, false}, {5, 6, 6, 7}},
        // Capped by the places.
        {12, 16, {true, true, true}, {14, 15, 16, 16}},
        {20, 16, {true}, {16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PiecesOfAttempts(c.level, c.places, c.answers), c.pieces);
    }
}

TEST(OddRules, TheGameKeepsOneGroupUpToFourPiecesTheGuidesAlwaysHalve) {
    const std::map<int, Split> game = {{3, {1, 2, 0}}, {4, {1, 3, 0}}, {5, {1, 2, 2}},
                                       {6, {1, 2, 3}}, {7, {1, 3, 3}}, {16, {1, 7, 8}}};
    for (auto [n, split] : game) {
        EXPECT_EQ(GameSplit(n), split) << n;
        EXPECT_EQ(split.a + split.b + split.c, n);
    }
    const std::map<int, Split> guide = {
        {2, {1, 0, 1}}, {3, {1, 1, 1}}, {5, {1, 2, 2}}, {7, {1, 3, 3}}};
    for (auto [t, split] : guide) EXPECT_EQ(GuideSplit(t), split) << t;
}

TEST(OddRules, FamiliesOfTheDrawnPictures) {
    const std::array<int, kFamilies> sizes = {6, 6, 6};
    // One family: three distinct pictures of the family drawn.
    Pick same = SameColourItems(sizes, Scripted({1, 5, 0, 3}));
    EXPECT_EQ(same.abFamily, 1);
    EXPECT_EQ(same.cFamily, 1);
    EXPECT_EQ(same.a, 5);
    EXPECT_EQ(same.b, 0);
    EXPECT_EQ(same.c, 4) << "the fourth of what is left after 5 and 0";
    // Two families: the second chosen by 0/1 among the other two in list order.
    struct Case {
        int main, second, cFamily;
    };
    for (Case c : {Case{0, 0, 1}, {0, 1, 2}, {1, 0, 0}, {1, 1, 2}, {2, 0, 0}, {2, 1, 1}}) {
        Pick p = TwoColourItems(sizes, Scripted({c.main, 2, 2, c.second, 4}));
        EXPECT_EQ(p.abFamily, c.main);
        EXPECT_EQ(p.a, 2);
        EXPECT_EQ(p.b, 3) << "B never repeats A";
        EXPECT_EQ(p.cFamily, c.cFamily) << c.main << " " << c.second;
        EXPECT_EQ(p.c, 4);
    }
    // Up to level 3 always one family; from level 4, 0 of 0..2 gives one family, else two.
    DrawInt draw = SeededDraw(21);
    for (int k = 0; k < 50; ++k) {
        Pick p = GameItems(3, sizes, draw);
        EXPECT_EQ(p.abFamily, p.cFamily);
        EXPECT_NE(p.a, p.b);
        EXPECT_NE(p.a, p.c);
        EXPECT_NE(p.b, p.c);
    }
    EXPECT_EQ(GameItems(4, sizes, Scripted({0, 2, 0, 0, 0})).cFamily, 2);
    Pick two = GameItems(4, sizes, Scripted({2, 2, 0, 0, 1, 0}));
    EXPECT_EQ(two.abFamily, 2);
    EXPECT_EQ(two.cFamily, 1);
}

TEST(OddRules, TheServerLevelRaisesTheStoredOneAndNeverBelowOne) {
    struct Case {
        int stored, server, level;
    };
    for (Case c : {Case{3, 7, 7}, {5, 2, 5}, {1, 0, 1}, {0, 0, 1}, {-4, -1, 1}, {4, 4, 4}})
        EXPECT_EQ(MergeServerLevel(c.stored, c.server), c.level) << c.stored << " " << c.server;
}

TEST(OddRules, PiecesAre140WideAndKeepTheAspect) {
    EXPECT_EQ(PieceSize({200, 100}), Vector2(140, 70));
    EXPECT_EQ(PieceSize({100, 150}), Vector2(140, 210));
    EXPECT_EQ(PieceSize({0, 0}), Vector2(140, 140));
}

}  // namespace
}  // namespace kq::odd
