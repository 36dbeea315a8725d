// The messy artist's scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the messy artist's scene (its name comes from the game catalogue).
void BuildMessyArtistScene();

namespace games {
// Game 11 and its scene builder.
GameRegistration messy_artist();
}  // namespace games

}  // namespace kq
