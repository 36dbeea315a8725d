// The balance: expression labels and values, the question table's rows, the judgement of answers,
// the table's and the pause's progress.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "games/numbers/the_balance/BalanceRules.h"
#include "tests/games/numbers/the_balance/LabelReader.h"
#include "tests/support/SeededDraw.h"

using namespace kq;
using namespace kq::balance;
using kq::testing::Evaluate;

namespace {
// The draws depend on nothing but the seed, so a failing seed in the loops below can be run again
// on its own.
DrawInt Seeded(unsigned seed) {
    return kq::testing::SeededDraw(seed);
}
// Hands out the given values in order, each checked against the range asked for.
DrawInt Scripted(std::deque<int> values) {
    // The queue sits behind a shared pointer so that copies of the returned function use up one
    // common script, and so that the lambda can pop from it without being mutable.
    auto queue = std::make_shared<std::deque<int>>(std::move(values));
    return [queue](int lo, int hi) {
        EXPECT_FALSE(queue->empty()) << "draw " << lo << ".." << hi << " not scripted";
        // The expectation above records a failure but does not stop the test, and front() on an
        // empty deque is undefined, so the low end of the range is returned to let the caller
        // carry on.
        if (queue->empty()) return lo;
        int v = queue->front();
        queue->pop_front();
        EXPECT_TRUE(v >= lo && v <= hi) << v << " outside " << lo << ".." << hi;
        return v;
    };
}
// Random draws, except that every operator draw comes out as the sum.
DrawInt SumsOnly(unsigned seed) {
    auto draw = Seeded(seed);
    // An operator draw is known only by its range 0..2, where 0 means sum, 1 product and 2
    // quotient. Any other draw over 0..2 would be forced to 0 as well. The forced draw leaves the
    // seeded sequence where it was.
    return [draw](int lo, int hi) { return lo == 0 && hi == 2 ? 0 : draw(lo, hi); };
}

}  // namespace

TEST(BalanceRules, ExpressionLabelsAndValues) {
    struct Case {
        Side side;
        std::deque<int> draws;
        const char* label;
        int value;
        Side after;
    };
    // A product whose full value would pass the limit is drawn afresh: 80 x 60 = 4800 takes 20 and
    // 15 from the script, and the new numbers replace the old ones in the side with multiplier 1.
    // 3 x 33 x 10 = 990 still stands. A second number of 0 or below asks for no operator, so those
    // scripts are empty.
    const Case cases[] = {
        {{12, 3, 4}, {1}, "4x(12x3)", 144, {12, 3, 4}},
        {{25, -7, 1}, {}, "25-7", 18, {25, -7, 1}},
        {{30, 0, 3}, {}, "3x(30)", 90, {30, 0, 3}},
        {{-12, 0, 1}, {}, "-12", -12, {-12, 0, 1}},
        {{24, 6, 1}, {2}, "24\u00f76", 4, {24, 6, 1}},
        {{24, 6, 2}, {2}, "2x(24\u00f76)", 8, {24, 6, 2}},
        {{25, 6, 1}, {2}, "25+6", 31, {25, 6, 1}},  // 6 does not divide 25: a sum
        {{30, 5, 1}, {0}, "30+5", 35, {30, 5, 1}},
        {{30, 1, 1}, {1}, "30+1", 31, {30, 1, 1}},  // no product by 1
        {{30, 1, 1}, {2}, "30+1", 31, {30, 1, 1}},  // nor quotient by 1
        {{80, 60, 1}, {1, 20, 15}, "20x15", 300, {20, 15, 1}},
        {{30, 12, 3}, {1, 32, 19}, "32x19", 608, {32, 19, 1}},  // 3 x 30 x 12 = 1080
        {{33, 10, 3}, {1}, "3x(33x10)", 990, {33, 10, 3}},
    };
    for (const Case& c : cases) {
        // BuildExpression may rewrite the side it is given, so it works on a copy of the const
        // case, and the copy is then compared with the expected state.
        Side side = c.side;
        Expression e = BuildExpression(side, Scripted(c.draws));
        EXPECT_EQ(e.label, c.label);
        EXPECT_EQ(e.value, c.value) << c.label;
        EXPECT_EQ(side.first, c.after.first) << c.label;
        EXPECT_EQ(side.second, c.after.second) << c.label;
        EXPECT_EQ(side.multiplier, c.after.multiplier) << c.label;
    }
}

// A long walk through every row: each label read on its own gives the value the game judges by,
// and no shown product reaches 1000.
TEST(BalanceRules, EveryRowsLabelsShowTheirValues) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        auto draw = Seeded(seed);
        // One pair of sides is carried through all the rows of a seed, because a row may keep part
        // of what the row before left. Rows 38 to 40 keep all of it.
        Sides sides;
        for (int row = 0; row <= 40; ++row) {
            ApplyRow(row, sides, draw);
            for (Side* side : {&sides.left, &sides.right}) {
                // The side itself is passed, not a copy, so numbers drawn afresh for a large
                // product stay in it and feed the next row.
                Expression e = BuildExpression(*side, draw);
                EXPECT_EQ(Evaluate(e.label), e.value) << "row " << row << ": " << e.label;
                auto x = e.label.find('x');
                // Only the first x is looked at. "20x15" is checked against 1000, while "4x(12x3)"
                // is passed over, because the brackets may also hold a sum, for which this limit
                // is not claimed.
                if (x != std::string::npos && e.label.compare(x, 2, "x(") != 0) {
                    EXPECT_LT(e.value, 1000) << e.label;
                }
            }
        }
    }
}

TEST(BalanceRules, FirstRowsAreLoneNumbers) {
    std::set<int> lefts, rights;
    // The checks after the loop want the exact ends of each range, so there must be enough draws
    // to hit them: 400 seeds with three rows give 1200 values a side.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        auto draw = Seeded(seed);
        Sides sides;
        for (int row : {0, 1, 2}) {
            EXPECT_FALSE(ApplyRow(row, sides, draw));
            EXPECT_EQ(sides.left.second, 0);
            EXPECT_EQ(sides.right.second, 0);
            lefts.insert(sides.left.first);
            rights.insert(sides.right.first);
        }
    }
    EXPECT_EQ(*lefts.begin(), 15);
    EXPECT_EQ(*lefts.rbegin(), 29);
    EXPECT_EQ(*rights.begin(), -15);
    EXPECT_EQ(*rights.rbegin(), 29);
    EXPECT_EQ(rights.count(0), 0u);
    // The right side's 0 is shown as 21.
    Sides sides;
    // The left number is drawn first, then the right. The 0 turns into 21 without a further draw,
    // since a third one would find the script empty and fail.
    ApplyRow(0, sides, Scripted({20, 0}));
    EXPECT_EQ(sides.right.first, 21);
}

// Row 3: the right side is a lone v, the left side floor(v / 2) - 5 and the rest of v; both sides
// weigh the same only when the left comes out as a sum.
TEST(BalanceRules, Row3BalancesTheLeftFromTheRight) {
    for (int v = 15; v <= 29; ++v) {
        Sides sides;
        // A multiplier other than 1 is set beforehand to show that the row resets it.
        sides.left.multiplier = 4;
        EXPECT_TRUE(ApplyRow(3, sides, Scripted({v})));
        EXPECT_EQ(sides.right.first, v);
        EXPECT_EQ(sides.right.second, 0);
        EXPECT_EQ(sides.left.multiplier, 1);
        // For v = 15 the left side is 13 and 2, for v = 29 it is 20 and 9.
        EXPECT_EQ(sides.left.second, v / 2 - 5);
        EXPECT_EQ(sides.left.first + sides.left.second, v);
        Side left = sides.left, right = sides.right;
        // The left side needs one operator draw, 0 for the sum. The right side is a lone number
        // and must draw nothing, hence its empty script.
        int sum = BuildExpression(left, Scripted({0})).value;
        EXPECT_EQ(sum, BuildExpression(right, Scripted({})).value);
        Side left2 = sides.left;
        if (sides.left.second >= 2) {
            // As a product the left side no longer matches: for v = 15 it shows 13x2 = 26 against
            // 15.
            EXPECT_NE(BuildExpression(left2, Scripted({1})).value, v);
        }
    }
}

// The tutorial: two lone questions, then a balanced one whose left side is always a sum, so only
// the equal button is right there.
TEST(BalanceRules, TutorialRowsEndOnABalancedSum) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        auto draw = Seeded(seed);
        Sides sides;
        for (int count = 0; count <= 1; ++count) {
            EXPECT_FALSE(ApplyTutorialRow(count, sides, draw));
            EXPECT_EQ(sides.left.second, 0);
            EXPECT_EQ(sides.right.second, 0);
            EXPECT_NE(sides.right.first, 0);
        }
        EXPECT_TRUE(ApplyTutorialRow(2, sides, draw));
        const int v = sides.right.first;
        EXPECT_GE(v, 15);
        EXPECT_LE(v, 29);
        EXPECT_EQ(sides.left.second, v / 2 - 5);
        Side l = sides.left, r = sides.right;
        Expression left = BuildExpression(l, draw, true), right = BuildExpression(r, draw);
        EXPECT_EQ(left.label, std::to_string(v - (v / 2 - 5)) + "+" + std::to_string(v / 2 - 5));
        EXPECT_EQ(left.value, right.value);
        EXPECT_TRUE(IsRightAnswer(Answer::Equal, left.value, right.value));
        EXPECT_FALSE(IsRightAnswer(Answer::Left, left.value, right.value));
    }
}

// Each balanced row, reached by walking the table, gives equal sides when both are sums.
TEST(BalanceRules, BalancedRowsAreEqualAsSums) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        // Equal weight is promised for sums only, since a product or quotient of the same two
        // numbers would tip the balance.
        auto draw = SumsOnly(seed);
        Sides sides;
        for (int row = 0; row <= 37; ++row) {
            bool balanced = ApplyRow(row, sides, draw);
            EXPECT_EQ(balanced, row == 3 || row == 10 || row == 17 || row == 27 || row == 34)
                << row;
            // Building works on copies here, so the walk through the table depends on ApplyRow
            // alone.
            Side l = sides.left, r = sides.right;
            int lv = BuildExpression(l, draw).value, rv = BuildExpression(r, draw).value;
            if (balanced) {
                EXPECT_EQ(lv, rv) << "row " << row;
            }
        }
    }
}

// Ranges of some later rows, and the rows' multipliers.
TEST(BalanceRules, LaterRowsDrawTheirRanges) {
    // The keys are row numbers. In multipliers the left side is stored under the row and the right
    // side under the row plus 100, so 131 is the right side of row 31.
    std::map<int, std::set<int>> firsts, seconds, multipliers;
    std::set<int> plainLone24;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        auto draw = Seeded(seed);
        for (int row : {21, 24, 31, 35}) {
            // Each row starts from fresh sides, so these ranges hold without walking the rows
            // before it.
            Sides sides;
            ApplyRow(row, sides, draw);
            firsts[row].insert(sides.left.first);
            seconds[row].insert(sides.right.second);
            multipliers[row].insert(sides.left.multiplier);
            multipliers[row + 100].insert(sides.right.multiplier);
            if (row == 21) {
                EXPECT_EQ(sides.left.multiplier, sides.right.multiplier);
            }
            if (row == 24) {
                // One side has the multiplier 3..8, the other 1 and a lone number 50..99.
                const Side& plain = sides.left.multiplier == 1 ? sides.left : sides.right;
                // The side with multiplier 1 is the plain one. The test is unambiguous because the
                // other side's multiplier is at least 3.
                const Side& other = sides.left.multiplier == 1 ? sides.right : sides.left;
                EXPECT_EQ(plain.multiplier, 1);
                EXPECT_EQ(plain.second, 0);
                plainLone24.insert(plain.first);
                EXPECT_TRUE(other.multiplier >= 3 && other.multiplier <= 8);
                EXPECT_NE(other.second, 0);
            }
        }
    }
    // A set is sorted, so its first and last elements are the smallest and largest values drawn.
    // Gaps between them are not looked at.
    auto range = [](const std::set<int>& s) { return std::pair{*s.begin(), *s.rbegin()}; };
    EXPECT_EQ(range(firsts[21]), std::pair(70, 99));
    EXPECT_EQ(range(seconds[21]), std::pair(50, 89));
    EXPECT_EQ(range(multipliers[21]), std::pair(5, 14));
    EXPECT_EQ(range(plainLone24), std::pair(50, 99));
    EXPECT_EQ(range(firsts[31]), std::pair(10, 49));
    EXPECT_EQ(range(multipliers[31]), std::pair(5, 14));
    EXPECT_EQ(range(multipliers[131]), std::pair(8, 24));
    EXPECT_EQ(range(multipliers[35]), std::pair(10, 99));
    EXPECT_EQ(range(multipliers[135]), std::pair(50, 149));
    EXPECT_EQ(range(seconds[35]), std::pair(20, 99));
}

TEST(BalanceRules, RowsFrom38KeepEverything) {
    Sides sides{{41, -3, 7}, {12, 9, 2}};
    // The empty script fails on any draw, so this also shows that such a row asks for no random
    // number.
    EXPECT_FALSE(ApplyRow(38, sides, Scripted({})));
    EXPECT_FALSE(ApplyRow(55, sides, Scripted({})));
    EXPECT_EQ(sides.left.first, 41);
    EXPECT_EQ(sides.left.second, -3);
    EXPECT_EQ(sides.left.multiplier, 7);
    EXPECT_EQ(sides.right.first, 12);
    EXPECT_EQ(sides.right.multiplier, 2);
}

TEST(BalanceRules, CubesNeverShareAPan) {
    // When both draws agree, the second moves on by one and wraps after 3: 2, 2 gives 2, 3 and 3,
    // 3 gives 3, 0. Draws that differ are kept as they are.
    EXPECT_EQ(PlaceCubes(Scripted({2, 2})), std::pair(2, 3));
    EXPECT_EQ(PlaceCubes(Scripted({3, 3})), std::pair(3, 0));
    EXPECT_EQ(PlaceCubes(Scripted({1, 0})), std::pair(1, 0));
    std::set<std::pair<int, int>> seen;
    auto draw = Seeded(9);
    for (int n = 0; n < 500; ++n) {
        auto p = PlaceCubes(draw);
        EXPECT_NE(p.first, p.second);
        seen.insert(p);
    }
    // Four places for the first and three for the second make 12 ordered pairs, and all of them
    // must turn up.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_TRUE(IsBigCube(0) && IsBigCube(1) && !IsBigCube(2) && !IsBigCube(3));
}

TEST(BalanceRules, Answers) {
    struct Case {
        Answer answer;
        int left, right;
        bool right_;
    };
    // Left and Right need a strict difference, so a tie is right for Equal alone. Signs count: -15
    // is lighter than -14, so the right side is heavier.
    const Case cases[] = {
        {Answer::Left, 30, 20, true},    {Answer::Left, 20, 30, false},
        {Answer::Left, 25, 25, false},   {Answer::Right, 20, 30, true},
        {Answer::Right, 30, 20, false},  {Answer::Right, 25, 25, false},
        {Answer::Equal, 25, 25, true},   {Answer::Equal, 25, 26, false},
        {Answer::Right, -15, -14, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRightAnswer(c.answer, c.left, c.right), c.right_) << c.left << " " << c.right;
    EXPECT_EQ(SideAnswer("left"), Answer::Left);
    EXPECT_EQ(SideAnswer("right"), Answer::Right);
    // Names are matched exactly, including case, and anything else gives no answer instead of a
    // default side.
    EXPECT_EQ(SideAnswer("Left"), std::nullopt);
    EXPECT_EQ(SideAnswer(""), std::nullopt);
}

TEST(BalanceRules, TableMovesOnAfterAnswers) {
    struct Case {
        int count;
        bool right, equal;
        int after;
    };
    // A right answer moves on by one but never past 30, and even brings 33 back to 30. A wrong
    // answer stays on its row unless the sides were equal; then it moves on by one with no such
    // cap, so 38 becomes 39.
    const Case cases[] = {{0, true, false, 1},   {29, true, false, 30}, {30, true, false, 30},
                          {33, true, false, 30}, {1, false, false, 1},  {1, false, true, 2},
                          {30, false, true, 31}, {37, false, true, 38}, {38, false, true, 39}};
    for (const Case& c : cases)
        EXPECT_EQ(AnswerCountAfter(c.count, c.right, c.equal), c.after) << c.count;
}

// The pause falls 15 times to 0.3f and stays; compared as a double it would fall a 16th time.
TEST(BalanceRules, PauseShortensFifteenTimes) {
    float pause = kStartPause;
    int reductions = 0;
    for (int i = 0; i < 40; ++i) {
        float next = PauseAfterRightAnswer(pause);
        // An exact comparison is enough, because at the floor the pause comes back unchanged.
        if (next != pause) ++reductions;
        pause = next;
    }
    EXPECT_EQ(reductions, 15);
    EXPECT_EQ(pause, 0.3f);
    // 0.3f widened to double is about 0.300000012, a little above the double 0.3. After 15 steps
    // the test is therefore still true and a 16th step follows, which is why the comparison in the
    // rules must stay in float.
    float asDouble = kStartPause;
    int doubleReductions = 0;
    for (int i = 0; i < 40; ++i)
        if (double(asDouble) > 0.3) asDouble -= 0.02f, ++doubleReductions;
    EXPECT_EQ(doubleReductions, 16);
}
