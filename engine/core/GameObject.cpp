// GameObject creation, activation and finds.
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kq {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWithTransform(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(const std::string& name, Transform* parent,
                                            std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = name;
    go->scene_ = Engine::currentSceneHandle();
    // Ownership passes to the engine here; `go` stays a plain pointer, valid until FlushDestroys
    // frees the object.
    Engine::Adopt(std::move(owned));
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    // The transform is stored directly, not through Attach, so creating an object triggers no
    // callback. It is the first component in the list.
    go->components_.push_back(std::move(transform));
    // With a parent that is missing or no longer alive, the object becomes a root. Otherwise it
    // takes over the parent's activity, so a child made under an inactive parent starts inactive.
    if (parent && parent->gameObject()->IsAlive()) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        Engine::SetRoot(go, true);
        go->activeInHierarchy_ = true;
    }
    return go;
}

GameObject::~GameObject() = default;

// Only the root's handle counts, so an object moved under another root belongs to that root's
// scene.
int GameObject::sceneHandle() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner and the list entry must be set before Engine::Attached, which may run Awake at
    // once, and Awake may use the object.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Attached(c);
}

void GameObject::SetActive(bool value) {
    // On a destroyed object the flag is stored but no callbacks run.
    if (destroyed_ || activeSelf_ == value) {
        activeSelf_ = value;
        return;
    }
    activeSelf_ = value;
    Transform* p = transform_->parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActive(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Stops at a branch whose effective state does not change: a child with activeSelf_ false
    // stays inactive while its parent is switched, and nothing below it is told.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Callbacks may add components or move children: walk what was there when the change began.
    size_t count = components_.size();
    // The second bound covers a list that got shorter during a callback.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            Engine::Activated(c);
        else
            Engine::Deactivated(c);
        if (activeInHierarchy_ != now)
            return;  // a callback flipped it back; that call did the rest
    }
    // Copied because callbacks may move children. A child that has left this object is skipped,
    // since its activity now depends on its new parent.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (child->parent() != transform_) continue;
        child->gameObject()->RefreshActive(activeInHierarchy_);
    }
}

// Visits the object before its children and walks the live child lists, so `fn` must not add,
// remove or move objects.
void GameObject::ForEachInTree(const std::function<void(GameObject*)>& fn) {
    fn(this);
    for (Transform* child : transform_->children()) child->gameObject()->ForEachInTree(fn);
}

// Reaches this object's components only, not its children, and asks neither for activity nor for
// enabled. Each receiver is guarded, so one that throws does not keep the message from the next.
void GameObject::SendMessage(const std::string& method) {
    bool any = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->HasMethod(method)) continue;
        any = true;
        Engine::Guarded(method.c_str(), c, [&] { c->CallMethod(method); });
    }
    if (!any)
        Debug::LogWarning("SendMessage \"" + method + "\" has no receiver on \"" + name + "\"");
}

void GameObject::Walk(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    std::function<bool(GameObject*)> walk = [&](GameObject* go) {
        // Returning true here skips this object with everything below it and goes on with its
        // siblings; false from `visit` ends the whole walk.
        if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy())) return true;
        if (!visit(go)) return false;
        for (Transform* child : go->transform_->children())
            if (!walk(child->gameObject())) return false;
        return true;
    };
    // Works on a copy of the roots, so a visit that changes the root list does not disturb the
    // loop.
    std::vector<GameObject*> roots = Engine::roots();
    for (GameObject* root : roots)
        if (!walk(root)) return;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        // A leading slash is dropped, but it still limits the search to roots: "/A" finds a root
        // A, while "A" finds an active object of that name at any depth. "A/B/C" looks for "B/C"
        // under the root A.
        std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = path.find('/');
        std::string rootName = path.substr(0, slash);
        for (GameObject* root : Engine::roots()) {
            // Several roots may share a name; if the rest of the path is not found under one, the
            // next is tried.
            if (root->destroyed_ || !root->activeInHierarchy() || root->name != rootName) continue;
            if (slash == std::string::npos) return root;
            Transform* t = root->transform_->Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    Walk(false, [&](GameObject* go) {
        if (go->name == nameOrPath) found = go;
        // Ends the walk at the first match, parents before children and roots in list order.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Walk(false, [&](GameObject* go) {
        if (go->tag == tag) found = go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Walk(false, [&](GameObject* go) {
        if (go->tag == tag) out.push_back(go);
        // Goes on after a match, so every active object with the tag is collected in walk order.
        return true;
    });
    return out;
}

}  // namespace kq
