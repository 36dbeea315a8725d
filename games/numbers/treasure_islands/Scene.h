// The treasure islands scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the treasure islands scene (its name comes from the game catalogue).
void BuildTreasureIslandsScene();

namespace games {
// Game 23 and its scene builder.
GameRegistration treasure_islands();
}  // namespace games

}  // namespace kq
