// Calculation search's board generator and play rules.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "games/numbers/calculation_search/BoardRules.h"

using namespace kq;
using namespace kq::calc;

namespace {

// Draws the scripted values in order (the low end once they run out), checking each against its
// range, and counts the calls.
struct ScriptedDraw {
    // Taken from the front. A test may assign a new script between calls, as the direction test
    // does before its drawn case.
    std::deque<int> values;
    int calls = 0;
    // The returned function holds a pointer to this object, so the ScriptedDraw must outlive it
    // and stay where it is. Functions from repeated Fn() calls share one queue and one call count.
    DrawInt Fn() {
        return [this](int lo, int hi) {
            ++calls;
            EXPECT_LE(lo, hi);
            int v = lo;
            if (!values.empty()) {
                v = values.front();
                values.pop_front();
            }
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
            return v;
        };
    }
};

// The engine sits behind a shared_ptr, so copies of the returned function advance one common
// sequence instead of replaying it. The standard leaves the distribution's exact output to the
// library, so tests using this check properties, not fixed numbers.
DrawInt Seeded(unsigned seed) {
    auto gen = std::make_shared<std::mt19937>(seed);
    return [gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*gen); };
}

// Cells are numbered row by row: on a board of side 3, cell 5 is row 1, column 2.
int Row(int cell, int n) {
    return cell / n;
}
int Col(int cell, int n) {
    return cell % n;
}
// Diagonals count, a cell does not touch itself, and rows do not wrap: on side 3, cells 2 and 3
// are consecutive numbers but lie in columns 2 and 0.
bool Touch(int x, int y, int n) {
    return x != y && std::abs(Row(x, n) - Row(y, n)) <= 1 && std::abs(Col(x, n) - Col(y, n)) <= 1;
}

}  // namespace

TEST(CalcSearchRules, BoardSizeByLevel) {
    // Pairs of level and expected side. The levels sit on both sides of each change, such as 7
    // giving 5 and 8 giving 6; level 0 counts as the smallest size and high levels stay at 9.
    const std::pair<int, int> cases[] = {{0, 3},  {1, 3},  {2, 3},  {3, 4},  {4, 4},
                                         {5, 5},  {7, 5},  {8, 6},  {10, 6}, {11, 7},
                                         {13, 7}, {14, 8}, {16, 8}, {17, 9}, {100, 9}};
    for (auto [level, n] : cases) EXPECT_EQ(BoardSize(level, kDefaultScreenLevels), n) << level;
    // Counts of zero skip a size.
    EXPECT_EQ(BoardSize(1, ScreenLevels{1, 0, 0, 0, 0, 0}), 3);
    // The six counts belong to sides 3 to 8, and 9 takes whatever is left. Level 1 uses up the
    // single level of side 3, so level 2 falls through five zeros to 9.
    EXPECT_EQ(BoardSize(2, ScreenLevels{1, 0, 0, 0, 0, 0}), 9);
    // With the third count at 1, level 2 skips side 4 and stops at side 5.
    EXPECT_EQ(BoardSize(2, ScreenLevels{1, 0, 1, 0, 0, 0}), 5);
}

TEST(CalcSearchRules, ProductFactorLimits) {
    // Level, first limit, second limit. The two limits rise separately: from 31 to 32 only the
    // second grows, from 41 to 42 only the first.
    const std::tuple<int, int, int> cases[] = {{0, 3, 4},    {1, 3, 4},    {30, 8, 18},
                                               {31, 8, 18},  {32, 8, 20},  {41, 9, 20},
                                               {42, 10, 20}, {500, 10, 20}};
    for (auto [level, first, second] : cases)
        EXPECT_EQ(ProductFactorLimits(level), std::make_pair(first, second)) << level;
}

TEST(CalcSearchRules, SumTriplesRaiseAnswersPastUsedNumbers) {
    // Bases 1 and 2; the second answer starts at 3 (used) and becomes 4; with 5 drawn the high end
    // climbs past every used difference to 10, beyond the pool's 8.
    ScriptedDraw draw{{0, 0, 0, 0}};
    auto triples = SumTriples(3, draw.Fn());
    // In the second triple, 10 - 4 = 6 is the first difference clear of 1 to 5, which are all
    // drawn by then.
    EXPECT_EQ(triples, (std::vector<Triple>{{2, 1, 3}, {4, 6, 10}}));
}

TEST(CalcSearchRules, DifferenceTriplesNeverDrawTheFirstAsBase) {
    // Bases 2 and 3 (index 1 each time); 3 - 1 = 2 is free. The second pair 5, 4 would close to
    // a zero difference (the low end meets the high end), so the high end climbs to 10 instead.
    ScriptedDraw draw{{1, 1, 0, 0}};
    auto triples = DifferenceTriples(3, draw.Fn());
    // Each triple reads a - b = c, so the climbed high end 10 comes first; 6 is clear of 1 to 5,
    // the numbers drawn so far.
    EXPECT_EQ(triples, (std::vector<Triple>{{3, 2, 1}, {10, 6, 4}}));
}

TEST(CalcSearchRules, ProductTriplesRefillTheirFactorLists) {
    // Level 0: second factors 2..4, first factors 2..3; each list refills once empty.
    ScriptedDraw draw{{0, 0, 1, 0, 0, 1}};
    auto triples = ProductTriples(4, 0, draw.Fn());
    EXPECT_EQ(triples, (std::vector<Triple>{{2, 2, 4}, {4, 3, 12}, {3, 3, 9}}));
    // An unknown operation yields no triples rather than an error.
    EXPECT_TRUE(DrawTriples("?", 4, 0, draw.Fn()).empty());
}

TEST(CalcSearchRules, TriplesHoldForEveryOperationAndSize) {
    for (unsigned seed = 1; seed <= 40; ++seed)
        for (int n = 3; n <= 9; ++n) {
            // Sizes stay below 31, so no two pairs of seed and size share a generator seed. The
            // three calls below continue one sequence.
            auto draw = Seeded(seed * 31 + unsigned(n));
            auto sums = SumTriples(n, draw);
            auto diffs = DifferenceTriples(n, draw);
            // The seed doubles as the level, so levels 1 to 40 are covered, with the factor limits
            // changing on the way.
            auto products = ProductTriples(n, seed, draw);
            ASSERT_EQ(sums.size(), size_t(n - 1));
            ASSERT_EQ(diffs.size(), size_t(n - 1));
            ASSERT_EQ(products.size(), size_t(n - 1));
            auto [firstMax, secondMax] = ProductFactorLimits(int(seed));
            for (auto& t : sums) EXPECT_TRUE(t.a + t.b == t.c && t.a > 0 && t.b > 0);
            for (auto& t : diffs) EXPECT_TRUE(t.a - t.b == t.c && t.c > 0 && t.b > 0);
            for (auto& t : products) {
                EXPECT_EQ(t.a * t.b, t.c);
                // The limits cross over: the second limit bounds a and the first bounds b, since
                // products put the second factor in front.
                EXPECT_TRUE(t.a >= 2 && t.a <= secondMax && t.b >= 2 && t.b <= firstMax);
            }
        }
}

TEST(CalcSearchRules, ChainDirectionsStaySidewaysOrDownOnTheBoard) {
    Board board = EmptyBoard(3, "+");
    ScriptedDraw draw;
    using D = PlacePossiblity;
    using L = std::vector<D>;
    // The third argument lists directions to leave out. Upward directions are not offered even
    // when free, and the order of the result matters because draws pick by index.
    EXPECT_EQ(ChainDirections(board, 0, {}, draw.Fn()), (L{D::Right, D::DownMiddle, D::DownRight}));
    EXPECT_EQ(ChainDirections(board, 4, {}, draw.Fn()),
              (L{D::Left, D::Right, D::DownLeft, D::DownMiddle, D::DownRight}));
    EXPECT_EQ(ChainDirections(board, 4, {D::Left, D::DownRight}, draw.Fn()),
              (L{D::Right, D::DownLeft, D::DownMiddle}));
    EXPECT_EQ(ChainDirections(board, 8, {}, draw.Fn()), (L{D::Left}));
    // The bottom left cell can only go right, so leaving that out gives an empty list, not a
    // fallback draw.
    EXPECT_EQ(ChainDirections(board, 6, {D::Right}, draw.Fn()), L{});
    // Every target taken: one open direction is drawn.
    board.placed.assign(9, true);
    // Without Left, cell 4 can go Right, DownLeft, DownMiddle or DownRight; index 1 is DownLeft.
    draw.values = {1};
    EXPECT_EQ(ChainDirections(board, 4, {D::Left}, draw.Fn()), (L{D::DownLeft}));
    EXPECT_EQ(Opposite(D::Left), D::Right);
    EXPECT_EQ(Opposite(D::TopMiddle), D::DownMiddle);
    EXPECT_EQ(Opposite(D::DownLeft), D::TopRight);
}

TEST(CalcSearchRules, SharedCellKeepsItsNumberAndDifferenceTurnsPositive) {
    // Row 0 has 0_0 and 0_1 free; everything else is placed, 1_1 showing 2.
    Board board = EmptyBoard(3, "-");
    for (int cell = 2; cell < 9; ++cell) {
        board.placed[size_t(cell)] = true;
        board.num[size_t(cell)] = 20;
    }
    // Cell 4 is 1_1, where the chain ends on a number that is already placed.
    board.num[4] = 2;
    // C = 0_0; B = 0_1 (its only free direction); from B nothing is free, DownMiddle is drawn.
    ScriptedDraw draw{{0, 0, 2, 0}};
    // The triple asks for 9 - 4 = 5, but A lands on the shown 2. That number is kept, B takes 4,
    // and C is worked out anew instead of taking 5.
    auto placed = PlaceEquations(board, {{9, 4, 5}}, draw.Fn());
    EXPECT_EQ(board.hidden, std::vector<std::string>{"1_1*0_1*0_0"});
    EXPECT_EQ(board.num[4], 2);
    EXPECT_EQ(board.num[1], 4);
    EXPECT_EQ(board.num[0], 2);  // |2 - 4|
    // The returned numbers are those the cells show, not the 9, 4, 5 passed in.
    EXPECT_EQ(placed, (std::vector<int>{2, 4, 2}));
}

TEST(CalcSearchRules, GeneratedBoardsHideTraceableChains) {
    for (std::string op : {"+", "-", "*", "/"})
        for (int level = 1; level <= 18; ++level)
            for (unsigned seed = 0; seed < 6; ++seed) {
                // Levels stay below 101, so each pair of seed and level gets its own generator
                // seed.
                Board b = GenerateBoard(op, level, kDefaultScreenLevels,
                                        Seeded(seed * 101 + unsigned(level)));
                const int n = b.n;
                ASSERT_EQ(n, BoardSize(level, kDefaultScreenLevels));
                ASSERT_EQ(b.chains.size(), size_t(n - 1)) << op << level;
                ASSERT_EQ(b.hidden.size(), b.chains.size());
                for (size_t cell = 0; cell < b.num.size(); ++cell) {
                    EXPECT_TRUE(b.placed[cell]);
                    EXPECT_NE(b.num[cell], -1);
                }
                for (size_t k = 0; k < b.chains.size(); ++k) {
                    auto [A, B, C] = b.chains[k];
                    // Chain k closes in row k, so the n - 1 chains leave only the last row without
                    // a closing cell.
                    EXPECT_EQ(Row(C, n), int(k));
                    EXPECT_TRUE(Touch(C, B, n) && Touch(B, A, n) && A != C);
                    // A chain is laid from C through B to A, sideways or down, so the row never
                    // decreases along the way.
                    EXPECT_GE(Row(B, n), Row(C, n));
                    EXPECT_GE(Row(A, n), Row(B, n));
                    EXPECT_EQ(b.hidden[k], JoinTriple(CellName(Row(A, n), Col(A, n)),
                                                      CellName(Row(B, n), Col(B, n)),
                                                      CellName(Row(C, n), Col(C, n))));
                    int a = b.num[size_t(A)], bb = b.num[size_t(B)], c = b.num[size_t(C)];
                    // Division boards store their chains as products, A * B = C, and the player
                    // reads them backwards: 4, 3, 12 is checked as 12 / 3 = 4.
                    if (op == "/")
                        EXPECT_TRUE(ValueTest(op, c, bb, a)) << c << "/" << bb << "=" << a;
                    else if (op == "-" && a < bb)
                        EXPECT_EQ(c, bb - a);
                    else
                        EXPECT_TRUE(ValueTest(op, a, bb, c)) << a << op << bb << "=" << c;
                }
            }
}

TEST(CalcSearchRules, FillerCandidates) {
    auto range = [](int lo, int hi) {
        std::vector<int> v;
        for (int i = lo; i <= hi; ++i) v.push_back(i);
        return v;
    };
    // Candidates for side 3 run from 2 to 9 less the used numbers; 40 lies outside and changes
    // nothing.
    EXPECT_EQ(FillerCandidates(3, {2, 3, 4, 40}), range(5, 9));
    // Side 6 stops at 30, not at 36.
    EXPECT_EQ(FillerCandidates(6, {}), range(2, 30));
    // With 2 to 25 all used, the list falls back to 4 to 15, so fillers may then repeat numbers on
    // the board.
    EXPECT_EQ(FillerCandidates(5, range(1, 25)), range(4, 15));
}

TEST(CalcSearchRules, AccidentalSumLooksTwoCellsAway) {
    Board board = EmptyBoard(3, "+");
    board.placed[0] = board.placed[1] = true;
    board.num[0] = 2;
    board.num[1] = 3;
    EXPECT_TRUE(MakesAccidentalSum(board, 3, 5));  // 1_0 beside 0_0 and 0_1
    // 4 fits no sum with 2 and 3 in any order: 2 + 3 = 5, 4 + 2 = 6, 4 + 3 = 7.
    EXPECT_FALSE(MakesAccidentalSum(board, 3, 4));
    EXPECT_FALSE(MakesAccidentalSum(board, 8, 5));  // 2_2 touches neither
    board.placed[1] = false;
    EXPECT_FALSE(MakesAccidentalSum(board, 3, 5));  // an unplaced cell is no neighbour
}

TEST(CalcSearchRules, SumFillersAreRedrawnAtMostTwice) {
    for (std::string op : {"+", "-"}) {
        // Only 1_0 is open, beside 2 and 3: a 5 there would read 3 + 2 = 5.
        Board board = EmptyBoard(3, op);
        for (int cell = 0; cell < 9; ++cell) {
            // The open cell starts at 20 like the others, so the 5 expected below must come from
            // the filling.
            board.placed[size_t(cell)] = cell != 3;
            board.num[size_t(cell)] = 20;
        }
        board.num[0] = 2;
        board.num[1] = 3;
        ScriptedDraw draw{{3}};  // candidate 5 of 2..9
        FillBoard(board, {}, draw.Fn());
        EXPECT_EQ(board.num[3], 5) << op;  // the third draw stands
        EXPECT_TRUE(board.placed[3]);
        // Both operations end with the scripted 5, but "+" spends two more calls than "-": those
        // are the redraws, tried because 5 completes a sum, and after them the number is kept
        // anyway.
        EXPECT_EQ(draw.calls, op == "+" ? 4 : 2) << op;
    }
}

TEST(CalcSearchRules, ValueTest) {
    // Subtraction keeps its sign, so 4 - 9 is not 5. Division must be exact, a zero divisor is
    // simply false, and so is an unknown operation.
    const std::tuple<const char*, int, int, int, bool> cases[] = {
        {"+", 2, 5, 7, true},  {"+", 5, 2, 8, false}, {"-", 9, 4, 5, true},  {"-", 4, 9, 5, false},
        {"*", 3, 4, 12, true}, {"*", 3, 4, 7, false}, {"/", 12, 3, 4, true}, {"/", 4, 3, 12, false},
        {"/", 7, 2, 3, false}, {"/", 7, 0, 0, false}, {"?", 1, 1, 2, false}};
    for (auto [op, a, b, c, ok] : cases)
        EXPECT_EQ(ValueTest(op, a, b, c), ok) << a << op << b << "=" << c;
}

TEST(CalcSearchRules, TraceTriplesInGeneratorOrder) {
    // Both orders of the two operands are returned, with the closing cell last, so a trace can
    // match a hidden chain either way round.
    EXPECT_EQ(TraceTriples("+", "0_0", "0_1", "1_1"),
              std::make_pair(std::string("0_0*0_1*1_1"), std::string("0_1*0_0*1_1")));
    // For a trace reading 12 / 3 = 4, the generator's form is the product 4 * 3 = 12, so the first
    // traced cell moves to the end.
    EXPECT_EQ(TraceTriples("/", "0_0", "0_1", "1_1"),
              std::make_pair(std::string("1_1*0_1*0_0"), std::string("0_1*1_1*0_0")));
}

TEST(CalcSearchRules, ClockPerLevel) {
    // Level, minutes, seconds. The time does not simply shrink: 12 and 22 give 2:00, 13, 23 and 33
    // give 1:20, while 20 and 21 are back at 3:00.
    const std::tuple<int, int, int> cases[] = {{1, 3, 0},   {10, 3, 0}, {11, 3, 0}, {12, 2, 0},
                                               {13, 1, 20}, {20, 3, 0}, {21, 3, 0}, {22, 2, 0},
                                               {23, 1, 20}, {33, 1, 20}};
    for (auto [level, min, sec] : cases)
        EXPECT_EQ(ClockForLevel(level), (Clock{min, sec})) << level;
}

TEST(CalcSearchRules, Hints) {
    struct Case {
        int totalHint, score;
        bool left, shown;
        int hintAfter, scoreAfter, sprite;
    };
    // A free hint goes before any score is spent, so 1 hint with 500 points leaves 500. Without
    // one the price is 200, and 199 is not enough. With nothing left to show, neither is charged.
    const Case cases[] = {
        {3, 0, true, true, 2, 0, 0},   {1, 500, true, true, 0, 500, 0},
        {0, 200, true, true, 0, 0, 1}, {0, 199, true, false, 0, 199, 2},
        {2, 0, false, false, 2, 0, 0}, {0, 500, false, false, 0, 500, 1},
    };
    for (auto& c : cases) {
        auto out = UseHint(c.totalHint, c.score, c.left);
        EXPECT_EQ(out.shown, c.shown) << c.totalHint << " " << c.score;
        EXPECT_EQ(out.totalHint, c.hintAfter);
        EXPECT_EQ(out.gamePlayScore, c.scoreAfter);
        // The sprite is taken from the values before the hint: 0 with free hints, 1 when 200
        // points can pay, 2 otherwise. It does not depend on whether an equation is left.
        EXPECT_EQ(HintSprite(c.totalHint, c.score), c.sprite);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(HintOrder("+", "0_0*0_1*1_1"), (V{"0_0", "0_1", "1_1"}));
    // The stored product order is reversed, so the hint starts from the dividend.
    EXPECT_EQ(HintOrder("/", "0_0*0_1*1_1"), (V{"1_1", "0_1", "0_0"}));
    EXPECT_EQ(HintOrder("+", "0_0*0_1"), V{});
}

TEST(CalcSearchRules, CellNamesAndTriples) {
    EXPECT_EQ(CellName(2, 3), "2_3");
    EXPECT_EQ(ParseCellName("12_3"), std::make_pair(12, 3));
    for (const char* bad : {"", "23", "2_", "_3", "a_b", "2_3x", "2__3"})
        EXPECT_FALSE(ParseCellName(bad)) << bad;
    // The same cell and a malformed name both give false; 1_3 is two columns away from 1_1.
    const std::tuple<const char*, const char*, bool> pairs[] = {
        {"1_1", "0_0", true},  {"1_1", "2_2", true},  {"1_1", "1_2", true},
        {"1_1", "1_1", false}, {"1_1", "1_3", false}, {"1_1", "x", false}};
    for (auto [a, b, ok] : pairs) EXPECT_EQ(AreNeighbours(a, b), ok) << a << " " << b;
    EXPECT_EQ(JoinTriple(Triple{2, 5, 7}), "2*5*7");
    EXPECT_EQ(SplitTriple("0_0*0_1*1_1"), (std::array<std::string, 3>{"0_0", "0_1", "1_1"}));
    EXPECT_FALSE(SplitTriple("a*b"));
    EXPECT_FALSE(SplitTriple("a*b*c*d"));
    EXPECT_EQ(OperationWordKey("/"), "divide_operation_15");
    EXPECT_EQ(OperationWordKey("x"), "");
}

TEST(CalcSearchRules, TutorialBoardShowsTwoTraceableSums) {
    auto tutorial = MakeTutorialBoard();
    ASSERT_EQ(tutorial.handCombiList.size(), 2u);
    for (int x : tutorial.num) EXPECT_TRUE(x >= 0 && x <= 9);
    for (auto& combi : tutorial.handCombiList) {
        // Only consecutive cells must touch; the first and last of a trace need not.
        EXPECT_TRUE(AreNeighbours(combi[0], combi[1]) && AreNeighbours(combi[1], combi[2]));
        int v[3];
        for (int i = 0; i < 3; ++i) {
            auto rc = ParseCellName(combi[size_t(i)]);
            ASSERT_TRUE(rc);
            // The tutorial board is three cells wide, so 1_2 is index 5.
            v[i] = tutorial.num[size_t(rc->first * 3 + rc->second)];
        }
        EXPECT_TRUE(ValueTest("+", v[0], v[1], v[2])) << combi[0];
    }
}
