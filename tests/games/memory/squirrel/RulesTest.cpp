// The squirrel's rules: the play's order of puzzles, bands and level panels, hint prices, how an
// exit is judged over a run of answers, the direction a branch's angle gives and the path
// simulator on small boards.
#include <gtest/gtest.h>

#include "games/memory/squirrel/SquirrelRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::squirrel {
namespace {

// The triple orders the last three of each group of five, while the first two stay: {4, 2, 3}
// turns 5 to 9 into 5, 6, 9, 7, 8.
TEST(SquirrelOrder, EachTripleOrdersTheBandsAndTheEasyBandKeepsItsPuzzle2) {
    struct Case {
        std::array<int, 3> triple;
        std::vector<int> easy, others;
    };
    // In the easy band's first group, puzzle 2 changes places with whichever puzzle the triple put
    // first. So {3, 4, 2} gives 2, 4, 3 there, not 2, 3, 4; the later groups follow the triple
    // unchanged.
    const Case cases[] = {
        {{4, 2, 3},
         {0, 1, 2, 4, 3, 5, 6, 9, 7, 8, 10, 11, 14, 12, 13},
         {0, 1, 4, 2, 3, 5, 6, 9, 7, 8, 10, 11, 14, 12, 13}},
        {{2, 3, 4},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {{3, 4, 2},
         {0, 1, 2, 4, 3, 5, 6, 8, 9, 7, 10, 11, 13, 14, 12},
         {0, 1, 3, 4, 2, 5, 6, 8, 9, 7, 10, 11, 13, 14, 12}},
        {{3, 2, 4},
         {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 13, 12, 14},
         {0, 1, 3, 2, 4, 5, 6, 8, 7, 9, 10, 11, 13, 12, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triple[0] * 100 + c.triple[1] * 10 + c.triple[2]);
        EXPECT_EQ(BandOrder(15, c.triple, true), c.easy);
        EXPECT_EQ(BandOrder(15, c.triple, false), c.others);
    }
}

TEST(SquirrelOrder, TheTripleIsTheSwapShuffleOf234) {
    // i = 0 swaps with 2, i = 1 with 0, i = 2 with 1: [4 3 2] -> [3 4 2] -> [3 2 4].
    EXPECT_EQ(DrawTriple(testing::ScriptedDraw({2, 0, 1})), (std::array<int, 3>{3, 2, 4}));
    // Any draw gives an order of 2, 3 and 4.
    const auto draw = testing::SeededDraw(14);
    for (int n = 0; n < 50; ++n) {
        auto t = DrawTriple(draw);
        std::sort(t.begin(), t.end());
        // Once sorted, the triple can only match if each of 2, 3 and 4 was in it exactly once, so
        // a shuffle that loses or doubles a value fails.
        EXPECT_EQ(t, (std::array<int, 3>{2, 3, 4}));
    }
}

TEST(SquirrelOrder, BandsAndLevelPanelsFollowThePosition) {
    struct Case {
        int position;
        const char* band;
        int start;
        bool panel;
    };
    // Each band spans 15 positions. A panel comes before each multiple of 3 except 0, so a new
    // band's first position, 15 or 30, has one too.
    const Case cases[] = {{0, "easy", 0, false},     {2, "easy", 0, false},
                          {3, "easy", 0, true},      {14, "easy", 0, false},
                          {15, "inter", 15, true},   {29, "inter", 15, false},
                          {30, "master", 30, true},  {42, "master", 30, true},
                          {43, "master", 30, false}, {44, "master", 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(BandAt(c.position), c.band);
        EXPECT_EQ(BandStart(c.position), c.start);
        EXPECT_EQ(LevelPanelBefore(c.position), c.panel);
    }
    // The level number is the position divided by 3, plus 1: position 3 opens level 2 and position
    // 42 level 15. Three spaces separate it from the word.
    EXPECT_EQ(LevelPanelText("Level", 3 / 3 + 1), "Level   2");
    EXPECT_EQ(LevelPanelText("المستوى", 42 / 3 + 1), "المستوى   15");
}

TEST(SquirrelHint, PricesRiseWithTheCounterAndTheScoreMustCoverThem) {
    int counter = 1;
    std::vector<int> prices;
    // Seven rounds go past the top price, to show that it stays at 500 however many hints are
    // bought.
    for (int n = 0; n < 7; ++n) {
        prices.push_back(HintPrice(counter));
        counter = NextHintCounter(counter);
    }
    EXPECT_EQ(prices, (std::vector<int>{200, 200, 300, 400, 500, 500, 500}));
    struct Case {
        int score, counter;
        bool offered;
    };
    // A score equal to the price is enough: 200 covers counter 1, while 199 falls one short of the
    // same price at counter 2.
    for (const Case& c : {Case{150, 1, false}, Case{200, 1, true}, Case{199, 2, false},
                          Case{299, 3, false}, Case{300, 3, true}, Case{0, 5, false}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(HintOffered(c.score, c.counter), c.offered);
    }
}

TEST(SquirrelJudge, ThreeMissesInARowEndThePlayAndTheLastPuzzleEndsItToo) {
    // exit reached, exit chosen: miss, miss, right, miss, miss, miss.
    const std::pair<int, int> answers[] = {{3, 1}, {-1, 2}, {4, 4}, {0, 5}, {7, 6}, {2, 3}};
    // The right answer at n = 2 sets the count back to 0, so the play ends at the third miss after
    // it and not at n = 3, the third miss overall.
    const int missesAfter[] = {1, 2, 0, 1, 2, 3};
    int misses = 0;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        // The arguments are the exit reached, the exit chosen, the misses so far and the position.
        // An exit of -1 matches no choice and so counts as a miss.
        const Judgement j = JudgeExit(answers[n].first, answers[n].second, misses, n);
        EXPECT_EQ(j.right, n == 2);
        EXPECT_EQ(j.misses, missesAfter[n]);
        EXPECT_EQ(j.next, n < 5 ? AfterExit::NextPuzzle : AfterExit::OutOfLives);
        misses = j.misses;
    }
    // Position 44 is the last. A right answer or an early miss there finishes the play, but a
    // third miss in a row takes precedence and gives OutOfLives.
    EXPECT_EQ(JudgeExit(5, 5, 2, 44).next, AfterExit::Finished) << "no puzzle after the 45th";
    EXPECT_EQ(JudgeExit(1, 5, 1, 44).next, AfterExit::Finished);
    EXPECT_EQ(JudgeExit(1, 5, 2, 44).next, AfterExit::OutOfLives);
    EXPECT_EQ(JudgeExit(5, 5, 0, 43).next, AfterExit::NextPuzzle);
}

TEST(SquirrelDirection, OnlyExactQuarterTurnsSetADirection) {
    struct Case {
        float x, y, z;
        std::optional<Point> dir;
    };
    // The length of the three angles taken as a vector is compared, with no tolerance and no
    // wrapping. So -90 acts as 90 and points up, 360 sets nothing although it is a full turn, and
    // (54, 0, 72) works because 54² + 72² = 90².
    const Case cases[] = {{0, 0, 0, Point{1, 0}},    {0, 0, 90, Point{0, 1}},
                          {0, 0, 180, Point{-1, 0}}, {0, 0, 270, Point{0, -1}},
                          {0, 0, 45, std::nullopt},  {0, 0, 89.99f, std::nullopt},
                          {0, 0, 360, std::nullopt}, {0, 0, -90, Point{0, 1}},
                          {54, 0, 72, Point{0, 1}} /* a length of 90 */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(DirectionForAngles(c.x, c.y, c.z), c.dir);
    }
}

TEST(SquirrelSimulator, FollowsBranchesToTheExitAndPassesExitsMetBeforeOne) {
    const float cell = 10;
    // Markers: 0 right of the start row, 1 above column 3, 2 left of row 0.
    const std::vector<Point> markers = {{60, 0}, {30, 70}, {-60, 0}};
    struct Case {
        const char* what;
        Puzzle puzzle;
        int exit;
        std::vector<int> touched;
    };
    // In the first case the peanut runs right along y = 0, meets the branch at (30, 0) and turns
    // up to marker 1 at (30, 70). In the third it passes marker 2 at x = -60, turns back at x =
    // -80 and then leaves by that same marker. The loop case comes back to branch 0 flying right
    // and does not turn up again, so it goes on to marker 0.
    const Case cases[] = {
        {"one turn up", {{0, 0}, {4, 0}, {1, 0}, {{{30, 0}, 90, 1}}, {}, -1}, 1, {0}},
        {"no branch on the way: off the tree", {{0, 0}, {0, 4}, {0, 1}, {}, {}, -1}, -1, {}},
        {"an exit before a branch is passed over, and counts when met after it",
         {{0, 0}, {-4, 0}, {-1, 0}, {{{-80, 0}, 0, 1}}, {}, -1},
         2,
         {0}},
        {"a 45 degree branch keeps the direction last set",
         {{0, 0}, {4, 0}, {1, 0}, {{{20, 0}, 90, 1}, {{20, 40}, 45, 1}}, {}, -1},
         -1,
         {0, 1}},
        {"a branch met again turns to the last direction",
         {{0, 0},
          {4, 0},
          {1, 0},
          {{{20, 0}, 90, 1}, {{20, 30}, 180, 1}, {{-20, 30}, 270, 1}, {{-20, 0}, 0, 1}},
          {},
          -1},
         0,
         {0, 1, 2, 3, 0}},
        {"a decoy beside the lane is not met",
         {{0, 0}, {4, 0}, {1, 0}, {{{30, 0}, 90, 1}, {{40, 6}, 180, 1}}, {}, -1},
         1,
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Flight f = SimulateFlight(c.puzzle, markers, cell);
        EXPECT_EQ(f.exit, c.exit);
        EXPECT_EQ(f.touched, c.touched);
    }
}

TEST(SquirrelContentFile, ReadsWhatItWritesAndRefusesBrokenFiles) {
    // Only the easy band is filled; the others are written empty and must still be read back.
    Content c;
    c.cell = 64;
    c.easy.markers = {{-320, 420}, {320, 0}};
    c.easy.puzzles.push_back(
        {{0, -380}, {0, -320}, {0, 1}, {{{0, 64}, 0, 2}}, {{{0, 0}, "basket"}}, 1});
    std::string error;
    const auto back = ParseContent(WriteContent(c), &error);
    // The optional is dereferenced below, so the test has to stop here if parsing failed.
    ASSERT_TRUE(back) << error;
    // Comparing the two written texts covers each field the writer puts out, without comparing the
    // structures member by member.
    EXPECT_EQ(WriteContent(*back), WriteContent(c));
    EXPECT_EQ(back->easy.puzzles[0].branches[0].turn, 0);
    EXPECT_EQ(back->easy.puzzles[0].prints[0].kind, "basket");
    // In turn: no text, an object cut off, no bands, a cell of zero with empty bands, and a marker
    // with one coordinate.
    for (const char* broken :
         {"", "{", "{\"cell\": 64}", "{\"cell\": 0, \"bands\": {}}",
          R"({"cell": 64, "bands": {"easy": {"markers": [[1]], "puzzles": []}}})"}) {
        SCOPED_TRACE(broken);
        // Cleared each round, so a message left by the previous input cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(ParseContent(broken, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace kq::squirrel
