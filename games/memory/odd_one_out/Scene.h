// Odd one out's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds odd one out's scene (its name comes from the game catalogue).
void BuildOddOneOutScene();

namespace games {
// Game 21 and its scene builder.
GameRegistration odd_one_out();
}  // namespace games

}  // namespace kq
