// Pipes' rules as plain functions: drip types, drops and pacing per level, the stream and bend
// fills, the judgement at time-up and the stored and uploaded level counts, the multiplier.
#pragma once

#include <optional>

#include "framework/ScoreRules.h"

namespace kq::pipes {

inline constexpr int kLevels = 14;

// Drip types in play at a level: containers of types 0 .. n − 1 (one type outside 1 .. 14, as
// in the demo's level 0).
int DropTypesOfLevel(int level);
// Drips released in a level.
int DropsOfLevel(int level);
// Whole seconds between drips: the level's clock seconds (59 or 118) integer-divided by the drops.
int NextDropSeconds(int level);
// Seconds from one release to the next: the wait, the six drip frames, and the tutorial's pause.
float ReleaseInterval(int level, bool tutorial);
// The clock of a level, in minutes.
int ClockMinutes(int level);
// A drip's type, drawn among the level's types.
int DrawDropType(int level, const DrawInt& draw);

// Fill added to a stream every 0.03 s.
float StreamFillStep(float streamLength, float speed);

// A valve's bend played in float: pour in from 0.5 by 0.066, then the turn (bend 0.7, stream
// 0.4), then pour out (stream +0.06; bend −0.06 below 0.6, else −0.04) until the stream is full.
struct BendPlay {
    int pourInSteps = 0, pourOutSteps = 0;
    float seconds = 0;  // steps × 0.03
};
BendPlay PlayBend();

// The judgement at time-up: at least half the judged drips right. Nothing judged fails.
bool LevelPassed(int correct, int judged);
// The stored "pipeItUpLevels" after playing `level`: raised past a passed level, never lowered,
// and left alone once every level is open.
int StoredLevelsAfter(int stored, int level, bool passed);
// Whether a play is judged at all (no judgement once every level is open).
bool PlayIsJudged(int stored);

// The scorer's level and unlocked count for a play of `level` with `stored` levels open.
struct ScorerLevels {
    int level = 1, unlock = 1;
};
ScorerLevels LevelsForPlay(int level, int stored);
// After the judgement stored `storedAfter`, the count the one upload carries.
int UnlockAfterJudgement(int unlock, int storedAfter);

// The level a replay or tutorial plays: the remembered button's, else the current level.
int LevelToPlay(std::optional<int> rememberedButton, int currentLevel);

// A right drip at `level`: the multiplier becomes the level number, then the scorer counts it
// (and clamps the multiplier to 10).
CorrectOutcome CountCorrectDrop(ScoreCounters& s, int level);

}  // namespace kq::pipes
