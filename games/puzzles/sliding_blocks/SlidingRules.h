// The sliding-blocks game's numbers as plain functions: level clocks and sizes, level jumps, the
// server's level, where a drag snaps, hint prices, the undo list and the puzzle pool.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScoreRules.h"
#include "games/puzzles/sliding_blocks/model/Board.h"

namespace kq::sliding {

// Seconds on the clock of a level: 91 below level 6, then 10 a level more, at most 241.
int LevelClockSeconds(int level);
// Puzzles to solve in a level (levelAttempt): 3 up to level 10, 4 up to 15, then 5.
int PuzzlesOfLevel(int level);
// The next multiple of 5 above the level.
int JumpLevel(int level);
// The stored level after the server's record: raised to its unlock level, at least 1.
int MergeServerLevel(int stored, int unlockLevel);
// The resource folder a level's puzzles come from.
std::string LevelFolder(int level);

// The cell a drag ends on: the nearest whole cell, halves to the even one, at most 5. `moved` is
// the drag in world units along the block's axis; a vertical block passes -boxSize, since rows
// grow downward while world y grows upward.
int SnapCell(int from, float moved, float boxSize);

// The paid hint's counters (they live as long as the scene).
struct HintPricing {
    int hintCounter = 1;       // 1 + hints bought, at most 5
    int hintPriceCounter = 2;  // price of the last hint, in hundreds

    // The next hint can be bought with this bank.
    bool Pressable(int bank) const;
    // The hint button's picture, 0 to 4.
    int IconIndex() const { return hintCounter - 1; }
    // Counts a bought hint and gives its price.
    int Buy();
};

// One undo record: the dragged block and where it stood before.
struct UndoRecord {
    int index = 0;
    Block block;
    int SolutionBoardNo = 0;
};

// The level's pool of puzzle texts not yet drawn.
class PuzzlePool {
  public:
    // The texts of a resource folder, in name order.
    using Loader = std::function<std::vector<std::string>(const std::string& folder)>;

    explicit PuzzlePool(Loader loader) : loader_(std::move(loader)) {}

    // At every level start up to 18 the pool is the level's folder; from 19 on it is refilled
    // from the shared folder only when fewer than the level's puzzles are left.
    void Fill(int level);
    // One text drawn at random and taken out. An empty pool is refilled from the level's folder
    // first; none when that folder is empty too (the caller logs the data error).
    std::optional<std::string> Draw(int level, const DrawInt& draw);

    const std::vector<std::string>& levelDatas() const { return levelDatas_; }

  private:
    void Load(const std::string& folder);

    Loader loader_;
    std::vector<std::string> levelDatas_;
};

}  // namespace kq::sliding
