// Games into the scene table under their catalogue names.
#include "framework/GameTable.h"

#include "engine/core/Log.h"
#include "services/ui/GameCatalog.h"

namespace kq {

std::string GameSceneName(const GameRegistration& game) {
    const GameCatalogEntry* entry = FindGameEntry(game.gameId);
    return entry ? entry->sceneName : std::string();
}

bool AddGameScene(const GameRegistration& game) {
    const std::string scene = GameSceneName(game);
    // An empty name doubles as the not-found result, so a catalogue entry whose scene name is
    // blank is rejected here too, with the same message.
    if (scene.empty()) {
        Debug::LogError("game table: game " + std::to_string(game.gameId) +
                        " is not in the game catalogue");
        return false;
    }
    if (!game.buildScene) {
        Debug::LogError("game table: game " + std::to_string(game.gameId) +
                        " has no scene builder");
        return false;
    }
    if (SceneManager::HasScene(scene)) {
        Debug::LogError("game table: scene " + scene + " is registered twice");
        return false;
    }
    SceneManager::AddScene(scene, game.buildScene);
    return true;
}

bool AddGameScenes(const std::vector<GameRegistration>& table) {
    bool all = true;
    // The call stands to the left of && so that it runs for every entry. With `all` first, one
    // failure would short-circuit the rest, leaving their scenes unregistered and their errors
    // unlogged.
    for (const GameRegistration& game : table) all = AddGameScene(game) && all;
    return all;
}

}  // namespace kq
