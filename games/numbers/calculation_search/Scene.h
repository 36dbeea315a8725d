// The calculation-search scene builder and its entry in the game table.
#pragma once

#include "framework/GameTable.h"

namespace kq {

// Builds the calculation-search scene (its name comes from the game catalogue).
void BuildCalculationSearchScene();

namespace games {
// Game 15 and its scene builder.
GameRegistration calculation_search();
}  // namespace games

}  // namespace kq
