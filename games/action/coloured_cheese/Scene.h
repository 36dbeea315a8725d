// The coloured cheese scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the coloured cheese scene (its name comes from the game catalogue).
void BuildColouredCheeseScene();

namespace games {
// Game 16 and its scene builder.
GameRegistration coloured_cheese();
}  // namespace games

}  // namespace kq
