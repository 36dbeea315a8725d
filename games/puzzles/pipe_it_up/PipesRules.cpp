/*
 * Works out the numbers behind a play and holds no state of its own. Pacing is built in steps: the
 * drop count divides the clock's seconds, and that whole-second wait goes into the release
 * interval. Judgement runs from the pass test to the stored count and on to the uploaded one.
 * CountCorrectDrop alone changes its caller's data, the score counters it is handed.
 */
#include "games/puzzles/pipe_it_up/PipesRules.h"

#include <algorithm>

namespace kq::pipes {

int DropTypesOfLevel(int level) {
    if (level < 1 || level > kLevels) return 1;  // the demo's level 0
    if (level == 1) return 2;
    if (level <= 3) return 3;
    return std::min(level, kLevels);
}

int DropsOfLevel(int level) {
    return 18 + 2 * (std::max(level, 1) - 1);
}

int NextDropSeconds(int level) {
    // Level 1 gives 59 / 18 = 3 and level 4 gives 118 / 24 = 4; the fraction is dropped.
    return (level < 4 ? 59 : 118) / DropsOfLevel(level);
}

float ReleaseInterval(int level, bool tutorial) {
    return static_cast<float>(NextDropSeconds(level)) + 6 * 0.1f + (tutorial ? 2.0f : 0.0f);
}

int ClockMinutes(int level) {
    return level <= 3 ? 1 : 2;
}

int DrawDropType(int level, const DrawInt& draw) {
    return draw(0, DropTypesOfLevel(level) - 1);
}

float StreamFillStep(float streamLength, float speed) {
    const float seconds = streamLength / (speed + 0.03f);
    return 0.03f / seconds;
}

BendPlay PlayBend() {
    BendPlay play;
    float bend = 0.5f;
    while (bend < 1.0f) {
        bend += 0.066f;
        play.pourInSteps += 1;
    }
    bend = 0.7f;
    float stream = 0.4f;
    // Ten steps of 0.06 from 0.4 land right at 1, so float rounding decides the step count;
    // doubles could change it.
    while (stream < 1.0f) {
        stream += 0.06f;
        bend -= bend < 0.6f ? 0.06f : 0.04f;
        play.pourOutSteps += 1;
    }
    play.seconds = static_cast<float>(play.pourInSteps + play.pourOutSteps) * 0.03f;
    return play;
}

bool LevelPassed(int correct, int judged) {
    if (judged <= 0) return false;
    return static_cast<double>(correct) / judged >= 0.5;
}

bool PlayIsJudged(int stored) {
    return stored <= kLevels - 1;
}

int StoredLevelsAfter(int stored, int level, bool passed) {
    // Passing level 13 with 13 stored gives 14, and from then on the count stays put.
    if (!PlayIsJudged(stored) || !passed) return stored;
    return std::max(stored, level + 1);
}

ScorerLevels LevelsForPlay(int level, int stored) {
    return {level, std::max(1, stored)};
}

int UnlockAfterJudgement(int unlock, int storedAfter) {
    return std::max(unlock, storedAfter);
}

int LevelToPlay(std::optional<int> rememberedButton, int currentLevel) {
    if (rememberedButton) return *rememberedButton;
    return std::max(1, currentLevel);
}

CorrectOutcome CountCorrectDrop(ScoreCounters& s, int level) {
    s.scoreMulitplier = level;
    return CountCorrectAnswer(s);
}

}  // namespace kq::pipes
