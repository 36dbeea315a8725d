// GameObject: a named node of the scene tree that carries components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace kq {

// Owns a node's components and answers type lookups on the object itself, down its subtree, up its
// parents or across all objects. AddComponent builds a component and hands ownership to Attach,
// and the caller keeps only a plain pointer. Lookups match with dynamic_cast, so asking for a base
// class also finds derived components, and they skip components already marked destroyed. Searches
// over the whole world run through Walk with a visitor, while the Component lookups at the end
// simply forward to the owning object.
class GameObject : public Object {
  public:
    // Creates an active object under `parent` (a scene root when null) with a plain Transform.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Same, with a transform of another kind (the UI's RectTransform).
    template <class T>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        // T must derive from Transform and be default-constructible, since the pointer converts to
        // unique_ptr<Transform>.
        return CreateWithTransform(name, parent, std::make_unique<T>());
    }
    static GameObject* CreateWithTransform(const std::string& name, Transform* parent,
                                           std::unique_ptr<Transform> transform);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    // The destroyed_ test makes an object read as inactive as soon as it is marked, even while the
    // stored flag is still true.
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // The scene this object belongs to (-1: the persistent set).
    int sceneHandle() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, because the unique_ptr is empty afterwards.
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Returns the first match in the order of components_, or null; the object's active state
    // plays no part.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // The raw list, without the destroyed_ filter of the lookups, so callers should test IsAlive()
    // themselves.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that defines it.
    void SendMessage(const std::string& method);

    // Finds among active objects: a name, or a path "/root/child" or "root/child".
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void ForEachInTree(const std::function<void(GameObject*)>& fn);
    // The visitor returns true to go on and false to stop, which FindObjectOfType relies on.
    static void Walk(bool includeInactive, const std::function<bool(GameObject*)>& visit);

    // The child and parent searches start here, and the child searches dereference it, so it must
    // be set before they run.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so a new object is not active in the
    // hierarchy until this is updated.
    bool activeInHierarchy_ = false;
    int scene_ = 0;
    size_t worldIndex_ = 0;
    bool tornDown_ = false;
};

// Depth first, the object itself before its children: with children A (holding A1) and B, the
// order is self, A, A1, B.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (activeInHierarchy() || includeInactive)
        if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        GameObject* go = child->gameObject();
        // Skipping a child skips its whole branch; a destroyed child is passed over even when
        // includeInactive is true.
        if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (activeInHierarchy() || includeInactive)
        for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) {
        GameObject* go = child->gameObject();
        if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Begins at this object, not its parent, and ignores active state, so an inactive ancestor can
    // still match.
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Walk(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        // Stopping at the first hit matters: another visit would overwrite found, possibly with
        // null.
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    Walk(includeInactive, [&](GameObject* go) {
        for (T* t : go->GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

// These bodies sit below GameObject because they need its complete type. gameObject_ must already
// be set when they are called.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace kq
