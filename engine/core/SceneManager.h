// Scenes by name and build index: builders registered once, loads taking effect at the end of the
// frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/YieldInstruction.h"

namespace kq {

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return buildIndex >= 0; }
};

// Returned by LoadSceneAsync: done once the new scene is built and awake.
class AsyncOperation : public YieldInstruction {
  public:
    bool isDone = false;
    float progress = 0.0f;
    bool keepWaiting() const override { return !isDone; }
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    // Registers a scene; its build index is the order of registration.
    static int AddScene(const std::string& name, Builder builder);
    static void ClearScenes();
    static bool HasScene(const std::string& name);
    static int sceneCountInBuildSettings();

    // Unknown names and indexes are logged and ignored.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();

    // Called after a scene was built and its objects woke.
    static int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);
    // Called once a scene's objects are gone, before the next scene is built (what only the old
    // scene used can be let go before the new one loads its own).
    static int AddSceneUnloadedListener(std::function<void(const Scene&)> listener);
    static void RemoveSceneUnloadedListener(int id);

    // The frame loop's last step: unloads the current scene and builds the requested one.
    static void ProcessPendingLoad();
    static bool HasPendingLoad();
    static void Reset();
};

}  // namespace kq
