// The tangram scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the tangram scene (its name comes from the game catalogue).
void BuildTangramScene();

namespace games {
// Game 12 and its scene builder.
GameRegistration tangram();
}  // namespace games

}  // namespace kq
