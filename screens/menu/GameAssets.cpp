// Asset records of the listed games.
#include "screens/menu/GameAssets.h"

#include "engine/core/SceneManager.h"
#include "services/ui/CommanResources.h"

namespace kq::menu {

GameData AssetsOf(int gameId) {
    const CommanResources* holder = CommanResources::Instance.get();
    const GameData* found = holder ? holder->FindGame(gameId) : nullptr;
    return found ? *found : GameData{};
}

bool Playable(const GameData& assets) {
    return !assets.sceneName.empty() && SceneManager::HasScene(assets.sceneName);
}

}  // namespace kq::menu
