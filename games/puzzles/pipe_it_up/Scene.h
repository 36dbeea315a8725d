// The pipes scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the pipes scene (its name comes from the game catalogue).
void BuildPipeItUpScene();

namespace games {
// Game 13 and its scene builder.
GameRegistration pipe_it_up();
}  // namespace games

}  // namespace kq
