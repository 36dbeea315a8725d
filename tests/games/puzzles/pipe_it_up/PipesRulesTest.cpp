// Pipes' rules: types, drops and pacing per level, the fills in float, the judgement and the
// level counts stored and uploaded, and the multiplier per level.
#include <gtest/gtest.h>

#include <set>

#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "tests/support/SeededDraw.h"

namespace kq::pipes {
namespace {

TEST(PipesRules, TypesDropsAndPacingPerLevel) {
    struct Case {
        int level, types, drops, wait, minutes;
    };
    for (const Case c : {Case{1, 2, 18, 3, 1},
                         {2, 3, 20, 2, 1},
                         {3, 3, 22, 2, 1},
                         {4, 4, 24, 4, 2},
                         {6, 6, 28, 4, 2},
                         {7, 7, 30, 3, 2},
                         {11, 11, 38, 3, 2},
                         {12, 12, 40, 2, 2},
                         {14, 14, 44, 2, 2}}) {
        EXPECT_EQ(DropTypesOfLevel(c.level), c.types) << c.level;
        EXPECT_EQ(DropsOfLevel(c.level), c.drops) << c.level;
        EXPECT_EQ(NextDropSeconds(c.level), c.wait) << c.level;
        EXPECT_EQ(ClockMinutes(c.level), c.minutes) << c.level;
        // The drips of a level fit in its clock.
        EXPECT_LE(c.drops * c.wait, c.minutes * 60) << c.level;
    }
    EXPECT_FLOAT_EQ(ReleaseInterval(1, false), 3.6f);
    EXPECT_FLOAT_EQ(ReleaseInterval(1, true), 5.6f);
    std::set<int> seen;
    auto draw = testing::SeededDraw(5);
    for (int k = 0; k < 200; ++k) seen.insert(DrawDropType(4, draw));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(PipesRules, FillsInFloat) {
    const BendPlay bend = PlayBend();
    EXPECT_EQ(bend.pourInSteps, 8);
    EXPECT_EQ(bend.pourOutSteps, 10);
    EXPECT_NEAR(bend.seconds, 0.54f, 1e-5f);
    // A stream of 120 at speed 60 fills in two seconds of 0.03 s steps.
    EXPECT_NEAR(StreamFillStep(120, 59.97f), 0.015f, 1e-6f);
}

TEST(PipesRules, JudgementAndStoredLevels) {
    struct Case {
        int correct, judged;
        bool passed;
    };
    for (const Case c :
         {Case{9, 18, true}, {8, 17, false}, {0, 0, false}, {18, 18, true}, {0, 5, false}})
        EXPECT_EQ(LevelPassed(c.correct, c.judged), c.passed) << c.correct << "/" << c.judged;

    struct Stored {
        int stored, level;
        bool passed;
        int after;
    };
    for (const Stored c : {Stored{10, 3, true, 10},
                           {10, 10, true, 11},
                           {0, 1, true, 2},
                           {0, 1, false, 0},
                           {13, 13, true, 14},
                           {14, 14, true, 14},
                           {5, 5, false, 5}})
        EXPECT_EQ(StoredLevelsAfter(c.stored, c.level, c.passed), c.after)
            << c.stored << " " << c.level;
    EXPECT_TRUE(PlayIsJudged(13));
    EXPECT_FALSE(PlayIsJudged(14));
}

TEST(PipesRules, OneUploadCarriesTheChosenLevelAndTheUnlockedCount) {
    // A new player (nothing stored) plays level 1 and passes: the upload carries level 1, unlock 2.
    ScorerLevels s = LevelsForPlay(1, 0);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.unlock, 1);
    EXPECT_EQ(UnlockAfterJudgement(s.unlock, StoredLevelsAfter(0, 1, true)), 2);
    // Replaying level 3 with seven open: level 3, unlock stays 7.
    s = LevelsForPlay(3, 7);
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(UnlockAfterJudgement(s.unlock, StoredLevelsAfter(7, 3, true)), 7);
    // No remembered button: the current level, at least 1.
    EXPECT_EQ(LevelToPlay(std::nullopt, 0), 1);
    EXPECT_EQ(LevelToPlay(std::nullopt, 4), 4);
    EXPECT_EQ(LevelToPlay(6, 4), 6);
}

TEST(PipesRules, MultiplierIsTheLevelClampedToTen) {
    for (int level : {1, 5, 10, 12, 14}) {
        std::set<int> points;
        for (int index : {0, 3}) {
            ScoreCounters s;
            s.basicScoreIncrement = 10;
            s.levelBonusIndex = 9;
            s.scoreMultiplierIndex = index;
            points.insert(CountCorrectDrop(s, level).pointsAdded);
            EXPECT_LE(s.scoreMulitplier, 10);
        }
        const int m = std::min(level, 10);
        // The level's multiplier, or one step more when the streak steps it up.
        EXPECT_EQ(*points.begin(), 10 * m) << level;
        EXPECT_EQ(*points.rbegin(), 10 * std::min(m + 1, 10)) << level;
    }
}

}  // namespace
}  // namespace kq::pipes
