// Car parking's rules: the start from the stored level, passes and failures moving the level with
// its drops, the colour rule, the shuffle, decoy colours, verdicts, a turn's points through the
// scorer's arithmetic, and the hint button's prices and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "games/memory/car_parking/CarParkingRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::parking {
namespace {

using testing::SeededDraw;
// Makes a draw that hands back the listed values in order, which fixes each random choice of a
// case. SeededDraw serves the cases that need many varied but repeatable draws.
const auto Scripted = testing::ScriptedDraw;

// The count holds three passes for each level below the current one: a stored 5 starts on level 4
// with 3 * 3 = 9, and a stored 12 is held at level 10 with 27.
TEST(CarParkingRules, StartIsOneLevelBelowTheStoredOneAndAlwaysARowOfTheTable) {
    struct Case {
        int stored, level, count;
    };
    const Case cases[] = {
        {-4, 1, 0},  {0, 1, 0},    {1, 1, 0},    {2, 1, 0},    {5, 4, 9},
        {10, 9, 24}, {11, 10, 27}, {12, 10, 27}, {40, 10, 27},  // stored values past 11 clamp
    };
    for (const Case& c : cases) {
        const LevelState s = StartOf(c.stored);
        EXPECT_EQ(s.row.level, c.level) << c.stored;
        EXPECT_EQ(s.count, c.count) << c.stored;
        // The cars dealt must fit the lot, as in level 1 with 2 + 3 cars on 8 spaces. The 0 is
        // what SpacesOfLevel returns for a level it does not know, so such a level would fail
        // here.
        EXPECT_EQ(s.row.targets + s.row.others <= SpacesOfLevel(s.row.level, 0), true);
    }
}

// Plays a sequence of passes (P) and failures (F) from a stored level, applying the row before
// every deal as the game does.
LevelState PlaySequence(int stored, const std::string& turns, int* drops = nullptr) {
    LevelState s = StartOf(stored);
    for (char t : turns) {
        if (t == 'P') {
            // In the branch below, Fail has to stand before the null check. The other way round, a
            // caller that passes no drop counter would have its failures skipped.
            Pass(s);
        } else if (Fail(s) && drops) {
            ++*drops;
        }
        // The row follows the level only when it is applied, so this runs after each turn, the
        // last included, and the returned state has matching level and row.
        ApplyRow(s);
    }
    return s;
}

// dropIndex counts failures since the last drop. In PPPPPPFPPFF from level 1, six passes give a
// count of 6 on level 3; the first failure sets dropIndex to 1; two passes raise the count to 8
// and the next failure returns it to 6 with dropIndex 2; the third drops to level 2, with a count
// of 3 and dropIndex 0.
TEST(CarParkingRules, PassesRaiseTheLevelAndFailuresLosePassesAndEveryThirdDrops) {
    struct Case {
        int stored;
        std::string turns;
        int level, count, dropIndex, drops;
    };
    const Case cases[] = {
        {1, "PPP", 2, 3, 0, 0},
        {5, "PPP", 5, 12, 0, 0},  // level 4 back to the stored level 5
        {1, "PPF", 1, 0, 0, 0},   // below a count of 3: not counted
        {1, "PFPF", 1, 0, 0, 0},
        {1, "PPPPF", 2, 3, 1, 0},        // the pass within level 2 is lost
        {1, "PPPFFF", 1, 0, 0, 1},       // the third counted failure drops a level
        {1, "PPPPPPFPPFF", 2, 3, 0, 1},  // passes between failures keep the count
        {5, "FPPPFF", 4, 9, 0, 1},       // failures on two levels and one more count as three
        {11, "PPP", 10, 30, 0, 0},       // counts past 27 stay on level 10
        {11, "PPPPF", 10, 30, 1, 0},
        {11, "PPPFFF", 10, 27, 0, 1},  // a drop from 30 can stay on level 10
        {11, "PFFF", 9, 24, 0, 1},
        {11, "PPPPPPPPPPPPPPPPPPPPPPPPPPPPP", 10, 56, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.turns);
        int drops = 0;
        const LevelState s = PlaySequence(c.stored, c.turns, &drops);
        EXPECT_EQ(s.row.level, c.level);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.dropIndex, c.dropIndex);
        EXPECT_EQ(drops, c.drops);
    }
}

TEST(CarParkingRules, EachLevelsRowAndLot) {
    // The values are floats only because of the fractional delays; the other three columns are
    // cast back to whole numbers when compared.
    const std::map<int, std::array<float, 4>> rows = {
        // level: targets, others, spaces, hide delay
        {1, {2, 3, 8, 1}},        {2, {3, 3, 8, 1}},       {3, {4, 5, 12, 1.5f}},
        {4, {5, 5, 12, 2}},       {5, {6, 12, 24, 3}},     {6, {8, 14, 24, 3.5f}},
        {7, {10, 11, 30, 4}},     {8, {12, 10, 30, 4.5f}}, {9, {14, 9, 32, 5}},
        {10, {16, 10, 32, 5.5f}},
    };
    for (auto [level, r] : rows) {
        // Each level is reached by passes alone, three for each level below it, so level 4 takes
        // nine. This also checks that the row changes on the way up.
        const LevelState s = PlaySequence(1, std::string(size_t(3 * (level - 1)), 'P'));
        EXPECT_EQ(s.row.level, level);
        EXPECT_EQ(s.row.targets, int(r[0])) << level;
        EXPECT_EQ(s.row.others, int(r[1])) << level;
        EXPECT_EQ(SpacesOfLevel(level, 0), int(r[2])) << level;
        EXPECT_FLOAT_EQ(s.row.hideDelay, r[3]) << level;
    }
    // Levels outside 1 to 10 have no lot of their own, so the second argument comes back
    // unchanged.
    EXPECT_EQ(SpacesOfLevel(0, 12), 12);
    EXPECT_EQ(SpacesOfLevel(11, 24), 24);
}

TEST(CarParkingRules, TheLevelPanelOpensWhenTheLevelsParityChanges) {
    struct Case {
        std::vector<int> levels;
        std::vector<bool> opens;
    };
    const Case cases[] = {
        {{1, 1, 2, 2, 3, 2, 1}, {true, false, true, false, true, true, true}},
        {{4, 4, 5, 5}, {false, false, true, false}},  // an even start opens no panel
        {{10, 9, 9, 10}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        // The flag is carried from turn to turn and changed by the call. Starting at 0 it counts
        // as even, which is why a first level of 1 opens the panel and a first level of 4 does
        // not.
        int flag = 0;
        for (size_t k = 0; k < c.levels.size(); ++k)
            EXPECT_EQ(LevelPanelOpens(c.levels[k], flag), c.opens[k])
                << c.levels[0] << " turn " << k;
    }
}

TEST(CarParkingRules, ARepeatedColourMovesOnAndFromFourOrFiveToZero) {
    // Only a repeat is changed. A repeated 4 goes to 0 and not to 5, so colour 5 comes up only
    // when it is drawn itself.
    const std::map<std::pair<int, int>, int> table = {
        // {drawn, previous}: colour
        {{0, 0}, 1}, {{1, 1}, 2}, {{2, 2}, 3}, {{3, 3}, 4}, {{4, 4}, 0},
        {{5, 5}, 0}, {{0, 3}, 0}, {{5, 0}, 5}, {{4, 2}, 4},
    };
    for (auto [key, colour] : table)
        EXPECT_EQ(NextColour(key.first, key.second), colour) << key.first << " " << key.second;
    // No colour is ever the target of two turns in a row, over every draw.
    for (int previous = 0; previous < kTargetColours; ++previous)
        for (int drawn = 0; drawn < kTargetColours; ++drawn)
            EXPECT_NE(NextColour(drawn, previous), previous);
}

TEST(CarParkingRules, TheShuffleIsAPermutationOfTheFirstSpacesAndLeavesTheRest) {
    // 99 is no valid space number, so any slot still holding it was not written by the shuffle.
    std::vector<int> carNum(kMaxSpaces, 99);
    // One value is drawn for each space. At step i the entry at the drawn place j moves to i, and
    // i takes place j, so the result does not depend on what the vector held before.
    ShuffleSpaces(carNum, 4, Scripted({0, 0, 1, 3}));
    // i=0: [0]; i=1 j=0: [1,0]; i=2 j=1: [1,2,0]; i=3 j=3: [1,2,0,3]
    EXPECT_EQ(std::vector<int>(carNum.begin(), carNum.begin() + 5),
              (std::vector<int>{1, 2, 0, 3, 99}));
    DrawInt draw = SeededDraw(7);
    std::set<int> firsts;
    for (int k = 0; k < 200; ++k) {
        // The vector is not reset between rounds: each shuffle must yield every number from 0 to
        // 29 once, whatever the round before left in it.
        ShuffleSpaces(carNum, 30, draw);
        std::vector<int> dealt(carNum.begin(), carNum.begin() + 30);
        std::sort(dealt.begin(), dealt.end());
        std::vector<int> all(30);
        std::iota(all.begin(), all.end(), 0);
        ASSERT_EQ(dealt, all);
        EXPECT_EQ(carNum[30], 99);
        firsts.insert(carNum[0]);
    }
    // With 200 rounds and 30 possible first values nearly all should turn up, so more than 20 is a
    // wide margin that still catches a shuffle favouring a few spaces.
    EXPECT_GT(firsts.size(), 20u) << "every space can hold the first target";
}

TEST(CarParkingRules, OtherCarsNeverShowTheTargetColour) {
    for (int target = 0; target < kTargetColours; ++target)
        for (int space = 0; space < kMaxSpaces; ++space) {
            // A space keeps the colour of its picture unless that is the target's colour. Only
            // then is it replaced, as 2 by 3 and 5 by 4.
            const int colour = DecoyColour(PictureColourOfSpace(space), target);
            EXPECT_NE(colour, target);
            if (PictureColourOfSpace(space) != target) {
                EXPECT_EQ(colour, PictureColourOfSpace(space));
            }
        }
    EXPECT_EQ(DecoyColour(2, 2), 3);
    EXPECT_EQ(DecoyColour(5, 5), 4);
}

TEST(CarParkingRules, ATurnGoesOnUntilEveryTargetIsFoundOrTheTapsAreUsed) {
    struct Case {
        int found, taps, targets;
        Verdict verdict;
    };
    // Found cars include those shown by hints, while taps count only the player's own. Finding
    // every car is judged before the taps running out, so 2 found with 2 taps of 2 passes, though
    // 1 found with 2 taps fails.
    const Case cases[] = {
        {0, 0, 2, Verdict::GoesOn}, {1, 1, 2, Verdict::GoesOn}, {0, 1, 2, Verdict::GoesOn},
        {1, 2, 2, Verdict::Fails},  {0, 2, 2, Verdict::Fails},  {2, 2, 2, Verdict::Passes},
        {2, 0, 2, Verdict::Passes},  // two hints
        {3, 2, 4, Verdict::GoesOn},  // a hint spares a tap
    };
    for (const Case& c : cases)
        EXPECT_EQ(Judge(c.found, c.taps, c.targets), c.verdict)
            << c.found << " " << c.taps << " " << c.targets;
}

// The turn's score through the scorer's own arithmetic.
int ScoreAfter(const TurnScore& t, ScoreCounters& s) {
    // The increment is set first because the scorer's count of a correct answer works from it:
    // four cars give 400, times a multiplier of 3, makes 1200.
    s.basicScoreIncrement = t.basicScoreIncrement;
    // A failure's points arrive with the multiplier already applied, 2 cars at x3 making 600, so
    // the drop to x2 made by CountWrongAnswer does not reduce them.
    s.gamePlayScore += t.addedScore;
    if (t.correctAnswer) CountCorrectAnswer(s);
    if (t.wrongAnswer) CountWrongAnswer(s);
    return s.gamePlayScore;
}

TEST(CarParkingRules, TurnPointsWithAndWithoutHintsAndOnFailure) {
    struct Case {
        const char* what;
        TurnScore score;
        int multiplier, streak, goal;
        int points, multiplierAfter, correct;
        bool waits;
    };
    // The streak row earns 200 for its two cars and a bonus of 1000. A pass completed by a hint
    // earns nothing, is not counted as correct and does not wait.
    const Case cases[] = {
        {"pass by taps", ScoreOfPass(2, false), 1, 0, 2, 200, 1, 1, true},
        {"pass at x3", ScoreOfPass(4, false), 3, 0, 4, 1200, 3, 1, true},
        {"pass ending the bonus streak", ScoreOfPass(2, false), 1, 2, 2, 1200, 1, 1, true},
        {"pass whose last car came from a hint", ScoreOfPass(2, true), 3, 0, 2, 0, 3, 0, false},
        {"failure with 2 of 4 found at x3", ScoreOfFailure(2, 3), 3, 0, 4, 600, 2, 0, true},
        {"failure with none found", ScoreOfFailure(0, 2), 2, 0, 4, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreCounters s;
        s.scoreMulitplier = c.multiplier;
        s.bonusIndex = c.streak;
        s.levelBonusIndex = c.goal;
        EXPECT_EQ(ScoreAfter(c.score, s), c.points);
        EXPECT_EQ(s.scoreMulitplier, c.multiplierAfter);
        EXPECT_EQ(s.totalCorrectAnswers, c.correct);
        EXPECT_EQ(c.score.waits, c.waits);
    }
}

TEST(CarParkingRules, ThreeFreeHintsThenTwoHundredPointsEach) {
    struct Case {
        int n, score;
        bool give, costs;
        std::optional<HintPicture> picture;
    };
    // n is the number of the press, and presses up to 3 are free. At the fourth, 199 points are
    // refused and 200 are enough. That press still shows the points picture although paying leaves
    // 0; the later check with 0 points turns it to disabled.
    const Case cases[] = {
        {1, 0, true, false, HintPicture::Two},
        {2, 0, true, false, HintPicture::One},
        {3, 0, true, false, HintPicture::Disabled},
        {3, 200, true, false, HintPicture::Points},
        {4, 199, false, false, HintPicture::Disabled},
        {4, 200, true, true, HintPicture::Points},
        {9, 5000, true, true, HintPicture::Points},
        {0, 0, true, false, HintPicture::Three},
        {-1, 0, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.score));
        const HintOutcome h = HintPress(c.n, c.score);
        EXPECT_EQ(h.give, c.give);
        EXPECT_EQ(h.costs, c.costs);
        EXPECT_EQ(h.picture, c.picture);
    }
    EXPECT_EQ(HintPictureAtCheck(3, 0), std::nullopt) << "free hints keep their picture";
    EXPECT_EQ(HintPictureAtCheck(4, 0), HintPicture::Disabled);
    EXPECT_EQ(HintPictureAtCheck(4, 200), HintPicture::Points);
}

TEST(CarParkingRules, AHintDrawsOnceAmongTheHiddenTargetsOnly) {
    // With nothing hidden the result is -1 and no value is drawn, which the empty script stands
    // for. Otherwise the draw is an index into the list, so 2 picks 21 from 3, 9 and 21.
    EXPECT_EQ(DrawHiddenTarget({}, Scripted({})), -1);
    EXPECT_EQ(DrawHiddenTarget({17}, Scripted({0})), 17);
    EXPECT_EQ(DrawHiddenTarget({3, 9, 21}, Scripted({2})), 21);
    std::map<int, int> seen;
    DrawInt draw = SeededDraw(3);
    for (int k = 0; k < 3000; ++k) ++seen[DrawHiddenTarget({4, 6, 8}, draw)];
    // A space outside the list would add its own entry to the map, so a size of 3 also proves that
    // nothing else was returned.
    ASSERT_EQ(seen.size(), 3u);
    // The spread expected by chance is about 26 around 1000, so a tolerance of 150 fails only for
    // a clearly uneven draw.
    for (auto [space, times] : seen) EXPECT_NEAR(times, 1000, 150) << space;
}

}  // namespace
}  // namespace kq::parking
