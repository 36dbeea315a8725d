// Makes the constellation game's content: a seeded planar figure for each constellation stem, with
// decoy stars around it, the tutorial's figure and the start panel demo's figure.
#pragma once

#include <cstdint>

#include "games/puzzles/constellations/ConstellationRules.h"

namespace kq::constellations {

// One figure of `lines` lines and `decoys` "E" stars, drawn from `seed`; it passes CheckAttempt.
Attempt GenerateAttempt(const std::string& stem, AttemptType type, int lines, int decoys,
                        std::uint32_t seed);
// The whole content file, the same on every run.
Content GenerateContent();

}  // namespace kq::constellations
