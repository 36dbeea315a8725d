// The scene table. Add each scene here, in build-index order (the first one starts the app).
#include "app/SceneTable.h"

#include "app/Program.h"
#include "engine/core/SceneManager.h"
#include "framework/OpenGame.h"
#include "games/numbers/fish_arithmetic/FishGame.h"
#include "screens/menu/MenuScene.h"
#include "screens/registration/RegistrationScenes.h"

namespace kq::app {

void RegisterScenes() {
    RegistrationScenes::serverBase =
        CurrentOptions().server.empty() ? kDefaultServer : CurrentOptions().server;
    RegistrationScenes::Register();
    SceneManager::AddScene(kq::kGamesMenuScene, kq::BuildGamesMenuScene);
    RegisterFishArithmetic();
    openGameAtStart = [](const std::string& id, std::string& error) {
        return OpenGameAtStart(id, CurrentOptions().server, error);
    };
    // Until the splash, registration and menu scenes exist, the app opens on a scene that says so.
    SceneManager::AddScene(kPlaceholderScene, BuildPlaceholderScene);
}

}  // namespace kq::app
