// Eyes on the card's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds eyes on the card's scene (its name comes from the game catalogue).
void BuildEyesOnTheCardScene();

namespace games {
// Game 3 and its scene builder.
GameRegistration eyes_on_the_card();
}  // namespace games

}  // namespace kq
