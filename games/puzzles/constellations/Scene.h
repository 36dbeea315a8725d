// The constellations scene.
#pragma once

#include "framework/GameTable.h"

namespace kq {

void BuildConstellationsScene();

namespace games {
// Game 19 and its scene builder.
GameRegistration constellations();
}  // namespace games

}  // namespace kq
