// The scene table. Add each scene here, in build-index order (the first one starts the app).
#include "app/SceneTable.h"

#include "engine/core/SceneManager.h"

namespace kq::app {

void RegisterScenes() {
    // Until the splash, registration and menu scenes exist, the app opens on a scene that says so.
    SceneManager::AddScene(kPlaceholderScene, BuildPlaceholderScene);
}

}  // namespace kq::app
