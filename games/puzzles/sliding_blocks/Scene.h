// The sliding-blocks scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the sliding-blocks scene (its name comes from the game catalogue).
void BuildSlidingBlocksScene();

namespace games {
// Game 18 and its scene builder.
GameRegistration sliding_blocks();
}  // namespace games

}  // namespace kq
