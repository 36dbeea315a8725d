// The fish game's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the fish game's scene (its name comes from the game catalogue).
void BuildFishArithmeticScene();

namespace games {
// Game 1 and its scene builder.
GameRegistration fish_arithmetic();
}  // namespace games

}  // namespace kq
