// Makes the squirrel game's puzzles: seeded walks on the tree's grid from the squirrel, a branch
// at each turn, decoy branches off the path, prints along it, each checked by the path simulator.
#pragma once

#include <cstdint>
#include <optional>

#include "games/memory/squirrel/SquirrelRules.h"

namespace kq::squirrel {

// The grid: branches stand on cells |x| <= 5, |y| <= 6; markers on the ring x = +-6, y = +-7.
inline constexpr int kHalfWidth = 5, kHalfHeight = 6;

struct PuzzleSpec {
    int minTurns = 1, maxTurns = 2;
    int minDecoys = 1, maxDecoys = 1;
    std::optional<int> exit;  // the marker it must reach, any when absent
};
// One puzzle of the spec over `markers` (in reference units on a grid of `cell`), drawn from
// `seed`; its answer is the simulator's exit.
Puzzle GeneratePuzzle(const PuzzleSpec& spec, const std::vector<Point>& markers, float cell,
                      std::uint32_t seed);
// The whole file, the same on every run.
Content GenerateContent();

}  // namespace kq::squirrel
