// Car parking's rules as plain functions: the level table and the count of passes that selects a
// row, the start from the stored level, the level drop after failures, the target colour, the
// shuffle of the spaces, the decoy colour of other cars, a turn's verdict and points, and the hint
// button's prices and pictures.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::parking {

constexpr int kLevels = 10;
constexpr int kMaxSpaces = 32;
constexpr int kTargetColours = 6;  // the colours a turn can ask for
constexpr int kCarColours = 8;     // the target colours and two that are never asked for
constexpr int kHintPrice = 200;
constexpr int kFreeHints = 3;

struct LevelRow {
    int level = 1;
    int count = 0;  // the passes that select the row
    int targets = 2;
    int others = 3;
    float hideDelay = 1;  // seconds the cars stay in view after the level panel closes
};
const std::array<LevelRow, kLevels>& LevelTable();
// The row whose count is exactly `count`; other counts keep the row in force.
std::optional<LevelRow> RowAtCount(int count);
// Spaces of a level's lot (8, 8, 12, 12, 24, 24, 30, 30, 32, 32); `current` outside 1..10.
int SpacesOfLevel(int level, int current);

// Where the level stands in a play: the current row and the counts that move it.
struct LevelState {
    LevelRow row = LevelTable()[0];
    int count = 0;      // passes, reduced by failures
    int dropIndex = 0;  // counted failures toward the next drop
};
// The play's start from the stored unlocked level: one level below it when above 1. Stored
// values are brought into 1..11 first, so the start row is always one of the table's.
LevelState StartOf(int storedLevel);
// Takes the row of the count when there is one (the start of every deal).
void ApplyRow(LevelState& s);
void Pass(LevelState& s);
// A failed turn: the passes made within the level are lost, and every third failure counted
// since the last drop (failures below a count of 3 are not counted) lowers the count by a level.
// True when the level dropped.
bool Fail(LevelState& s);

// Whether a deal on `level` opens the level panel: when the level's parity differs from the
// parity of the level at the panel's last showing, kept in `flag` (0: even, the play's start;
// 1: odd).
bool LevelPanelOpens(int level, int& flag);

// The target colour of a turn from a draw of 0..5: a repeat of the previous colour moves on to the
// next colour, and from 4 or 5 to colour 0.
int NextColour(int drawn, int previous);

// Inside-out shuffle of the first `n` spaces: space i goes to a drawn place 0..i and the one there
// moves to i. Entries from `n` on are left as they are.
void ShuffleSpaces(std::vector<int>& carNum, int n, const DrawInt& draw);

// The colour of a car picture on space s (the lot's pictures repeat the eight colours).
constexpr int PictureColourOfSpace(int space) {
    return space % kCarColours;
}
// The colour an other car shows instead of `colour` when that is the turn's target colour.
int DecoyColour(int colour, int target);

enum class Verdict { GoesOn, Fails, Passes };
Verdict Judge(int found, int taps, int targets);

// What a finished turn asks of the scorer: the points before its own arithmetic and whether it is
// a right or a wrong answer.
struct TurnScore {
    int basicScoreIncrement = 0;
    int addedScore = 0;  // added straight to the score (before a wrong answer)
    bool correctAnswer = false;
    bool wrongAnswer = false;
    bool waits = true;  // the verdict comes 0.6 s after the last input
};
// A pass: 100 points a found car, one right answer; nothing when its last car came from a hint.
TurnScore ScoreOfPass(int found, bool lastFromHint);
// A failure: the found cars earn their points at the multiplier before it drops, then one wrong
// answer.
TurnScore ScoreOfFailure(int found, int multiplier);

enum class HintPicture { Three, Two, One, Points, Disabled };
struct HintOutcome {
    bool give = false;
    bool costs = false;                  // kHintPrice points
    std::optional<HintPicture> picture;  // the button's new picture
};
// The press numbered `n` (1 for the first) with the score before it.
HintOutcome HintPress(int n, int score);
// The picture a check leaves on the button once paid hints are reached.
std::optional<HintPicture> HintPictureAtCheck(int presses, int score);

// Which hidden target a hint reveals: one draw among them (an empty list reveals nothing: -1).
int DrawHiddenTarget(const std::vector<int>& hidden, const DrawInt& draw);

}  // namespace kq::parking
