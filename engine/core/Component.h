// Component and Behaviour: what scripts derive from, with the engine's lifecycle callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class Collider2D;
class Collision2D;

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts of the 2D physics, on both objects of a pair.
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(Collision2D*) {}
    virtual void OnCollisionStay2D(Collision2D*) {}
    virtual void OnCollisionExit2D(Collision2D*) {}
    // Pointer pressed/released/dragged over this object's collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}
    // The application gained (true) or lost (false) the input focus; see Application.
    virtual void OnApplicationFocus(bool) {}

    // Routines owned by this component: they end silently when its object is destroyed or
    // deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Operations callable by name (Invoke, SendMessage, animation events).
    void DefineMethod(const std::string& name, std::function<void()> method);
    bool CallMethod(const std::string& name);
    bool HasMethod(const std::string& name) const;
    // A delayed call in scaled seconds, of a named operation or of a function.
    void Invoke(const std::string& methodName, float delaySeconds);
    void Invoke(std::function<void()> call, float delaySeconds);
    void InvokeRepeating(const std::string& methodName, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName) const;

    // Engine bookkeeping, read by the frame loop.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    uint32_t routineEpoch() const { return routineEpoch_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabled_ = true;        // only a Behaviour can switch it off
    bool enableCalled_ = false;  // OnEnable ran without its matching OnDisable yet
    bool registered_ = false;    // in the engine's update list
    bool tornDown_ = false;      // OnDisable/OnDestroy done; freed at the end of the frame
    size_t listIndex_ = 0;       // place in the engine's update list
    uint32_t routineEpoch_ = 0;  // bumped to end every routine this component owns
    std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> methods_;
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    // OnEnable/OnDisable follow when the object is active; routines keep running while disabled.
    void set_enabled(bool value);
};

using MonoBehaviour = Behaviour;

}  // namespace kq
