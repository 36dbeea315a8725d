// Pick the letters' rules as plain functions: the four tiers (targets on a board, the last level of
// each), what a completed board leads to, the tiles drawn for a board, the target letters of its
// slots and how many slots a tapped letter finds.
#pragma once

#include <string>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::letters {

constexpr int kLetterCount = 26;  // "A" ... "Z", one tile each
constexpr int kSlotCount = 6;
constexpr int kFirstTileDraws = 7;  // a board draws 7 to (tiles - 1) tiles

enum class Tier { Easy = 0, Medium = 1, Hard = 2, SuperHard = 3 };

// "Easy", "Medium", "Hard", "SuperHard".
const char* TierName(Tier tier);
// The stored tier ("LevelDifficulty"); a value outside 0..3 reads as Easy.
Tier TierFromStored(int stored);
// Targets on a board of the tier: 1, 2, 4, 6.
int TargetsOf(Tier tier);
// The tier's last level (5, 10, 20); 0 for SuperHard, which has none.
int LastLevelOf(Tier tier);

// What the board generation does after starting the tier's board: switch to the next tier (the
// level stays; the splash shows the new tier) or raise the level number by one (and clear the
// completed flag). A tier switches only at its last level and only after a completed board.
struct BoardPlan {
    int targets = 1;
    bool switchTier = false;
    Tier nextTier = Tier::Easy;
    bool raiseLevel = false;
    bool operator==(const BoardPlan&) const = default;
};
BoardPlan PlanBoard(Tier tier, int level, bool levelCompleted);

// "A" for 0 ... "Z" for 25; "" outside.
std::string Letter(int index);

// The tiles a board shows: a count drawn from 7 to tiles - 1, then that many tile indices from
// 0 to tiles - 1 (repeats allowed). Fewer than 8 tiles give no draws.
std::vector<int> DrawTiles(int tileCount, const DrawInt& draw);

// The letter index of each of `slots` slots: a draw from 0 to 25; when the drawn list then holds a
// repeat, the slot draws once more (not checked again, so two slots may show one letter).
std::vector<int> DrawTargets(int slots, const DrawInt& draw);

// The slots among `slotLetters` that show `tapped` (one tap finds every slot of its letter).
int SlotsFound(const std::vector<std::string>& slotLetters, const std::string& tapped);

}  // namespace kq::letters
