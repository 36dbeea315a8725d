// The app's scene table: every scene by name, in build-index order.
#pragma once

namespace kq::app {

// Registers every scene of the app with the SceneManager; the first one starts.
void RegisterScenes();

// The scene shown until the app's own scenes are in the table.
void BuildPlaceholderScene();
inline constexpr const char* kPlaceholderScene = "0-Placeholder";

}  // namespace kq::app
