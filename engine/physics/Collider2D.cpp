// The collider base: joining and leaving the world with the component's lifecycle.
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace kq {
namespace {
// Ties a collider to the physics world: enabling joins it, disabling or destruction leaves it, and
// ids count up from 1. A non-null proxy_ marks a collider that is on a body; without one, a setter
// only stores its value. Trigger and offset changes rebuild the fixtures, while friction and
// bounciness are written into the existing ones.
uint32_t NextId() {
    static uint32_t next = 1;
    return next++;
}
}  // namespace

void ShapeList::AddPolygon(const std::vector<Vector2>& points) {
    // The count is taken after welding, so four points that weld down to two add nothing.
    std::vector<Vector2> pts = WeldPoints(points, 1e-6f);
    if (pts.size() < 3) return;
    // Box2D polygons hold at most eight points by default: a convex pentagon goes in whole, a
    // nine-point or concave outline becomes triangles.
    if (pts.size() <= 8 && IsConvex(pts)) {
        polygons.push_back(std::move(pts));
        return;
    }
    for (auto& tri : Triangulate(std::move(pts))) polygons.push_back(std::move(tri));
}

Collider2D::Collider2D() : id_(NextId()) {}

Collider2D::~Collider2D() {
    // Freed without a teardown (at exit): leave quietly, calling no game code.
    if (proxy_ || listIndex_ != SIZE_MAX) PhysicsWorld::Get().Leave(this, false);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Join(this);
}
void Collider2D::OnDisable() {
    PhysicsWorld::Get().Leave(this);
}

void Collider2D::ShapeChanged() {
    if (proxy_) PhysicsWorld::Get().Rebuild(this);
}

void Collider2D::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::set_offset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::set_friction(float value) {
    friction_ = value;
    // Friction leaves the geometry alone, so no rebuild is needed; contacts that already exist in
    // Box2D keep their mixed value.
    for (b2Fixture* f : fixtures_) f->SetFriction(value);
}

void Collider2D::set_bounciness(float value) {
    bounciness_ = value;
    for (b2Fixture* f : fixtures_) f->SetRestitution(value);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A live collider answers from its proxy; otherwise the parents are searched, so a disabled
    // one can still find its body.
    if (proxy_) return proxy_->rigidbody;
    return gameObject() ? GetComponentInParent<Rigidbody2D>() : nullptr;
}

Bounds Collider2D::bounds() const {
    if (proxy_) PhysicsWorld::Get().SyncTransforms();
    if (fixtures_.empty()) return Bounds(transform()->position(), Vector3::zero());
    b2AABB box;
    const b2Transform& xf = proxy_->body->GetTransform();
    // A fresh b2AABB holds no usable box to combine with, so the first fixture seeds it.
    fixtures_.front()->GetShape()->ComputeAABB(&box, xf, 0);
    for (size_t i = 1; i < fixtures_.size(); ++i) {
        b2AABB other;
        fixtures_[i]->GetShape()->ComputeAABB(&other, xf, 0);
        box.Combine(other);
    }
    // Box2D pads polygons with a thin skin; report the shapes themselves.
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    // Circle boxes carry no skin. With a skin of 0.01, a polygon's half extent of 0.51 gives a
    // width of 1.
    float skin =
        fixtures_.front()->GetShape()->GetType() == b2Shape::e_circle ? 0.0f : b2_polygonRadius;
    float z = transform()->position().z;
    return Bounds({c.x, c.y, z},
                  {2 * std::max(0.0f, e.x - skin), 2 * std::max(0.0f, e.y - skin), 0});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!proxy_) return false;
    PhysicsWorld::Get().SyncTransforms();
    // Box2D edges have no inside, so an edge fixture contains no point.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return other && PhysicsWorld::Get().IsTouching(this, other);
}

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace kq
