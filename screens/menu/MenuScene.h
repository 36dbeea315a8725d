// The games-menu scene ("0-GamesMenu"): builds its objects and sets the fields the scene sets.
#pragma once

#include "services/SceneNames.h"

namespace kq {

// Builds the scene's objects (the scene table's builder).
void BuildGamesMenuScene();

}  // namespace kq
