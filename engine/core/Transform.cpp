// Transform maths and hierarchy edits.
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kq {
namespace {
// Keeps each transform's pose as local position, rotation and scale, and works out world values on
// demand by following the parent links, so none of them is cached here. World setters convert
// their argument into the parent's space and store the local result, raising the stamp that
// worldStamp reports. The angles last written are kept beside the quaternion while eulerValid_
// holds. Hierarchy edits keep parent_ and the parent's child list in step; transforms without a
// parent take their order from the Engine's root list.
float WrapAngle(float a) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and becomes 330 on the
    // next line.
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Values a hair below a full turn read as 0, so rounding noise such as -0.0001 does not show
    // up as 359.9999.
    return a >= 359.9995f ? 0.0f : a;
}
Vector3 WrapAngles(Vector3 e) {
    return {WrapAngle(e.x), WrapAngle(e.y), WrapAngle(e.z)};
}
}  // namespace

uint64_t Transform::clock_ = 0;

// A bare quaternion does not say which angles were meant, so the stored ones are dropped and later
// reads derive them from the rotation.
void Transform::set_localRotation(Quaternion q) {
    localRotation_ = q;
    eulerValid_ = false;
    Touch();
}

Vector3 Transform::localEulerAngles() const {
    return eulerValid_ ? WrapAngles(localEuler_) : localRotation_.eulerAngles();
}

// The angles are stored unwrapped and wrapped only on reading: 370 stays 370 here and reads back
// as 10.
void Transform::set_localEulerAngles(Vector3 e) {
    localEuler_ = e;
    eulerValid_ = true;
    localRotation_ = Quaternion::Euler(e);
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// The own position is a point in the parent's space, so only the parent's matrix applies, not this
// transform's rotation or scale.
Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves parent * local = q for local, hence the inverse on the left.
void Transform::set_rotation(Quaternion q) {
    set_localRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// A local delta is turned by the rotation but not scaled, so its length is in world units either
// way.
void Transform::Translate(Vector3 delta, bool worldSpace) {
    set_position(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 e, bool worldSpace) {
    // The shortcut needs angles that are still valid and purely about z. A turn in world space
    // also needs a transform without a parent, where local and world axes agree.
    bool planar = e.x == 0 && e.y == 0 && eulerValid_ && localEuler_.x == 0 && localEuler_.y == 0;
    if (planar && (!worldSpace || !parent_)) {
        // Turning in the screen plane keeps the angles readable as written.
        set_localEulerAngles({0, 0, localEuler_.z + e.z});
        return;
    }
    // The side of the product picks the axes: on the left the turn is about world axes, on the
    // right about the transform's own.
    if (worldSpace)
        set_rotation(Quaternion::Euler(e) * rotation());
    else
        set_localRotation(localRotation_ * Quaternion::Euler(e));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Debug::LogError("Transform::GetChild: index " + std::to_string(index) +
                        " out of range on \"" + name() + "\"");
        return nullptr;
    }
    return children_[index];
}

// Descends one path segment at a time, taking the first living child with that name. It does not
// backtrack: for "a/b", if the first "a" has no "b", a second "a" is not tried and the result is
// null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->IsAlive() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto& roots = Engine::roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : int(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Engine::SetRootIndex(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The list is already one shorter here. With three children, SetAsLastSibling passes 3, which
    // clamps to 2, the end of the remaining two.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? int(parent_->children_.size()) : int(Engine::roots().size()));
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent: \"" + name() +
                        "\" cannot become a child of its own descendant");
        return;
    }
    GameObject* go = gameObject();
    // The world pose must be read before the links change, because it is computed through parent_.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool eulerKept = eulerValid_ && !parent_ && !newParent;
    int scene = go->sceneHandle();

    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        Engine::SetRoot(go, false);
    }
    parent_ = newParent;
    Touch();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        go->scene_ = scene;
        Engine::SetRoot(go, true);
    }
    if (worldPositionStays && !eulerKept) {
        set_position(worldPos);
        set_rotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A parent axis scaled to 0 cannot be divided out, so the world value is kept as it is;
        // otherwise 6 under a parent scale of 2 becomes 3.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    go->RefreshActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
    OnParentChanged();
}

}  // namespace kq
