// The balance's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the balance scene (its name comes from the game catalogue).
void BuildTheBalanceScene();

namespace games {
// Game 4 and its scene builder.
GameRegistration the_balance();
}  // namespace games

}  // namespace kq
