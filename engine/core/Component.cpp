// Component helpers: names, routines, named operations and delayed calls.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kq {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

// Without an object this returns a static empty string, because the reference handed out has to
// outlive the call.
const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const {
    return gameObject_ && gameObject_->tag == t;
}

// Looks at this component's own switch, its destroyed mark and the object's activity in the
// hierarchy; the frame loop asks it before Start and each update callback.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

// On an inactive object only the flag changes; Engine::Activated reads it once the object becomes
// active. Unlike deactivation, this leaves routineEpoch_ alone, which is why routines survive it.
void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject() || destroyed_) return;
    if (value) {
        if (gameObject()->activeInHierarchy()) Engine::Activated(this);
    } else if (enableCalled_) {
        // Cleared before the callback, so that an OnDisable which destroys or deactivates its
        // object does not get a second OnDisable.
        enableCalled_ = false;
        Engine::Guarded("OnDisable", this, [&] { OnDisable(); });
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    // `enabled_` is not asked, so a disabled component on an active object can still start
    // routines. A refused start returns an empty Coroutine.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine on \"" + name() +
                          "\": the object is inactive or destroyed, so the routine does not start");
        return {};
    }
    return Coroutine(RoutineScheduler::Instance().Start(this, std::move(routine)));
}

void Component::StopCoroutine(const Coroutine& routine) {
    // A handle to a routine owned by another component is ignored.
    if (routine.valid() && routine.state()->owner == this)
        RoutineScheduler::Instance().Stop(routine.state());
}

void Component::StopAllCoroutines() {
    ++routineEpoch_;
}

void Component::DefineMethod(const std::string& name, std::function<void()> method) {
    // The table is made on the first definition, so components without named operations carry only
    // a null pointer.
    if (!methods_)
        methods_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
    (*methods_)[name] = std::move(method);
}

bool Component::HasMethod(const std::string& name) const {
    return methods_ && methods_->count(name);
}

bool Component::CallMethod(const std::string& name) {
    if (!HasMethod(name)) return false;
    auto method = (*methods_)[name];  // a copy: the call may redefine it
    method();
    return true;
}

void Component::Invoke(const std::string& methodName, float delaySeconds) {
    InvokeRepeating(methodName, delaySeconds, 0.0f);
}

// The slot and generation let the engine notice that the owner has died without touching it. A
// negative delay counts as 0.
void Component::Invoke(std::function<void()> call, float delaySeconds) {
    Engine::AddDelayedCall({this, slot(), generation(), "", std::move(call),
                            Time::timeAsDouble + std::max(0.0f, delaySeconds), 0.0f});
}

void Component::InvokeRepeating(const std::string& methodName, float delaySeconds,
                                float repeatSeconds) {
    // The name must exist when the call is scheduled, but its function is looked up when it is
    // due, so a redefinition in between takes effect.
    if (!HasMethod(methodName)) {
        Debug::LogError("Invoke: \"" + name() + "\" has no operation named \"" + methodName + "\"");
        return;
    }
    Engine::AddDelayedCall({this, slot(), generation(), methodName, nullptr,
                            Time::timeAsDouble + std::max(0.0f, delaySeconds), repeatSeconds});
}

void Component::CancelInvoke() {
    Engine::CancelDelayedCalls(this, nullptr);
}
void Component::CancelInvoke(const std::string& methodName) {
    Engine::CancelDelayedCalls(this, &methodName);
}
bool Component::IsInvoking(const std::string& methodName) const {
    return Engine::HasDelayedCall(this, methodName);
}

}  // namespace kq
