// The treasure islands rules against the level table, the worked sequences, the ratio limit, the
// decoys, the solved check and the level map's clamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "games/numbers/treasure_islands/TreasureRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::treasure {
namespace {

// Draws the lowest, the highest or a seeded value of each range, and records the ranges asked.
struct Probe {
    enum Mode { Low, High, Seeded };
    explicit Probe(Mode m = Seeded) : mode(m) {}
    Mode mode;
    std::mt19937 rng{7};
    std::vector<std::pair<int, int>> asked;
    DrawInt Draw() {
        return [this](int lo, int hi) {
            asked.push_back({lo, hi});
            if (mode == Low) return lo;
            if (mode == High) return hi;
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
    }
};

// Plays back fixed values, then the lowest of each range.
DrawInt Scripted(std::deque<int> values) {
    return testing::ScriptedThenLowest(std::move(values));
}

TEST(TreasureLevels, SizesSpanThePrintedTable) {
    struct Row {
        int level, termsLo, termsHi, maxLo, maxHi, minLo, minHi, blanksFew, blanksLo, blanksHi,
            multiplier, tiles;
    };
    const Row rows[] = {
        {1, 3, 3, 5, 10, 4, 5, 1, 1, 1, 1, 3},     {2, 3, 4, 7, 14, 5, 7, 1, 1, 2, 1, 6},
        {3, 3, 4, 11, 19, 8, 14, 1, 1, 2, 1, 6},   {4, 4, 5, 15, 24, 5, 14, 2, 2, 2, 1, 6},
        {5, 4, 5, 15, 29, 5, 14, 2, 2, 3, 2, 6},   {6, 4, 5, 15, 29, 5, 14, 2, 2, 3, 2, 6},
        {7, 4, 5, 20, 34, 8, 19, 2, 2, 3, 2, 6},   {9, 4, 5, 20, 34, 8, 19, 2, 2, 3, 2, 6},
        {10, 4, 5, 25, 39, 10, 24, 2, 2, 3, 2, 6}, {11, 4, 5, 30, 49, 11, 29, 2, 2, 3, 2, 6},
        {13, 4, 5, 30, 49, 11, 29, 2, 2, 3, 2, 6}, {14, 4, 5, 40, 59, 15, 39, 2, 2, 3, 2, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        Probe low{Probe::Low}, high{Probe::High};
        RoundSizes a = LevelParameters(LevelRowOf(r.level), low.Draw());
        RoundSizes b = LevelParameters(LevelRowOf(r.level), high.Draw());
        EXPECT_EQ(a.totalSequences, r.termsLo);
        EXPECT_EQ(b.totalSequences, r.termsHi);
        EXPECT_EQ(a.maxNum, r.maxLo);
        EXPECT_EQ(b.maxNum, r.maxHi);
        EXPECT_EQ(a.minNum, r.minLo);
        EXPECT_EQ(b.minNum, r.minHi);
        // Fewer terms take the row's smallest count; the most terms draw the blanks.
        if (r.termsLo < r.termsHi) {
            EXPECT_EQ(a.roundTotalMissedNum, r.blanksFew);
        }
        EXPECT_EQ(b.roundTotalMissedNum, r.blanksHi);
        EXPECT_EQ(high.asked.back(), (std::pair<int, int>{r.blanksLo, r.blanksHi}))
            << "the most terms draw the blanks from the row";
        EXPECT_EQ(a.currentMultiplier, r.multiplier);
        EXPECT_EQ(a.currentTotalOptions, r.tiles);
    }
    // Levels outside the table are brought into it.
    EXPECT_EQ(LevelRowOf(0).maxNumHigh, LevelRowOf(1).maxNumHigh);
    EXPECT_EQ(LevelRowOf(15).maxNumHigh, LevelRowOf(14).maxNumHigh);
}

TEST(TreasureLevels, OperationChoiceNeverRepeats) {
    struct Row {
        int level, previous, drawn, expected;
    };
    const Row rows[] = {
        {1, 0, 0, kAddition},        // the first round of a scene is never a multiplication
        {3, 2, 2, kMultiplication},  // the highest wraps to 0 up to level 4
        {4, 1, 1, kSubtraction},    {5, 3, 3, kMultiplication},  // and from level 5 on
        {5, 2, 2, kCompound},       {14, 1, 3, kCompound},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level * 100 + r.drawn);
        Probe p;
        p.mode = Probe::Low;
        EXPECT_EQ(ChooseOperation(r.level, r.previous, Scripted({r.drawn})), r.expected);
        ChooseOperation(r.level, r.previous, p.Draw());
        EXPECT_EQ(p.asked.front().second, r.level > 4 ? 3 : 2);  // compound only from level 5
    }
    Probe p;
    int previous = 0;
    for (int i = 0; i < 200; ++i) {
        int op = ChooseOperation(12, previous, p.Draw());
        ASSERT_NE(op, previous);
        previous = op;
    }
    EXPECT_EQ(TutorialOperation(1, Scripted({0})), kAddition);
    EXPECT_EQ(TutorialOperation(2, Scripted({0})), kMultiplication);
}

TEST(TreasureLevels, WorkedSequencesAndTheirSolutionRows) {
    Sequence c12 = Compound(5, 2, 2, 40, 3);
    EXPECT_EQ(c12.terms, (std::vector<int>{84, 138, 188, 240, 294}));
    EXPECT_EQ(c12.rows[0].explanation, " = 2 x 42");
    EXPECT_EQ(c12.rows[1].explanation, " = 3 x 46");
    EXPECT_EQ(c12.rows[4].value, 294);

    Sequence c7 = Compound(4, 2, 2, 30, 0);
    EXPECT_EQ(c7.terms, (std::vector<int>{64, 99, 136, 175}));
    EXPECT_EQ(c7.rows[2].explanation, " = 4 x 34");

    Sequence m4 = Multiplication(4, 3, 20);
    EXPECT_EQ(m4.terms, (std::vector<int>{20, 60, 180, 540}));
    EXPECT_EQ(m4.rows[0].explanation, " = 20");
    EXPECT_EQ(m4.rows[2].explanation, " = 60 x 3");

    Sequence s1 = Subtraction(3, 1, 5, 5);
    EXPECT_EQ(s1.terms, (std::vector<int>{0, -5, -10}));
    EXPECT_EQ(s1.rows[2].explanation, " = -5 - 5");

    Sequence a = Addition(3, 1, 5, 7);
    EXPECT_EQ(a.terms, (std::vector<int>{12, 17, 22}));
    EXPECT_EQ(a.rows[1].explanation, " = 12 + 5");
    EXPECT_EQ(Addition(4, 2, 3, 10).terms.front(), 23);  // s + b * m

    // Through the builder: level 12's compound draws its ratio, then the extra a.
    RoundSizes sizes{5, 40, 9, 2, 2, 6};
    EXPECT_EQ(BuildSequence(kCompound, 12, sizes, Scripted({3})).terms, c12.terms);
    EXPECT_EQ(BuildSequence(kCompound, 7, {4, 30, 9, 2, 2, 6}, Scripted({2})).terms, c7.terms);
    // Level 14, four terms, b 45: b is redrawn from 35 to 39 and the ratio is 2.
    Probe p;
    Sequence m14 = BuildSequence(kMultiplication, 14, {4, 45, 20, 2, 2, 6}, p.Draw());
    ASSERT_EQ(p.asked.size(), 1u);
    EXPECT_EQ(p.asked[0], (std::pair<int, int>{35, 39}));
    EXPECT_GE(m14.terms[0], 35);
    EXPECT_EQ(m14.terms[1], m14.terms[0] * 2);
}

TEST(TreasureLevels, RatioLimitByTermsAndBase) {
    struct Row {
        int n, b, lo, hi;
    };
    const Row rows[] = {
        {3, 7, 2, 5},  {3, 8, 2, 4},  {3, 24, 2, 4}, {3, 25, 2, 3}, {3, 33, 2, 3}, {3, 34, 2, 2},
        {3, 60, 2, 2}, {4, 24, 2, 4}, {4, 25, 2, 3}, {4, 33, 2, 3}, {4, 34, 2, 2}, {4, 39, 2, 2},
        {5, 10, 2, 4}, {5, 11, 2, 3}, {5, 12, 2, 3}, {5, 13, 2, 2}, {5, 60, 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n * 1000 + r.b);
        Probe low{Probe::Low}, high{Probe::High};
        RatioLimit a = NumberLimitizing(r.n, r.b, low.Draw());
        RatioLimit b = NumberLimitizing(r.n, r.b, high.Draw());
        EXPECT_EQ(a.ratio, r.lo);
        EXPECT_EQ(b.ratio, r.hi);
        EXPECT_EQ(a.base, r.b);
    }
    Probe high{Probe::High};
    EXPECT_EQ(NumberLimitizing(4, 40, high.Draw()).base, 39);
    EXPECT_EQ(NumberLimitizing(4, 59, high.Draw()).ratio, 2);
}

TEST(TreasureRounds, BlanksAndTilesHoldEveryHiddenTerm) {
    Probe p;
    for (int round = 0; round < 300; ++round) {
        int level = 1 + round % kLevels;
        RoundSizes sizes = LevelParameters(LevelRowOf(level), p.Draw());
        int op = ChooseOperation(level, round % 4, p.Draw());
        Sequence seq = BuildSequence(op, level, sizes, p.Draw());
        ASSERT_EQ(static_cast<int>(seq.terms.size()), sizes.totalSequences);
        std::vector<int> blanks =
            ChooseBlanks(sizes.totalSequences, sizes.roundTotalMissedNum, p.Draw());
        ASSERT_EQ(static_cast<int>(std::set<int>(blanks.begin(), blanks.end()).size()),
                  sizes.roundTotalMissedNum);
        std::vector<int> hidden;
        for (int b : blanks) hidden.push_back(seq.terms[b]);
        std::vector<int> tiles = Tiles(seq.terms, hidden, sizes.currentTotalOptions, p.Draw());
        ASSERT_EQ(static_cast<int>(tiles.size()), sizes.currentTotalOptions);
        for (int h : hidden)
            EXPECT_EQ(std::count(tiles.begin(), tiles.end(), h), 1)
                << "each hidden term on exactly one tile, no decoy equal to it";
    }
    EXPECT_EQ(ChooseBlanks(3, 5, p.Draw()).size(), 3u);  // never more blanks than terms
}

TEST(TreasureRounds, ClashRuleRepeatsUntilNoDecoyShowsAHiddenTerm) {
    // Hidden 17 and 5; the decoy draws give 5 (the +12 lands on 17, so it goes on to 29) and 17.
    // Per decoy: A, R, then the number; the shuffle then draws each swap partner (kept in place).
    std::vector<int> terms{5, 11, 17};
    std::deque<int> draws;
    auto decoy = [&](int value) {
        draws.push_back(0);   // A: L = 5 + 0
        draws.push_back(29);  // R: U = 17 + 29
        draws.push_back(value);
    };
    decoy(5);
    decoy(17);
    decoy(5);
    decoy(6);
    decoy(7);
    decoy(8);
    for (int i = 0; i < 6; ++i) draws.push_back(i);  // swaps with itself
    std::vector<int> tiles = Tiles(terms, {17, 5}, 6, Scripted(draws));
    // The first decoy 5 → 17 → 29; the second (17) is a hidden tile's place and takes 5.
    EXPECT_EQ(tiles, (std::vector<int>{17, 5, 29, 6, 7, 8}));
}

TEST(TreasureRounds, SolvedOnlyWithEachBlankHeldByItsNumber) {
    const std::vector<int> hidden{17, 22};
    const std::vector<int> values{22, 17, 40};
    struct Row {
        std::vector<int> on;
        bool solved;
        const char* why;
    };
    const Row rows[] = {
        {{1, 0, -1}, true, "both blanks held by their numbers"},
        {{1, -1, -1}, false, "a blank left empty (the tile went home)"},
        {{-1, -1, -1}, false, "nothing placed"},
        {{0, 1, -1}, false, "swapped numbers"},
        {{1, 0, 0}, false, "two tiles on one blank"},
        {{1, 0, 5}, true, "an index outside the blanks counts for nothing"},
    };
    for (const Row& r : rows) EXPECT_EQ(RoundSolved(hidden, values, r.on), r.solved) << r.why;

    std::vector<Vector2> centres{{0, 0}, {110, 0}};
    EXPECT_EQ(DropSlot({35, 0}, centres, {false, false}), 0);
    EXPECT_EQ(DropSlot({36, 0}, centres, {false, false}), -1);  // 36 units away goes home
    EXPECT_EQ(DropSlot({80, 0}, centres, {false, false}), 1);
    EXPECT_EQ(DropSlot({10, 10}, centres, {true, false}), -1);  // a held blank takes no second tile
}

TEST(TreasureRounds, PointsTimesAndCounter) {
    EXPECT_EQ(RoundPoints(0), 200);
    EXPECT_EQ(RoundPoints(1), 100);
    EXPECT_FLOAT_EQ(LevelPerformance(90.0f, 3), 0.5f);
    EXPECT_FLOAT_EQ(ChestFrameTime(0.07f, 0), 0.07f);
    EXPECT_FLOAT_EQ(ChestFrameTime(0.07f, 3), 0.106f);
    EXPECT_EQ(RoundShown(0), 1);
    EXPECT_EQ(RoundShown(2), 3);
    EXPECT_EQ(RoundShown(3), 3);  // the winning round shows 3 of 3
}

TEST(TreasureTutorial, StepsFollowTheirTable) {
    // Step 1 is always 1, 2, 3 with one blank and three tiles.
    Probe p;
    RoundSizes one = TutorialParameters(TutorialRowOf(1), p.Draw());
    Sequence s1 = BuildSequence(TutorialOperation(1, p.Draw()), 1, one, p.Draw());
    EXPECT_EQ(s1.terms, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(one.roundTotalMissedNum, 1);
    EXPECT_EQ(one.currentTotalOptions, 3);
    // Step 2: three terms, step 3, base 2 to 4; a subtraction from base 2 starts at -1.
    Probe low{Probe::Low}, high{Probe::High};
    RoundSizes two = TutorialParameters(TutorialRowOf(2), low.Draw());
    EXPECT_EQ(two.minNum, 3);
    EXPECT_EQ(two.maxNum, 2);
    EXPECT_EQ(TutorialParameters(TutorialRowOf(2), high.Draw()).maxNum, 4);
    EXPECT_EQ(two.roundTotalMissedNum, 1);  // minSeq == maxSeq takes the smaller count
    EXPECT_EQ(BuildSequence(kSubtraction, 1, two, low.Draw()).terms.front(), -1);
    // Step 3: 3 terms → 1 blank, 4 terms → 2 blanks.
    EXPECT_EQ(TutorialParameters(TutorialRowOf(3), low.Draw()).roundTotalMissedNum, 1);
    RoundSizes three = TutorialParameters(TutorialRowOf(3), high.Draw());
    EXPECT_EQ(three.totalSequences, 4);
    EXPECT_EQ(three.roundTotalMissedNum, 2);
    EXPECT_EQ(three.maxNum, 5);
    EXPECT_EQ(three.minNum, 4);
}

TEST(TreasureMap, TrainingChoiceAndClamps) {
    // Eight unlocked: counters 0, 1, 2 play 7; 3 plays 5 and resets the counter.
    for (int counter : {0, 1, 2}) {
        TrainingChoice c = TrainingLevel(8, counter, 4);
        EXPECT_EQ(c.level, 7);
        EXPECT_FALSE(c.resetCounter);
    }
    TrainingChoice c3 = TrainingLevel(8, 3, 4);
    EXPECT_EQ(c3.level, 5);
    EXPECT_TRUE(c3.resetCounter);
    EXPECT_EQ(TrainingLevel(8, 7, 4).level, 4);  // other counters keep the level
    // Low and high counts never give a level outside 1 … 14 or above what is unlocked.
    for (int unlocked : {0, 1, 2, 3, 15, 40})
        for (int counter : {0, 3, 9}) {
            int level = TrainingLevel(unlocked, counter, 20).level;
            EXPECT_GE(level, 1);
            EXPECT_LE(level, std::min(kLevels, std::max(1, unlocked)));
        }
    EXPECT_EQ(ShownUnlocked(0), 1);
    EXPECT_EQ(ShownUnlocked(15), 14);
    EXPECT_EQ(PlayedLevel(9, 4), 4);
    EXPECT_EQ(PlayedLevel(14, 15), 14);
    EXPECT_FALSE(ScrollToTop(9));
    EXPECT_TRUE(ScrollToTop(10));
    // The tutorial never lowers the unlocked count and leaves at least 2.
    EXPECT_EQ(TutorialUnlocked(0, 0), 2);
    EXPECT_EQ(TutorialUnlocked(1, 2), 2);
    EXPECT_EQ(TutorialUnlocked(6, 1), 6);
}

}  // namespace
}  // namespace kq::treasure
