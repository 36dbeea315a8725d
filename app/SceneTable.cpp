// The scene table, in build-index order (the first one starts the app); the games come from the
// game table (games/GameTable.h), so a new game never edits this file.
#include "app/SceneTable.h"

#include "app/Program.h"
#include "engine/core/SceneManager.h"
#include "framework/OpenGame.h"
#include "games/GameTable.h"
#include "legacy/LegacyScene.h"
#include "legacy/dev/DevScriptsScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/registration/RegistrationScenes.h"

namespace kq::app {

void RegisterScenes() {
    RegistrationScenes::serverBase =
        CurrentOptions().server.empty() ? kDefaultServer : CurrentOptions().server;
    RegistrationScenes::Register();
    SceneManager::AddScene(kq::kGamesMenuScene, kq::BuildGamesMenuScene);
    RegisterGameScenes();
    // The older shell: only `--scene 0-Legacy` starts it.
    LegacyScene::serverBase = RegistrationScenes::serverBase;
    LegacyScene::Register();
    // The developer scripts: only `--scene 0-DevScripts` starts them.
    DevScriptsScene::serverBase = RegistrationScenes::serverBase;
    DevScriptsScene::Register();
    openGameAtStart = [](const std::string& id, std::string& error) {
        return OpenGameAtStart(id, CurrentOptions().server, error);
    };
    // Until the splash, registration and menu scenes exist, the app opens on a scene that says so.
    SceneManager::AddScene(kPlaceholderScene, BuildPlaceholderScene);
}

}  // namespace kq::app
