// The scorer's arithmetic from tables of answer sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <set>

#include "engine/core/Random.h"
#include "framework/ScoreRules.h"

using namespace kq;

namespace {

// Drives the scoring functions with small tables and compares the counters and returned outcomes
// with literal expectations. Play turns a string of answers into calls on one ScoreCounters and
// gathers what those calls returned, so a case can check the final state as well as the events
// along the way. The counters carry streaks from call to call, so the order of answers matters and
// each table case starts from a fresh object. The shuffles take their random draws through a
// function argument, which lets a test script the draws and expect one exact order.
struct Played {
    std::vector<std::string> labels;  // every multiplier label written, in order
    int bonuses = 0, powerSounds = 0, praiseSounds = 0;
};

// Plays "c" (correct) and "w" (wrong) answers on the counters.
Played Play(ScoreCounters& s, const std::string& answers) {
    Played p;
    for (char a : answers) {
        if (a == 'c') {
            CorrectOutcome o = CountCorrectAnswer(s);
            if (o.multiplierLabel) p.labels.push_back(*o.multiplierLabel);
            p.bonuses += o.bonus;
            p.powerSounds += o.powerSounds;
            p.praiseSounds += o.praiseSound;
        } else {
            WrongOutcome o = CountWrongAnswer(s);
            // An absent label means nothing was written, while an empty string is a label that
            // blanks the text, so the empty one is recorded too.
            if (o.multiplierLabel) p.labels.push_back(*o.multiplierLabel);
        }
    }
    return p;
}

// Sets the points for one correct answer at x1. The default streak is far longer than any answer
// string here, so no bonus of 1000 disturbs the expected scores.
ScoreCounters Basic(int points, int bonusStreak = 1000000) {
    ScoreCounters s;
    s.basicScoreIncrement = points;
    s.levelBonusIndex = bonusStreak;  // far away unless a case wants the bonus
    return s;
}

}  // namespace

TEST(ScoreRules, MultiplierAndScoreFromAnswerSequences) {
    struct Case {
        const char* name;
        std::string answers;
        // A score of 0 means the case leaves the score unchecked.
        int score, multiplier;
        std::vector<std::string> labels;
        int powerSounds, praiseSounds;
    };
    // The multiplier rises on the 4th correct answer and on every third one after it, so x10 takes
    // 1 + 9 * 3 = 28 answers and the next step falls on the 31st.
    const std::string c28(28, 'c'), c31(31, 'c');
    // The answer that raises the multiplier is already paid at the new rate: seven correct answers
    // give 3 * 10 + 3 * 20 + 1 * 30 = 120.
    const Case cases[] = {
        {"three in a row stay at x1", "ccc", 30, 1, {}, 0, 3},
        {"the 4th makes x2 with the power sound", "cccc", 50, 2, {"x2"}, 1, 3},
        {"the 7th makes x3", "ccccccc", 50 + 20 * 2 + 30, 3, {"x2", "x3"}, 2, 5},
        {"the 28th reaches x10",
         c28,
         0,
         10,
         {"x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10"},
         9,
         19},
        {"the 31st shows x10 again",
         c31,
         0,
         10,
         {"x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x10"},
         10,
         21},
        {"a wrong answer at x2 empties the label", "ccccw", 50, 1, {"x2", ""}, 1, 3},
        {"a wrong answer at x1 changes no label", "ccw", 20, 1, {}, 0, 2},
        {"a wrong answer restarts the streak", "cccwccc", 60, 1, {}, 0, 6},
    };
    for (const Case& c : cases) {
        ScoreCounters s = Basic(10);
        Played p = Play(s, c.answers);
        if (c.score) {
            EXPECT_EQ(s.gamePlayScore, c.score) << c.name;
        }
        EXPECT_EQ(s.scoreMulitplier, c.multiplier) << c.name;
        EXPECT_EQ(p.labels, c.labels) << c.name;
        EXPECT_EQ(p.powerSounds, c.powerSounds) << c.name;
        // A correct answer gives either the power sound or the praise sound here, so the two add
        // up to the correct answers: 9 + 19 = 28.
        EXPECT_EQ(p.praiseSounds, c.praiseSounds) << c.name;
    }
}

TEST(ScoreRules, WrongAnswerAtX5ShowsX4AndResetsEveryStreak) {
    ScoreCounters s = Basic(1, 5);
    // The multiplier and all three streaks start above zero, so the drop by one step and the
    // resets are visible.
    s.scoreMulitplier = 5;
    s.scoreMultiplierIndex = 2;
    s.bonusIndex = 3;
    s.levelDependentIndex = 2;
    WrongOutcome o = CountWrongAnswer(s);
    ASSERT_TRUE(o.multiplierLabel);
    EXPECT_EQ(*o.multiplierLabel, "x4");
    EXPECT_EQ(s.scoreMulitplier, 4);
    EXPECT_EQ(s.scoreMultiplierIndex + s.bonusIndex + s.levelDependentIndex, 0);
    EXPECT_EQ(s.gamePlayScore, 0);  // no points taken
}

// The bonus falls due when bonusIndex equals levelBonusIndex as the answer arrives, and the index
// then restarts at 0. With a streak of 2 the index runs 0, 1, 2, which pays on the 3rd answer. An
// index of 5 against a streak of 2 has passed the match and keeps missing it until the wrong 5th
// answer resets it, so the 8th answer pays.
TEST(ScoreRules, BonusStreaks) {
    struct Case {
        const char* name;
        int levelBonusIndex, startBonusIndex;
        std::string answers;
        std::vector<int> bonusOn;  // 1-based answers that earned the bonus
    };
    const Case cases[] = {
        {"streak 0: every answer", 0, 0, "cccc", {1, 2, 3, 4}},
        {"streak 2: 3rd, 6th, 9th", 2, 0, "ccccccccc", {3, 6, 9}},
        {"forced: bonusIndex = levelBonusIndex", 4, 4, "cc", {1}},
        {"lowered below the index: none until a wrong answer", 2, 5, "ccccwccc", {8}},
    };
    for (const Case& c : cases) {
        ScoreCounters s = Basic(10, c.levelBonusIndex);
        s.bonusIndex = c.startBonusIndex;
        std::vector<int> got;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            if (c.answers[i] == 'w') {
                CountWrongAnswer(s);
                continue;
            }
            // The score is taken before the call so that one answer's gain can be told from the
            // running total.
            int before = s.gamePlayScore;
            CorrectOutcome o = CountCorrectAnswer(s);
            if (o.bonus) {
                got.push_back(int(i) + 1);
                // The multiplier is read after the call because the answer may have raised it: in
                // the streak 0 case the 4th answer adds 1000 + 2 * 10.
                EXPECT_EQ(s.gamePlayScore - before, 1000 + s.scoreMulitplier * 10) << c.name;
                EXPECT_FALSE(o.praiseSound) << c.name;
            }
        }
        EXPECT_EQ(got, c.bonusOn) << c.name;
    }
}

TEST(ScoreRules, MultiplierAboveUpperIndexEarnsNoPointsButTheBonusCounts) {
    // A streak of 0 makes the bonus due at once, so pointsAdded shows the bonus alone once the
    // multiplier of 6 exceeds the upper index of 5.
    ScoreCounters s = Basic(10, 0);
    s.scoreMultiplierUpperIndex = 5;
    s.scoreMulitplier = 6;
    CorrectOutcome o = CountCorrectAnswer(s);
    EXPECT_EQ(o.pointsAdded, 1000);
    EXPECT_EQ(s.gamePlayScore, 1000);
}

TEST(ScoreRules, LivesWithAndWithoutTheLifeAnimation) {
    struct Case {
        const char* name;
        // When set, the end of play comes one call later, on the call that has no icon left to
        // hide.
        bool healthAnimIndex;
        // Expected results of successive LoseLife calls; -1 means no icon is hidden. The length of
        // this list sets the number of calls.
        std::vector<int> hidden;
        std::vector<bool> ends;
    };
    const Case cases[] = {
        {"three lives end on the third", false, {2, 1, 0, -1}, {false, false, true, false}},
        {"with the animation the third does not end",
         true,
         {2, 1, 0, -1},
         {false, false, false, true}},
    };
    for (const Case& c : cases) {
        ScoreCounters s;
        s.healthIndex = 2;
        s.healthAnimIndex = c.healthAnimIndex;
        for (size_t k = 0; k < c.hidden.size(); ++k) {
            HealthOutcome o = LoseLife(s);
            EXPECT_EQ(o.hideIcon, c.hidden[k]) << c.name << " call " << k;
            EXPECT_EQ(o.endPlay, c.ends[k]) << c.name << " call " << k;
            if (o.endPlay) s.scoreBoardBool = true;  // as the scorer does once it ends
        }
    }
}

TEST(ScoreRules, ForcedEndAsksOnceUntilTheFlagIsCleared) {
    ScoreCounters s;
    // With the index already below zero the first call asks for the end, without any icon being
    // lost first.
    s.healthIndex = -1;
    EXPECT_TRUE(LoseLife(s).endPlay);
    s.scoreBoardBool = true;
    EXPECT_FALSE(LoseLife(s).endPlay);
}

// A level completes at three dependent answers and not at two. The unlocked level rises only when
// the level played is the highest one unlocked: level 4 of 4 gives 5, level 2 of 4 leaves 4.
// Storing is decided separately, so a level can be unlocked without being stored.
TEST(ScoreRules, LevelControlCases) {
    struct Case {
        const char* name;
        int dependent, level, unlock, stored;
        LevelContext ctx;
        bool completed;
        int unlockAfter;
        bool store, training, panel;
    };
    const Case cases[] = {
        {"not enough answers", 2, 1, 1, 1, {1, true}, false, 1, false, false, false},
        {"replaying level 2 of 4 unlocks nothing",
         3,
         2,
         4,
         4,
         {4, true},
         true,
         4,
         true,
         false,
         false},
        {"completing level 4 unlocks 5", 3, 4, 4, 4, {4, true}, true, 5, true, false, false},
        {"without saveLevels nothing is stored",
         3,
         1,
         1,
         1,
         {1, false},
         true,
         2,
         false,
         false,
         false},
        {"training counts a level and shows no panel",
         3,
         1,
         1,
         1,
         {1, true, true, false, true, true},
         true,
         2,
         true,
         true,
         false},
        {"level panel after a saved level",
         3,
         1,
         1,
         1,
         {1, true, false, false, true, true},
         true,
         2,
         true,
         false,
         true},
        {"no panel while the tutorial runs",
         3,
         1,
         1,
         1,
         {1, true, false, true, true, true},
         true,
         2,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        ScoreCounters s;
        s.levelDependentIndex = c.dependent;
        s.level = c.level;
        s.unlock_level = c.unlock;
        LevelOutcome o = CompleteLevel(s, c.ctx);
        EXPECT_EQ(o.completed, c.completed) << c.name;
        EXPECT_EQ(s.unlock_level, c.unlockAfter) << c.name;
        EXPECT_EQ(o.storeLevels, c.store) << c.name;
        EXPECT_EQ(o.addTrainingLevel, c.training) << c.name;
        EXPECT_EQ(o.showLevelPanel, c.panel) << c.name;
        // The streak is checked only after a completed level, where it must restart for the next
        // one.
        if (c.completed) {
            EXPECT_EQ(s.levelDependentIndex, 0) << c.name;
        }
    }
}

// Each call hands out only the answers added since the previous call: 3, then 7 - 3 = 4, then 0.
// Adding the full total every time would give 17.
TEST(ScoreRules, StoredTotalGrowsOnlyByUncountedAnswers) {
    ScoreCounters s;
    int stored = 0;
    s.totalCorrectAnswers = 3;
    stored += TakeUncountedCorrectAnswers(s);  // after level 1
    s.totalCorrectAnswers = 7;
    stored += TakeUncountedCorrectAnswers(s);  // after level 2
    stored += TakeUncountedCorrectAnswers(s);  // end of play with no new answers
    EXPECT_EQ(stored, 7);
}

TEST(ScoreRules, LevelsClampAtTheGamesLevelCount) {
    // A level count of 0 is a real limit, so both levels drop to 0.
    ScoreCounters none;
    none.unlock_level = 3;
    none.level = 2;
    ClampLevels(none);  // gameTotalLevels 0
    EXPECT_EQ(none.unlock_level, 0);
    EXPECT_EQ(none.level, 0);
    ScoreCounters below;
    below.gameTotalLevels = 5;
    below.unlock_level = 4;
    below.level = 4;
    ClampLevels(below);
    EXPECT_EQ(below.unlock_level, 4);
}

TEST(ScoreRules, PlayTimeFormatting) {
    // Fractions are cut off and not rounded, so 59.99 stays at 59 seconds, and a negative time
    // shows as zero.
    const std::pair<double, const char*> cases[] = {{0, "00:00:00"},          {125, "00:02:05"},
                                                    {3725, "01:02:05"},       {59.99, "00:00:59"},
                                                    {36000 + 61, "10:01:01"}, {-3, "00:00:00"}};
    for (auto [sec, text] : cases) EXPECT_EQ(FormatPlayTime(sec).text, text) << sec;
    PlayTime t = FormatPlayTime(3725);
    EXPECT_EQ(t.hourInt, 1);
    EXPECT_EQ(t.minInt, 2);
    EXPECT_EQ(t.secInt, 5);
}

TEST(ScoreRules, BonusTextByDirection) {
    EXPECT_EQ(BonusText(1000, std::string("BONUS"), false), "BONUS : 1000");
    EXPECT_EQ(BonusText(1000, std::string("مكافأة"), true), "مكافأة :1000");
    // Without a translated word the English word and its left to right layout are used, even when
    // right to left is asked for.
    EXPECT_EQ(BonusText(500, std::nullopt, true), "BONUS : 500");
}

TEST(ScoreRules, TrainingGroups) {
    EXPECT_EQ(TrainingGroup(true, 1), "easy");
    EXPECT_EQ(TrainingGroup(true, 2), "intermediate");
    EXPECT_EQ(TrainingGroup(true, 3), "advance");
    // Numbers outside 1 to 3 have no group, and neither does any number when the first argument is
    // false.
    EXPECT_EQ(TrainingGroup(true, 4), "");
    EXPECT_EQ(TrainingGroup(false, 1), "");
}

TEST(ScoreRules, PermutationShuffleIsAPermutationWhateverTheCellsHeld) {
    // The fixed seed makes the rounds repeatable.
    Random::InitState(7);
    DrawInt draw = ProcessDrawInt();
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 400; ++round) {
        // The start values repeat and lie outside 0 to 4, which shows that the shuffle writes the
        // numbers itself and does not rearrange what it finds.
        std::vector<int> a = {42, 42, -1, 9, 99, 1234};
        ArrayElementNumberShuffling(a, 5, draw);
        std::vector<int> head(a.begin(), a.begin() + 5);
        std::vector<int> sorted = head;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(a[5], 1234);  // cells past n untouched
        seen.insert(head);
    }
    EXPECT_GT(seen.size(), 60u);  // 120 orders exist; a broken draw gives a handful
}

TEST(ScoreRules, PermutationShuffleFollowsItsDraws) {
    // j drawn for i = 0..3: 0, 0, 1, 3 gives [1, 2, 0, 3].
    std::deque<int> draws = {0, 0, 1, 3};
    std::vector<int> a(4, 7);
    // The cells grow as [0], [1, 0], [1, 2, 0], [1, 2, 0, 3]: the value at j moves to cell i and i
    // takes its place. The scripted draws cover exactly four calls.
    ArrayElementNumberShuffling(a, 4, [&](int lo, int hi) {
        int v = draws.front();
        draws.pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    });
    EXPECT_EQ(a, (std::vector<int>{1, 2, 0, 3}));
}

TEST(ScoreRules, SwapShufflesKeepTheValuesAndDrawOverTheWholeRange) {
    std::vector<int> a = {10, 20, 30, 40, 50};
    std::vector<std::pair<int, int>> ranges;
    // Swapping cells 0, 1 and 2 in turn with cell 3 gives 40 20 30 10, then 40 10 30 20, then 40
    // 10 20 30; the last swap is with itself. The 50 lies past n and stays.
    NonRepetativeRandomNumbers_INT(a, 4, [&](int lo, int hi) {
        ranges.push_back({lo, hi});
        return hi;  // always swap with the last shuffled cell
    });
    EXPECT_EQ(a, (std::vector<int>{40, 10, 20, 30, 50}));
    // Both bounds are inclusive, and the range does not shrink as the shuffle advances.
    for (auto r : ranges) EXPECT_EQ(r, (std::pair<int, int>{0, 3}));

    std::vector<float> f = {0.5f, 1.5f, 2.5f};
    NonRepetativeRandomNumbers_FLT(f, 3, ProcessDrawInt());
    // Sorting removes the random order, so only the kept values are compared.
    std::sort(f.begin(), f.end());
    EXPECT_EQ(f, (std::vector<float>{0.5f, 1.5f, 2.5f}));
    std::vector<int> tooShort = {1, 2};
    NonRepetativeRandomNumbers_INT(tooShort, 9, ProcessDrawInt());  // n past the end is clamped
    std::sort(tooShort.begin(), tooShort.end());
    EXPECT_EQ(tooShort, (std::vector<int>{1, 2}));
}
