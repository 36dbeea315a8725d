// A game's entry in the app's game table: its id and its scene builder. The scene's name is the
// one the game catalogue gives the id, so no game spells it a second time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace kq {

struct GameRegistration {
    int gameId = 0;
    SceneManager::Builder buildScene;
};

// The catalogue's scene name of a registration; empty when the catalogue has no such game.
std::string GameSceneName(const GameRegistration& game);
// Adds the game's scene under its catalogue name. False, with the reason logged, for an id the
// catalogue does not know, a registration without a builder, or a scene name already taken.
bool AddGameScene(const GameRegistration& game);
// Adds every game of a table; false if any of them could not be added.
bool AddGameScenes(const std::vector<GameRegistration>& table);

}  // namespace kq
