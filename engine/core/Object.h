// Base of everything in a scene, its generational slot, and Ref<T>: the weak handle that reads null
// once the object is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kq {

class GameObject;
class Transform;
class Component;

// Thrown when game code reaches through a Ref whose object is gone; the engine logs it and goes on
// with the next callback, as a null access in a script would.
class NullReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every live Object owns one slot. Destroy bumps the slot's generation, so every Ref to it turns
// null at once, while the memory stays valid until the end of the frame.
class ObjectSlots {
  public:
    struct Slot {
        void* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Acquire(void* object, uint32_t& generation);
    static void Invalidate(uint32_t slot);
    static void Release(uint32_t slot);
    static bool Alive(uint32_t slot, uint32_t generation) {
        return slot < slots().size() && slots()[slot].generation == generation;
    }

  private:
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeList();
};

// A prefab is a function that builds an object tree and returns its root.
using Prefab = std::function<GameObject*()>;

class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment Destroy is called.
    bool IsAlive() const { return !destroyed_; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DontDestroyOnLoad(Object* object);
    // Builds the prefab under `parent` (world root when null); Awake/OnEnable run before it
    // returns.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent,
                                   const struct Vector3& position);

  protected:
    friend class Engine;
    friend class GameObject;
    void MarkDestroyed();

    bool destroyed_ = false;

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Object* base = object;
            ptr_ = object;
            slot_ = base->slot();
            generation_ = base->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && ObjectSlots::Alive(slot_, generation_) ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError("access through a null or destroyed reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    // Two refs are equal when they name the same live object (or are both null).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace kq
