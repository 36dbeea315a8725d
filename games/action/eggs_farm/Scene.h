// The eggs-farm scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the eggs-farm scene (its name comes from the game catalogue).
void BuildEggsFarmScene();

namespace games {
// Game 7 and its scene builder.
GameRegistration eggs_farm();
}  // namespace games

}  // namespace kq
