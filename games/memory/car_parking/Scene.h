// Car parking's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds car parking's scene (its name comes from the game catalogue).
void BuildCarParkingScene();

namespace games {
// Game 2 and its scene builder.
GameRegistration car_parking();
}  // namespace games

}  // namespace kq
