// Leaves cards' scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds leaves cards' scene (its name comes from the game catalogue).
void BuildLeavesCardsScene();

namespace games {
// Game 24 and its scene builder.
GameRegistration leaves_cards();
}  // namespace games

}  // namespace kq
