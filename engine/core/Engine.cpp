// The world and its frame loop.
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace kq {

// ---- Object entry points -------------------------------------------------------------------

void Object::Destroy(Object* object, float delaySeconds) {
    // A second Destroy of an object already marked is ignored, so it is not queued twice.
    if (!object || object->destroyed_) return;
    Engine::QueueDestroy(object, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->destroyed_) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    // Persistence belongs to a whole tree: whichever object or component is passed, its topmost
    // ancestor gets marked.
    if (go) Engine::MakePersistent(go->transform()->root()->gameObject());
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    // The build bracket holds back Awake and OnEnable until the prefab has set its fields and the
    // parent is in place. A std::exception from the prefab is logged here, so EndBuild is still
    // reached and the depth stays balanced.
    Engine::BeginBuild();
    GameObject* root = nullptr;
    try {
        root = prefab ? prefab() : nullptr;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Instantiate: the prefab failed: ") + e.what());
    }
    if (root && parent) root->transform()->SetParent(parent, false);
    Engine::EndBuild();
    return root;
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position) {
    Engine::BeginBuild();
    GameObject* root = nullptr;
    try {
        root = prefab ? prefab() : nullptr;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Instantiate: the prefab failed: ") + e.what());
    }
    if (root) {
        if (parent) root->transform()->SetParent(parent, false);
        // The position is set after parenting and before EndBuild, so that Awake already finds the
        // object in its final place.
        root->transform()->set_position(position);
    }
    Engine::EndBuild();
    return root;
}

// ---- hooks -----------------------------------------------------------------------------------

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    // Hooks of one phase run in the order they were added. Ids count up from 1.
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        // The function is copied because the hook may add hooks, which can move the vector's
        // storage while it runs.
        auto fn = hooks_[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("exception in a frame hook: ") + e.what());
        }
    }
}

void Engine::LogException(const char* what, const Component* c, const char* message) {
    std::string where = c && c->gameObject() ? " of \"" + c->gameObject()->name + "\"" : "";
    Debug::LogError(std::string("exception in ") + what + where + ": " + message);
}

// ---- registration and activation ---------------------------------------------------------------

size_t Engine::objectCount() {
    return objects_.size();
}
size_t Engine::componentCount() {
    // Freed components leave null entries in the list until it is compacted, so these are
    // subtracted. Transforms are not in the list and are not counted.
    return components_.size() - deadComponents_;
}

void Engine::Adopt(std::unique_ptr<GameObject> object) {
    // The stored index lets FlushDestroys find and remove the object without a search; whatever
    // moves an entry of objects_ must update it.
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Engine::SetRoot(GameObject* object, bool isRoot) {
    // Calling this again with the same state changes nothing, so a root is listed once.
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (isRoot && it == roots_.end()) roots_.push_back(object);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

void Engine::SetRootIndex(GameObject* object, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it == roots_.end()) return;
    roots_.erase(it);
    // Clamped after the erase, when the list is one shorter. With roots A, B, C, moving A to 5
    // leaves two entries, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, int(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

void Engine::MakePersistent(GameObject* root) {
    // The handle -1 keeps UnloadScene of an ordinary scene from matching this root. Descendants
    // need no mark, since sceneHandle reads the root's.
    root->scene_ = -1;
}

void Engine::BeginBuild() {
    ++buildDepth_;
}
bool Engine::building() {
    return buildDepth_ > 0;
}

void Engine::EndBuild() {
    if (buildDepth_ > 0) --buildDepth_;
    // Only the outermost build wakes components; a nested prefab leaves its own to the build
    // around it.
    if (buildDepth_ > 0) return;
    // The list is taken out before the callbacks run, because an Awake may instantiate prefabs and
    // so fill and drain pendingWake_ itself. Components destroyed or deactivated meanwhile are
    // passed over.
    while (!pendingWake_.empty()) {
        std::vector<Component*> wake = std::move(pendingWake_);
        pendingWake_.clear();
        for (Component* c : wake)
            if (!c->destroyed_ && c->gameObject_->activeInHierarchy()) Activated(c);
    }
}

void Engine::Attached(Component* c) {
    // Transforms stay out of the update list, so they get no Start or update callbacks.
    if (dynamic_cast<Transform*>(c) == nullptr) {
        c->registered_ = true;
        c->listIndex_ = components_.size();
        components_.push_back(c);
    }
    if (c->gameObject_->activeInHierarchy()) Activated(c);
}

// May be called repeatedly for one component: awoken_ limits Awake to once in its life, and
// enableCalled_ pairs each OnEnable with an OnDisable. A disabled component still gets Awake,
// while its OnEnable waits for set_enabled.
void Engine::Activated(Component* c) {
    if (c->destroyed_) return;
    if (buildDepth_ > 0) {
        pendingWake_.push_back(c);
        return;
    }
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", c, [&] { c->Awake(); });
        // Awake may destroy or deactivate its own object, and then OnEnable must not follow.
        if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Guarded("OnEnable", c, [&] { c->OnEnable(); });
    }
}

void Engine::Deactivated(Component* c) {
    ++c->routineEpoch_;  // routines end with their object's activity
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guarded("OnDisable", c, [&] { c->OnDisable(); });
    }
}

// ---- destroy ------------------------------------------------------------------------------------

void Engine::QueueDestroy(Object* object, float delaySeconds) {
    // A delayed destroy marks nothing yet, so the object keeps working until RunDelayed finds it
    // due. The delay is in scaled time and stands still while timeScale is 0.
    if (delaySeconds > 0) {
        delayedDestroys_.push_back(
            {object, object->slot(), object->generation(), Time::timeAsDouble + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole tree is marked at once, so its callbacks stop within this frame, although the
        // memory stays until FlushDestroys. Pointers to it held by running loops therefore remain
        // readable.
        go->ForEachInTree([](GameObject* o) {
            o->MarkDestroyed();
            for (auto& c : o->components_) c->MarkDestroyed();
        });
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its object instead");
            return;
        }
        c->MarkDestroyed();
    }
    destroyQueue_.push_back(object);
}

void Engine::TeardownComponent(Component* c) {
    // A component can be reached twice, by its own Destroy and through its object; the flag lets
    // the callbacks run once.
    if (c->tornDown_) return;
    c->tornDown_ = true;
    ++c->routineEpoch_;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guarded("OnDisable", c, [&] { c->OnDisable(); });
    }
    // OnDestroy is the counterpart of Awake, so a component that never woke does not get it.
    if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    // Comes after the callbacks, so that delayed calls they schedule are dropped as well.
    CancelDelayedCalls(c, nullptr);
}

void Engine::Teardown(GameObject* go) {
    if (go->tornDown_) return;
    go->tornDown_ = true;
    // An object's own components go before its children. The loop is by index because a callback
    // may add components, and the children are copied because a callback may move them.
    for (size_t i = 0; i < go->components_.size(); ++i) TeardownComponent(go->components_[i].get());
    std::vector<Transform*> children = go->transform_->children();
    for (Transform* child : children) Teardown(child->gameObject());
}

void Engine::FlushDestroys() {
    if (destroyQueue_.empty()) return;
    // First every teardown callback (which may destroy more), then the frees, computed before any
    // memory goes so that no entry is read after its object was freed.
    std::vector<Object*> all;
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o))
                Teardown(go);
            else
                TeardownComponent(static_cast<Component*>(o));
            all.push_back(o);
        }
    }
    // A set, because a child and its parent may both be queued and each object must be freed once.
    // Components whose object dies are freed with it; `lone` holds those whose object lives on.
    std::unordered_set<GameObject*> dead;
    std::vector<Component*> lone;
    for (Object* o : all)
        if (auto* go = dynamic_cast<GameObject*>(o))
            go->ForEachInTree([&](GameObject* x) { dead.insert(x); });
    for (Object* o : all)
        if (auto* c = dynamic_cast<Component*>(o))
            if (!dead.count(c->gameObject_)) lone.push_back(c);

    auto unlist = [](Component* c) {
        if (c->registered_) {
            // The entry becomes null instead of being erased, so the listIndex_ of the other
            // components stays right until CompactComponents.
            components_[c->listIndex_] = nullptr;
            c->registered_ = false;
            ++deadComponents_;
        }
    };
    // A component destroyed during a build may still wait for its Awake; its pointer must leave
    // the list before the memory goes.
    std::erase_if(pendingWake_, [&](Component* c) {
        return dead.count(c->gameObject_) || std::find(lone.begin(), lone.end(), c) != lone.end();
    });
    for (Component* c : lone) {
        unlist(c);
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // All links are cut before any object is freed, since this loop reads parents that may be
    // dying too. A dying parent's child list needs no repair.
    for (GameObject* go : dead) {
        Transform* parent = go->transform_->parent();
        if (!parent)
            SetRoot(go, false);
        else if (!dead.count(parent->gameObject())) {
            auto& siblings = parent->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), go->transform_));
        }
        for (auto& c : go->components_) unlist(c.get());
    }
    for (GameObject* go : dead) {
        size_t index = go->worldIndex_;
        // The last object takes the freed place, so removal needs no shifting. With five objects
        // and index 1, object 4 moves to 1 and gets that index; this also holds if it is itself
        // waiting in `dead`.
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();  // frees the object and its components
    }
}

void Engine::UnloadScene(int handle) {
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots)
        if (root->scene_ == handle && !root->destroyed_) QueueDestroy(root, 0);
    // Flushes at once instead of at the end of the frame, which also frees anything else that was
    // already queued.
    FlushDestroys();
}

// ---- delayed calls ------------------------------------------------------------------------------

void Engine::AddDelayedCall(DelayedCall call) {
    delayed_.push_back(std::move(call));
}

void Engine::CancelDelayedCalls(Component* owner, const std::string* method) {
    // Entries are only flagged here, because this may be called from inside a delayed call while
    // RunDelayed walks the list by index. A null `method` matches every call of the owner; calls
    // given as functions carry an empty name.
    for (auto& d : delayed_)
        if (d.owner == owner && (!method || d.method == *method)) d.cancelled = true;
}

bool Engine::HasDelayedCall(const Component* owner, const std::string& method) {
    for (auto& d : delayed_)
        if (!d.cancelled && d.owner == owner && d.method == method &&
            ObjectSlots::Alive(d.slot, d.generation))
            return true;
    return false;
}

void Engine::RunDelayed() {
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (Time::timeAsDouble + 1e-9 < d.at) return false;
        due.push_back(d);
        return true;
    });
    // An object may have been destroyed some other way before its time came; the slot and
    // generation show this without reading the pointer.
    for (auto& d : due)
        if (ObjectSlots::Alive(d.slot, d.generation)) QueueDestroy(d.object, 0);

    // The count is fixed first, so a call added by a running call waits for the next frame even
    // with a delay of 0.
    size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& d = delayed_[i];
        if (d.cancelled) continue;
        if (!ObjectSlots::Alive(d.slot, d.generation)) {
            d.cancelled = true;
            continue;
        }
        if (Time::timeAsDouble + 1e-9 < d.at) continue;
        Component* owner = d.owner;
        std::string method = d.method;
        std::function<void()> call = d.call;
        // Rescheduled or cancelled before it runs, so the call can cancel its own repetition. The
        // next time counts from the planned one: due at 1.0 with a repeat of 0.5 and run at 1.2,
        // it is next due at 1.5, not 1.7.
        if (d.repeat > 0)
            d.at += d.repeat;
        else
            d.cancelled = true;
        // `d` may move while the call runs (it can add delayed calls): nothing below reads it.
        Guarded(method.empty() ? "Invoke" : method.c_str(), owner, [&] {
            if (call)
                call();
            else
                owner->CallMethod(method);
        });
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- frame loop ---------------------------------------------------------------------------------

void Engine::RunPendingStarts() {
    // Components added by a Start wait for the next pass. One that is disabled or inactive is
    // passed over and gets its Start on a later pass, once active.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Guarded("Start", c, [&] { c->Start(); });
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    // Runs as many whole steps as the gathered time holds and keeps the rest: 0.05 s with a step
    // of 0.02 gives two steps and leaves 0.01. The 1e-9 absorbs rounding, and the limit of 50
    // bounds the work of one frame.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < 50) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        float frameDelta = Time::deltaTime;
        // Scripts and hooks that read deltaTime in a fixed step see the step's length; the frame's
        // own value is put back afterwards.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        // Repeated in each step, so that a component gets Start before its first FixedUpdate.
        RunPendingStarts();
        size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
            Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); });
        }
        RunHooks(FramePhase::FixedStep);
        RoutineScheduler::Instance().ResumeAfterFixedStep();
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    // The tolerance can let a step take slightly more than was there; the tiny negative rest is
    // dropped.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Engine::CompactComponents() {
    std::erase(components_, nullptr);
    // The indices must be renewed after the nulls are gone, or a later unlist would clear another
    // component's entry.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
    deadComponents_ = 0;
}

void Engine::Step(double realSeconds) {
    // Written as a negation so that NaN, as well as a negative time, becomes 0.
    if (!(realSeconds >= 0)) realSeconds = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = float(realSeconds);
    Time::unscaledTime += float(realSeconds);
    Time::realtimeAsDouble += realSeconds;
    Time::realtimeSinceStartup = float(Time::realtimeAsDouble);
    // The limit applies before the scale, and the unscaled times ignore it. With 0.5 s real, a
    // maximum of 0.1 and a scale of 2, deltaTime is 0.2.
    double clamped = std::min(realSeconds, double(Time::maximumDeltaTime));
    double scaled = clamped * std::max(0.0f, Time::timeScale);
    Time::deltaTime = float(scaled);
    Time::timeAsDouble += scaled;
    Time::time = float(Time::timeAsDouble);
    // A running average that starts from the first frame's value: from 0.010, a frame of 0.020
    // moves it to 0.012.
    Time::smoothDeltaTime = Time::frameCount == 1
                                ? Time::deltaTime
                                : Time::smoothDeltaTime * 0.8f + Time::deltaTime * 0.2f;

    RunHooks(FramePhase::Input);
    RunFixedSteps();
    RunPendingStarts();
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Guarded("Update", c, [&] { c->Update(); });
    }
    RunDelayed();
    RoutineScheduler::Instance().ResumeAll(false);
    RunHooks(FramePhase::Tweens);
    // Counted again, because updates, delayed calls and routines may have added components. Those
    // without a Start yet are still passed over until the next frame.
    count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Guarded("LateUpdate", c, [&] { c->LateUpdate(); });
    }
    RoutineScheduler::Instance().ResumeAll(true);
    RunHooks(FramePhase::Render);
    FlushDestroys();
    RunHooks(FramePhase::FrameEnd);
    SceneManager::ProcessPendingLoad();
    // Compacts only at the end of the step, when none of its loops is walking the list, and only
    // when over a quarter is null: 100 dead of 300 entries qualifies, 100 of 500 does not.
    if (deadComponents_ > 64 && deadComponents_ * 4 > components_.size()) CompactComponents();
}

void Engine::Reset() {
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots)
        if (!root->destroyed_) QueueDestroy(root, 0);
    FlushDestroys();
    // Objects already marked but not yet freed (destroyed earlier this frame) go too.
    FlushDestroys();
    // Cleared after the teardown, so that whatever OnDisable or OnDestroy scheduled is dropped
    // too. Frame hooks stay registered, and the Reset hooks run last, on an empty world.
    RoutineScheduler::Instance().Clear();
    delayed_.clear();
    delayedDestroys_.clear();
    pendingWake_.clear();
    CompactComponents();
    buildDepth_ = 0;
    currentScene_ = 0;
    fixedAccumulator_ = 0;
    SceneManager::Reset();
    Time::Reset();
    RunHooks(FramePhase::Reset);
}

}  // namespace kq
