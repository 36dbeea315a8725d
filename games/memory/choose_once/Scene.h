// Choose once's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds choose once's scene (its name comes from the game catalogue).
void BuildChooseOnceScene();

namespace games {
// Game 20 and its scene builder.
GameRegistration choose_once();
}  // namespace games

}  // namespace kq
