// Asset records of the listed games.
#include "screens/menu/GameAssets.h"

#include "engine/core/SceneManager.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"

namespace kq::menu {

GameData AssetsOf(int gameId, unsigned pictures) {
    const CommanResources* holder = CommanResources::Instance.get();
    const GameData* found = holder ? holder->FindGame(gameId) : nullptr;
    if (!found) return GameData{};
    // With no picture bits the record is copied just as the holder has it; WithPictures runs only
    // when some are asked for.
    return pictures ? WithPictures(*found, pictures) : *found;
}

bool Playable(const GameData& assets) {
    // The empty record AssetsOf gives for an unknown game has no scene name and so counts as not
    // playable.
    return !assets.sceneName.empty() && SceneManager::HasScene(assets.sceneName);
}

}  // namespace kq::menu
