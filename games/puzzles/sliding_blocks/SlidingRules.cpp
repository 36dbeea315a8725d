// The sliding-blocks game's numbers.
#include "games/puzzles/sliding_blocks/SlidingRules.h"

#include <algorithm>
#include <cmath>

namespace kq::sliding {

// Turns a level number into its clock, puzzle count and folder, snaps drags to cells, prices hints
// and deals puzzle texts from a pool. Fill readies the pool for a level and Draw takes texts out
// of it, so a loaded entry is dealt at most once until Load replaces the pool.
int LevelClockSeconds(int level) {
    if (level < 6) return 91;
    const int s = level * 10 + 41;
    return s > 240 ? 241 : s;
}

int PuzzlesOfLevel(int level) {
    return level <= 10 ? 3 : level <= 15 ? 4 : 5;
}

int JumpLevel(int level) {
    // Level 4 gives 9 - 4 = 5, while level 5 gives 10 - 0 = 10, so a multiple of 5 still moves on.
    return (level + 5) - ((level + 5) % 5);
}

int MergeServerLevel(int stored, int unlockLevel) {
    if (stored < unlockLevel) stored = unlockLevel;
    return stored < 1 ? 1 : stored;
}

std::string LevelFolder(int level) {
    return level <= 18 ? "DoduzuvMe/Levels/" + std::to_string(level) : "DoduzuvMe/Levels/Medium";
}

int SnapCell(int from, float moved, float boxSize) {
    const float a = moved / (boxSize / 100.0f) + float(from);
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    const int n = int(std::nearbyint(a));
    return std::min(n, 5);
}

bool HintPricing::Pressable(int bank) const {
    return bank >= std::max(hintCounter * 100, 200);
}

int HintPricing::Buy() {
    // The price rises from the third purchase on, because this tests the counter before it grows:
    // 200, 200, 300, 400, then 500 for good, matching the bank Pressable asks for.
    if (hintCounter >= 3) hintPriceCounter = std::min(hintPriceCounter + 1, 5);
    hintCounter = std::min(hintCounter + 1, 5);
    return hintPriceCounter * 100;
}

void PuzzlePool::Load(const std::string& folder) {
    levelDatas_.clear();
    for (auto& text : loader_(folder)) levelDatas_.push_back(std::move(text));
}

void PuzzlePool::Fill(int level) {
    if (level <= 18)
        Load(LevelFolder(level));
    else if (int(levelDatas_.size()) < PuzzlesOfLevel(level))
        Load(LevelFolder(level));
}

std::optional<std::string> PuzzlePool::Draw(int level, const DrawInt& draw) {
    if (levelDatas_.empty()) Load(LevelFolder(level));
    if (levelDatas_.empty()) return std::nullopt;
    const int at = std::clamp(draw(0, int(levelDatas_.size()) - 1), 0, int(levelDatas_.size()) - 1);
    std::string text = levelDatas_[std::size_t(at)];
    // Erasing by value removes the first equal text, which leaves the same pool even when
    // duplicates exist.
    levelDatas_.erase(std::find(levelDatas_.begin(), levelDatas_.end(), text));
    return text;
}

}  // namespace kq::sliding
