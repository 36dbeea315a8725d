// What's my bill's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the bill scene (its name comes from the game catalogue).
void BuildWhatsMyBillScene();

namespace games {
// Game 10 and its scene builder.
GameRegistration whats_my_bill();
}  // namespace games

}  // namespace kq
