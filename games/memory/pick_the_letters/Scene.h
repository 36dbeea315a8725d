// Pick the letters' scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds pick the letters' scene (its name comes from the game catalogue).
void BuildPickTheLettersScene();

namespace games {
// Game 22 and its scene builder.
GameRegistration pick_the_letters();
}  // namespace games

}  // namespace kq
