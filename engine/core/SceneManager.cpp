// Scene registry and the deferred scene switch.
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace kq {
namespace {

// Keeps the list of scenes and switches between them in two stages. The load calls check the scene
// and record its index; ProcessPendingLoad later unloads the active scene, tells the unload
// listeners, runs the new builder, completes the waiting operations and tells the load listeners.
// All of this works on one shared State, in which a scene's position in the list is its build
// index.
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

struct State {
    std::vector<Registered> scenes;
    Scene active;
    // -1 means no load is waiting. A later request overwrites an earlier one, so the last valid
    // request before the switch wins.
    int pendingIndex = -1;
    // Operations from several requests gather here, and all complete with the one scene that gets
    // built.
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps;
    // Starts at 1, so no loaded scene shares the 0 of a default Scene.
    int nextHandle = 1;
    std::map<int, std::function<void(const Scene&)>> listeners;
    std::map<int, std::function<void(const Scene&)>> unloadedListeners;
    // Shared by both listener maps, so an id is unique across them. The maps are ordered by id,
    // which makes listeners run in the order they were added.
    int nextListener = 1;
};

State& S() {
    static State state;
    return state;
}

int IndexOf(const std::string& name) {
    for (size_t i = 0; i < S().scenes.size(); ++i)
        if (S().scenes[i].name == name) return int(i);
    return -1;
}

bool Request(int index, const std::string& what) {
    // IndexOf's -1 for an unknown name is rejected here too. A refused request leaves an already
    // pending one in place.
    if (index < 0 || index >= int(S().scenes.size())) {
        Debug::LogError("LoadScene: no scene " + what + " is registered");
        return false;
    }
    S().pendingIndex = index;
    return true;
}

}  // namespace

int SceneManager::AddScene(const std::string& name, Builder builder) {
    int existing = IndexOf(name);
    if (existing >= 0) {
        // Registering a name again swaps the builder and keeps the index: after A (0) and B (1),
        // adding A again returns 0 and the count stays 2.
        S().scenes[existing].builder = std::move(builder);
        return existing;
    }
    S().scenes.push_back({name, std::move(builder)});
    return int(S().scenes.size()) - 1;
}

void SceneManager::ClearScenes() {
    S().scenes.clear();
}
bool SceneManager::HasScene(const std::string& name) {
    return IndexOf(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return int(S().scenes.size());
}

void SceneManager::LoadScene(const std::string& name) {
    Request(IndexOf(name), "\"" + name + "\"");
}
void SceneManager::LoadScene(int buildIndex) {
    Request(buildIndex, std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (Request(IndexOf(name), "\"" + name + "\""))
        S().pendingOps.push_back(op);
    else
        op->isDone = true;  // nothing will load; awaiting it must not hang
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (Request(buildIndex, std::to_string(buildIndex)))
        S().pendingOps.push_back(op);
    else
        op->isDone = true;
    return op;
}

Scene SceneManager::GetActiveScene() {
    return S().active;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    S().listeners[S().nextListener] = std::move(listener);
    return S().nextListener++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    S().listeners.erase(id);
}

int SceneManager::AddSceneUnloadedListener(std::function<void(const Scene&)> listener) {
    S().unloadedListeners[S().nextListener] = std::move(listener);
    return S().nextListener++;
}

void SceneManager::RemoveSceneUnloadedListener(int id) {
    S().unloadedListeners.erase(id);
}

bool SceneManager::HasPendingLoad() {
    return S().pendingIndex >= 0;
}

void SceneManager::ProcessPendingLoad() {
    if (S().pendingIndex < 0) return;
    int index = S().pendingIndex;
    // Cleared before any callback runs, so a load requested by a listener or the builder is kept
    // for the next call.
    S().pendingIndex = -1;
    auto ops = std::move(S().pendingOps);
    // A moved-from vector has unspecified contents; clearing it gives new requests an empty list,
    // apart from the operations being completed here.
    S().pendingOps.clear();

    // On the first load this is a default Scene, with handle 0 and an empty name, and the unload
    // listeners are still called with it.
    const Scene unloaded = S().active;
    Engine::UnloadScene(unloaded.handle);
    // Iterates over a copy, so listeners may add or remove listeners meanwhile. One removed during
    // the round is still called in it, and one added waits for the next.
    auto unloadedListeners = S().unloadedListeners;
    for (auto& [id, listener] : unloadedListeners) listener(unloaded);
    // What the old scene and the listeners let go of is many blocks freed at once: give the
    // pages back to the system rather than keep them in the allocator's pools.
    Memory::ReturnFreePages();
    Scene scene{S().scenes[index].name, index, S().nextHandle++};
    S().active = scene;
    Engine::SetCurrentScene(scene.handle);
    for (auto& op : ops) op->progress = 0.9f;
    Engine::BeginBuild();
    try {
        S().scenes[index].builder();
    } catch (const std::exception& e) {
        // A failed build is logged and the switch carries on with whatever was built, so EndBuild
        // still runs and routines awaiting the operations are released.
        Debug::LogError("building scene \"" + scene.name + "\" failed: " + e.what());
    }
    Engine::EndBuild();
    // Operations are done before the load listeners run, so a listener that checks one sees it
    // finished.
    for (auto& op : ops) {
        op->progress = 1.0f;
        op->isDone = true;
    }
    auto listeners = S().listeners;
    for (auto& [id, listener] : listeners) listener(scene);
}

// Registered scenes, listeners and both counters survive, so handles given out earlier are not
// reused after a reset.
void SceneManager::Reset() {
    S().active = Scene{};
    S().pendingIndex = -1;
    S().pendingOps.clear();
}

}  // namespace kq
