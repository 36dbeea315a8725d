// Collider2D: the base of the 2D collider components; a shape on its object's body for contacts and
// queries. Shapes follow the object's transform (position, rotation, scale, mirroring included).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape2D.h"

class b2Fixture;

namespace kq {

class Rigidbody2D;
struct BodyProxy;
// Frees a BodyProxy where its type is known, so that headers need not know it.
struct BodyProxyDeleter {
    void operator()(BodyProxy* p) const;
};
using BodyProxyPtr = std::unique_ptr<BodyProxy, BodyProxyDeleter>;

// The shapes a collider puts on its body, in the body's own space.
struct ShapeList {
    std::vector<std::vector<Vector2>> polygons;  // each convex, at most 8 points
    struct Circle {
        Vector2 center;
        float radius;
    };
    std::vector<Circle> circles;
    std::vector<std::pair<Vector2, Vector2>> edges;
    // Adds any simple polygon, split into convex pieces when needed.
    void AddPolygon(const std::vector<Vector2>& points);
};

// A collider sits on the Rigidbody2D of its object or of the nearest parent that has one; without
// one it is a static shape. Contacts need a non-static Rigidbody2D on at least one side of a pair.
// Contact callbacks go to every component of the collider's object (and of its body's object when
// that is a parent), disabled ones included, as in the familiar engine.
class Collider2D : public Behaviour {
  public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 value);
    float friction() const { return friction_; }
    void set_friction(float value);
    float bounciness() const { return bounciness_; }
    void set_bounciness(float value);

    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shapes (zero size at the object when it has none).
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // True while a contact (trigger or collision) with `other` is in progress.
    bool IsTouching(const Collider2D* other) const;
    int shapeCount() const { return int(fixtures_.size()); }

    void OnEnable() override;
    void OnDisable() override;

    uint32_t physicsId() const { return id_; }

  protected:
    Collider2D();
    // The shapes in the body's space, given the map from this object's local space to it.
    virtual void BuildShapes(const Affine2& toBody, ShapeList& out) const = 0;
    // Call when a shape setting changed: the shapes are rebuilt at once when the collider is live.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    uint32_t id_;
    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    BodyProxy* proxy_ = nullptr;  // the body the shapes are on
    BodyProxyPtr ownProxy_;       // a static body of its own, when no Rigidbody2D holds it
    std::vector<b2Fixture*> fixtures_;
    Affine2 shapeKey_;  // the map the shapes were built with
    bool hasShapeKey_ = false;
    // The transform's world stamp and the body's pose when shapeKey_ was last found to hold; while
    // both are the same it still holds (stamp 0: check again).
    uint64_t keyStamp_ = 0;
    Vector2 keyBodyPos_;
    float keyBodyAngle_ = 0;
    bool onBodyObject_ = false;    // on the object of the body it sits on
    int layer_ = 0;                // the object's layer the filter last saw
    size_t listIndex_ = SIZE_MAX;  // place in the world's collider list
};

}  // namespace kq
