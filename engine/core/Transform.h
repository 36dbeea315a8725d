// Transform: position, rotation and scale of an object, and the object hierarchy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kq {

class Transform : public Component {
  public:
    Transform() = default;

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q);
    Vector3 localEulerAngles() const;
    void set_localEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }

    // World values.
    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    // Changes of size or place that layout and rendering may cache against.
    virtual void OnParentChanged() {}

    // A mark that rises whenever the world pose may have changed: a local value of this transform
    // or of one above it was written, or one of them moved to another parent. A cache of the world
    // pose taken at a given mark still holds while the mark stays the same.
    uint64_t worldStamp() const {
        uint64_t stamp = stamp_;
        for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
        return stamp;
    }

  private:
    friend class GameObject;
    friend class Engine;
    std::vector<Transform*>& Siblings();
    void Touch() { stamp_ = ++clock_; }

    static uint64_t clock_;      // the last mark handed out (one for the program)
    uint64_t stamp_ = ++clock_;  // the mark of this transform's last change

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localEuler_;  // the angles last set, so that rotations read back as written
    bool eulerValid_ = true;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace kq
