// The app's game table: one registration per game folder, gathered at configure time by the
// kq_game() CMake helper (cmake/modules.cmake). The program links the table, never a game.
#pragma once

#include <vector>

#include "framework/GameTable.h"

namespace kq {

// Every game folder's registration, in folder order.
const std::vector<GameRegistration>& GameTable();
// Adds each game's scene to the scene table; false if any could not be added (logged).
bool RegisterGameScenes();

}  // namespace kq
