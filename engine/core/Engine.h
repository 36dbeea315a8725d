// The engine's world and frame loop: every object, the update lists, deferred destroys, delayed
// calls, scene switching and the hooks through which other modules (input, physics, tweens, render)
// join a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace kq {

// Where in a frame a hook runs. A frame is: Input, fixed steps (FixedUpdate, then FixedStep hooks,
// then routines waiting for the fixed step), Update, delayed calls and routines, Tweens hooks,
// LateUpdate, end-of-frame routines, Render hooks, deferred destroys, FrameEnd hooks, scene load.
// Reset hooks run at the end of Engine::Reset, so that modules drop their own per-world state.
enum class FramePhase { Input, FixedStep, Tweens, Render, FrameEnd, Reset };

class Engine {
  public:
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Runs one frame that lasted `realSeconds` of real time.
    static void Step(double realSeconds);
    // Destroys every object (persistent ones too) and resets time: a fresh world for tests.
    static void Reset();

    // While building (a scene or a prefab), Awake/OnEnable wait until the build is done, so that
    // they see the fields the builder sets after AddComponent.
    static void BeginBuild();
    static void EndBuild();
    static bool building();

    static const std::vector<GameObject*>& roots() { return roots_; }
    static size_t objectCount();
    static size_t componentCount();

    // Called by GameObject/Component/Object; not for game code.
    static void Adopt(std::unique_ptr<GameObject> object);
    static void Attached(Component* component);
    static void Activated(Component* component);
    static void Deactivated(Component* component);
    static void QueueDestroy(Object* object, float delaySeconds);
    static void SetRoot(GameObject* object, bool isRoot);
    static void SetRootIndex(GameObject* object, int index);
    static void MakePersistent(GameObject* root);
    static int currentSceneHandle() { return currentScene_; }
    static void SetCurrentScene(int handle) { currentScene_ = handle; }
    // Immediately tears down every root of the given scene handle (OnDisable, OnDestroy, free).
    static void UnloadScene(int handle);

    struct DelayedCall {
        Component* owner;
        uint32_t slot, generation;
        std::string method;
        std::function<void()> call;
        double at;
        float repeat;  // <= 0: once
        bool cancelled = false;
    };
    static void AddDelayedCall(DelayedCall call);
    static void CancelDelayedCalls(Component* owner, const std::string* method);
    static bool HasDelayedCall(const Component* owner, const std::string& method);

    // Runs a script callback, logging what it throws instead of ending the frame.
    template <class F>
    static void Guarded(const char* what, const Component* c, F&& f);

  private:
    static void Teardown(GameObject* object);
    static void TeardownComponent(Component* component);
    static void Free(GameObject* object);
    static void RunPendingStarts();
    static void RunFixedSteps();
    static void RunDelayed();
    static void FlushDestroys();
    static void RunHooks(FramePhase phase);
    static void CompactComponents();
    static void LogException(const char* what, const Component* c, const char* message);

    // Never freed: objects still alive at process exit must not be torn down after the tables
    // their destructors use (call Reset for an orderly end).
    static inline std::vector<std::unique_ptr<GameObject>>& objects_ =
        *new std::vector<std::unique_ptr<GameObject>>();
    static inline std::vector<GameObject*> roots_;
    static inline std::vector<Component*> components_;
    static inline std::vector<Component*> pendingWake_;
    static inline std::vector<Object*> destroyQueue_;
    static inline std::vector<DelayedCall> delayed_;
    struct DelayedDestroy {
        Object* object;
        uint32_t slot, generation;
        double at;
    };
    static inline std::vector<DelayedDestroy> delayedDestroys_;
    static inline int buildDepth_ = 0;
    static inline int currentScene_ = 0;
    static inline double fixedAccumulator_ = 0;
    static inline size_t deadComponents_ = 0;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    static inline std::vector<Hook> hooks_;
    static inline int nextHook_ = 1;
};

template <class F>
void Engine::Guarded(const char* what, const Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(what, c, e.what());
    } catch (...) {
        LogException(what, c, "unknown exception");
    }
}

}  // namespace kq
