// The treasure islands rules as plain functions over a draw: the level table, the operation
// choice, the four sequence builders with their solution rows, the ratio limit, the blanks, the
// tiles with their decoys, the solved check, the tutorial steps and the level map's choices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ScoreRules.h"

namespace kq::treasure {

constexpr int kLevels = 14;
constexpr int kMaxTerms = 5;
constexpr int kMaxTiles = 6;
constexpr int kRoundsPerLevel = 3;
constexpr float kDropRadius = 35.0f;  // a tile rests on a blank within this planar distance

enum Operation { kMultiplication = 0, kAddition = 1, kSubtraction = 2, kCompound = 3 };

// One row of the level table, as the arguments of LevelParameters: the terms and the blanks are
// inclusive ranges, the upper bounds of maxNum and minNum are exclusive.
struct LevelRow {
    int minSeq, maxSeq;
    int maxNumLow, maxNumHigh;
    int minNumLow, minNumHigh;
    int miniMissed, maxMissed;
    int multiplier;
    int tiles;
};
// The row of a level; the level is first brought into 1 … 14.
LevelRow LevelRowOf(int level);
// The row of a tutorial step, 1 … 3 (clamped).
LevelRow TutorialRowOf(int step);

struct RoundSizes {
    int totalSequences = 3;
    int maxNum = 0;  // the base b
    int minNum = 0;  // the step s
    int roundTotalMissedNum = 1;
    int currentMultiplier = 1;
    int currentTotalOptions = 3;
};
// The game's sizes: blanks are drawn only when the terms come out at maxSeq.
RoundSizes LevelParameters(const LevelRow& row, const DrawInt& draw);
// The tutorial's sizes: minSeq terms take miniMissed blanks, maxSeq terms take maxMissed.
RoundSizes TutorialParameters(const LevelRow& row, const DrawInt& draw);

int MaxOperationNum(int level);
// Draws the operation of a round; a repeat of `previous` moves on to the next (the highest wraps
// to multiplication), so the first round of a scene (previous 0) is never a multiplication.
int ChooseOperation(int level, int previous, const DrawInt& draw);
// Tutorial: step 1 is always addition, later steps draw 0 … 2 freely.
int TutorialOperation(int step, const DrawInt& draw);

struct RatioLimit {
    int ratio;  // replaces s
    int base;   // b, redrawn for four terms from 40 on
};
RatioLimit NumberLimitizing(int terms, int base, const DrawInt& draw);

struct SolutionRow {
    int value = 0;
    std::string explanation;  // " = 12 + 5"; left to right in every language
};
struct Sequence {
    std::vector<int> terms;
    std::vector<SolutionRow> rows;  // one per term
};
Sequence Addition(int terms, int multiplier, int step, int base);
Sequence Subtraction(int terms, int multiplier, int step, int base);
Sequence Multiplication(int terms, int ratio, int base);
// `extra` is the number a drawn for levels 11 … 14, 0 below.
Sequence Compound(int terms, int multiplier, int step, int base, int extra);
// The builder of `operation` at `level` with the round's sizes (the ratio limit and the compound
// extra drawn here).
Sequence BuildSequence(int operation, int level, const RoundSizes& sizes, const DrawInt& draw);

// `count` distinct slot positions below `terms`, in the order drawn (a repeat is drawn again).
std::vector<int> ChooseBlanks(int terms, int count, const DrawInt& draw);

// The numbers of the first `total` tiles: decoys between t0 + A and t(n-1) + R, the first ones
// replaced by the hidden terms, no decoy equal to a hidden term (+12 until it differs), then
// shuffled.
std::vector<int> Tiles(const std::vector<int>& terms, const std::vector<int>& hidden, int total,
                       const DrawInt& draw);

// The blank a tile dropped at `at` rests on: the nearest blank within the drop radius that holds
// no other tile, or -1 (the tile goes home).
int DropSlot(Vector2 at, const std::vector<Vector2>& blankCentres,
             const std::vector<bool>& blankHeld);

// Solved when every blank holds exactly one tile whose number is that blank's hidden term.
// `tileOn[i]` is the blank tile i rests on (an index into `hidden`), or -1 at home.
bool RoundSolved(const std::vector<int>& hidden, const std::vector<int>& tileValues,
                 const std::vector<int>& tileOn);

// Points of a solved round before the scorer's multiplier.
int RoundPoints(int retryIndex);
float LevelPerformance(float gameTimeSec, int levelCount);
// Display time of chest frame `frame` when the first one lasts `first`.
float ChestFrameTime(float first, int frame);
// The round counter shown after `solvedInLevel` solved rounds (the winning one shows 3 of 3).
int RoundShown(int solvedInLevel);

// Level map.
int ShownUnlocked(int unlocked);           // 1 … 14
int PlayedLevel(int level, int unlocked);  // 1 … min(14, unlocked)
bool ScrollToTop(int unlocked);            // more than 9 unlocked
struct TrainingChoice {
    int level;          // already clamped
    bool resetCounter;  // store 0 under the training counter
};
// The training level from the counter of won training plays; other counter values keep `current`.
TrainingChoice TrainingLevel(int unlocked, int counter, int current);
// The unlocked count stored after the tutorial's level end: never lower, at least 2.
int TutorialUnlocked(int stored, int afterLevelEnd);

}  // namespace kq::treasure
