// The space gun's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the space gun's scene (its name comes from the game catalogue).
void BuildSpaceGunScene();

namespace games {
// Game 9 and its scene builder.
GameRegistration space_gun();
}  // namespace games

}  // namespace kq
