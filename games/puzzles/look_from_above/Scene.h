// Look from above's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds look from above's scene (its name comes from the game catalogue).
void BuildLookFromAboveScene();

namespace games {
// Game 6 and its scene builder.
GameRegistration look_from_above();
}  // namespace games

}  // namespace kq
