// The pigeon's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the pigeon's scene (its name comes from the game catalogue).
void BuildPigeonScene();

namespace games {
// Game 8 and its scene builder.
GameRegistration pigeon();
}  // namespace games

}  // namespace kq
