// The toolbox-packing scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the toolbox-packing scene (its name comes from the game catalogue).
void BuildToolboxPackingScene();

namespace games {
// Game 17 and its scene builder.
GameRegistration toolbox_packing();
}  // namespace games

}  // namespace kq
