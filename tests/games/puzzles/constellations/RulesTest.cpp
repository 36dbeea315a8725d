// The constellation rules: hit test, judgement, selection from the pools, saved progress, undo.
#include <gtest/gtest.h>

#include "games/puzzles/constellations/ConstellationRules.h"

namespace kq::constellations {
namespace {

TEST(ConstellationHit, ReachIsABoxOfPointOneAndTheEarlierStarWins) {
    const std::vector<Star> stars = {{"a", 0.0, 0.0}, {"b", 0.15, 0.0}, {"E1", 1.0, 1.0}};
    struct Case {
        double x, y;
        int hit;
    } cases[] = {
        {0.1, 0.0, 0},    // exactly 0.1 in x still reaches
        {0.0, -0.1, 0},   // and in y
        {0.1, 0.1, 0},    // the box corner
        {0.101, 0.0, 1},  // past a: b (0.049 away) is reached
        {0.06, 0.0, 0},   // both within reach: the earlier in the list
        {0.0, 0.11, -1},  //
        {1.05, 0.95, 2},  // decoys are stars too
        {0.5, 0.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HitStar(stars, c.x, c.y), c.hit);
    }
    // Computed in double: 0.3 - 0.2 is within 0.1 there (in float it would be 0.10000001).
    EXPECT_EQ(HitStar({{"c", 0.2, 0.0}}, 0.3, 0.0), 0);
}

TEST(ConstellationJudgement, DistinctUndirectedLinesJudgedAtTheSolutionCount) {
    const std::vector<std::string> solution = {"a_b", "b_c", "c_d"};
    struct Case {
        std::vector<std::string> lines;
        Judgement judgement;
    } cases[] = {
        {{"a_b", "b_c", "c_d"}, Judgement::Correct},
        {{"d_c", "c_b", "b_a"}, Judgement::Correct},  // every line reversed
        {{"a_b", "b_a", "b_c"}, Judgement::Pending},  // A-B then B-A is one line
        {{"a_b", "b_a", "b_c", "c_b", "c_d"}, Judgement::Correct},
        {{"a_b", "b_c", "c_E1"}, Judgement::Wrong},  // a line to an outside star
        {{"a_b", "b_c", "c_a"}, Judgement::Wrong},   // own stars, a wrong line
        {{"c_d", "a_b"}, Judgement::Pending},        // lifted and started elsewhere
        {{"c_d", "a_b", "b_c"}, Judgement::Correct},
        {{"a_b", "b_c", "c_b", "b_a"}, Judgement::Pending},  // revisits in one stroke
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lines));
        EXPECT_EQ(Judge(c.lines, solution), c.judgement);
    }
    EXPECT_EQ(DistinctLines({"a_b", "b_a", "b_c", "a_b"}),
              (std::vector<std::string>{"a_b", "b_c"}));
}

TEST(ConstellationSelection, LowestUnpassedFromEasyUpAndTheHardPoolStartsOver) {
    struct Case {
        const char* what;
        Saved saved;
        std::array<int, 3> sizes;
        std::vector<Pick> picks;
        bool hardCleared;
    } cases[] = {
        {"first play", {"", "", ""}, {10, 9, 9}, {{0, 0}, {0, 1}, {0, 2}}, false},
        {"easy 0, 1 passed, pool of 3",
         {"0,1", "", ""},
         {3, 9, 9},
         {{0, 2}, {1, 0}, {1, 1}},
         false},
        {"passed out of order", {"2,0", "", ""}, {4, 9, 9}, {{0, 1}, {0, 3}, {1, 0}}, false},
        {"easy used up", {"0,1,2", "1", ""}, {3, 9, 9}, {{1, 0}, {1, 2}, {1, 3}}, false},
        {"mid used up too", {"0,1,2", "0,1,2", "0"}, {3, 3, 9}, {{2, 1}, {2, 2}, {2, 3}}, false},
        {"all used: hard from 0",
         {"0,1,2", "0,1,2", "2,0,1"},
         {3, 3, 3},
         {{2, 0}, {2, 1}, {2, 2}},
         true},
        {"not integers skipped", {"x,0", "", ""}, {3, 9, 9}, {{0, 1}, {0, 2}, {1, 0}}, false},
        // Short pools: the loop stops after its second pass with what there is.
        {"short pools", {"0", "0", "0"}, {1, 1, 1}, {{2, 0}}, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = c.saved;
        const Selection s = SelectAttempts(saved, c.sizes);
        EXPECT_EQ(s.picks, c.picks);
        EXPECT_EQ(s.hardCleared, c.hardCleared);
        EXPECT_EQ(saved[2].empty(), c.hardCleared || c.saved[2].empty());
    }
}

TEST(ConstellationSaved, ServerStatsAreUsedOnlyWhenTheyHaveThreeIntegerLists) {
    struct Case {
        const char* stat;
        std::optional<Saved> saved;
    } cases[] = {
        {"0,2,1*0*", Saved{"0,2,1", "0", ""}},
        {"**", Saved{"", "", ""}},
        {"1*2*3", Saved{"1", "2", "3"}},
        {"0,1", std::nullopt},      // one piece
        {"0*1", std::nullopt},      // two
        {"0*1*2*3", std::nullopt},  // four
        {"a*1*2", std::nullopt},    // not a number
        {"0,,1**", std::nullopt},   // an empty number
        {"-1**", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(ParseSaved(c.stat), c.saved);
    }
    EXPECT_EQ(JoinSaved({"0,2,1", "0", ""}), "0,2,1*0*");
    EXPECT_EQ(ParseSaved(JoinSaved({"3", "", "1,2"})), (Saved{"3", "", "1,2"}));
}

TEST(ConstellationSaved, PassedIndicesAreAppendedOnceInOrder) {
    EXPECT_EQ(AddPassed("", 0), "0");
    EXPECT_EQ(AddPassed("0,2", 1), "0,2,1");
    EXPECT_EQ(AddPassed("0,2", 2), "0,2");
    EXPECT_EQ(StoredIndices("3,x,1"), (std::vector<int>{3, 1}));
    EXPECT_EQ(MergeServerLevel(3, 2), 3);  // a lower server level keeps the stored one
    EXPECT_EQ(MergeServerLevel(3, 5), 5);
    EXPECT_EQ(MergeServerLevel(0, 0), 1);
}

TEST(ConstellationUndo, FreeThenPaidThenTheWarning) {
    struct Case {
        bool hasLine;
        int freeLeft, score;
        UndoOutcome outcome;
    } cases[] = {
        {false, 2, 500, UndoOutcome::NoLine},  // nothing to undo costs nothing
        {true, 2, 0, UndoOutcome::Free},          {true, 1, 0, UndoOutcome::Free},
        {true, 0, 10, UndoOutcome::Paid},  // third undo at 10 leaves 0
        {true, 0, 9, UndoOutcome::PointsWarning},
    };
    for (const Case& c : cases) EXPECT_EQ(DecideUndo(c.hasLine, c.freeLeft, c.score), c.outcome);
    EXPECT_FALSE(HintAvailable(199));
    EXPECT_TRUE(HintAvailable(200));
    // After an undo: lit only in a coloured level, never an outside star.
    EXPECT_TRUE(StarStaysLit("s1", true));
    EXPECT_FALSE(StarStaysLit("s1", false));
    EXPECT_FALSE(StarStaysLit("E2", true));
    EXPECT_TRUE(NameInLines({"s1_s2", "s2_s3"}, "s2"));
    EXPECT_FALSE(NameInLines({"s11_s2"}, "s1"));
}

}  // namespace
}  // namespace kq::constellations
