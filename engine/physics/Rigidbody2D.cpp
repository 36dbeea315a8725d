// The body component: its Box2D body, settings, forces and the fixed-step moves.
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace kq {
namespace {
// Ties a component's stored settings to a Box2D body that lives from OnEnable to OnDisable.
// Setters for settings write the field first and then the live body if there is one, so values
// given while disabled reach the body through ApplySettings. Around a fixed step, PreStep turns
// move targets into velocities, and PostStep puts the old velocities back and holds frozen axes.
// The chosen mass replaces what Box2D derives from the fixtures, so calls here that make Box2D
// recompute it are followed by ApplyMass.
b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        default:
            return b2_staticBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!proxy_) return;
    // Freed without a teardown (at exit): drop the body without moving colliders anywhere.
    for (Collider2D* c : proxy_->colliders) {
        // Colliders can outlive this component, so their links are cleared first and none is left
        // pointing at the freed proxy or at fixtures that go with the body.
        c->proxy_ = nullptr;
        c->fixtures_.clear();
    }
    PhysicsWorld::Get().RemoveProxy(proxy_.get());
}

b2Body* Rigidbody2D::body() const {
    return proxy_ ? proxy_->body : nullptr;
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    proxy_.reset(new BodyProxy());
    proxy_->transform = transform();
    proxy_->rigidbody = this;
    world.AddProxy(proxy_.get(), ToBox2D(type_));
    ApplySettings();
    // Colliders below that sat on their own (or an outer) body move onto this one.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false))
        if (c->proxy_ && PhysicsWorld::FindBody(c) == this) world.Reattach(c);
}

void Rigidbody2D::OnDisable() {
    if (!proxy_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Stored motion is zeroed, so a later OnEnable starts the body at rest instead of with the
    // velocity last set.
    velocity_ = Vector2::zero();
    angularVelocity_ = 0;
    // The list is copied and proxy_ moved out before any reattaching: body() then returns null,
    // while the local proxy stays alive until the function ends.
    std::vector<Collider2D*> attached = proxy_->colliders;
    BodyProxyPtr proxy = std::move(proxy_);
    for (Collider2D* c : attached) {
        // Off this body first, so that FindBody no longer sees it.
        c->proxy_ = nullptr;
        c->fixtures_.clear();
    }
    world.RemoveProxy(proxy.get());  // destroys the fixtures with the body
    for (Collider2D* c : attached) world.Reattach(c);
}

// SetType and SetFixedRotation can make Box2D recompute the mass from the fixtures, and a change
// of fixed rotation also clears the spin. So the velocities are set after them and ApplyMass comes
// last.
void Rigidbody2D::ApplySettings() {
    b2Body* b = body();
    if (!b) return;
    b->SetType(ToBox2D(type_));
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(drag_);
    b->SetAngularDamping(angularDrag_);
    b->SetFixedRotation((constraints_ & FreezeRotation) != 0);
    b->SetBullet(continuous_);
    b->SetEnabled(simulated_);
    b->SetLinearVelocity({velocity_.x, velocity_.y});
    b->SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    b2Body* b = body();
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Reset first, so that centre and inertia come from the present fixtures and not from an
    // earlier override.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float mass = mass_ > 0 ? mass_ : 1e-4f;
    if (md.mass > 0) {
        // Inertia is scaled along with mass: fixtures giving mass 4 and inertia 2, with mass_ 1,
        // end with inertia 2 * 1 / 4 = 0.5.
        md.I *= mass / md.mass;
    } else {
        // The fixtures gave no mass, as on a body without colliders: the centre is put at the
        // body's origin and the inertia equals the mass, so a torque still has a finite effect.
        md.center.SetZero();
        md.I = mass;
    }
    md.mass = mass;
    b->SetMassData(&md);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
    type_ = type;
    if (b2Body* b = body()) {
        b->SetType(ToBox2D(type));
        ApplyMass();
    }
}

void Rigidbody2D::set_simulated(bool value) {
    simulated_ = value;
    if (b2Body* b = body()) b->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::set_velocity(Vector2 v) {
    velocity_ = v;
    if (b2Body* b = body()) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = body()) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::set_gravityScale(float value) {
    gravityScale_ = value;
    if (b2Body* b = body()) {
        b->SetGravityScale(value);
        // A sleeping body would not feel the new gravity until something else woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::set_mass(float value) {
    mass_ = value;
    ApplyMass();
}

void Rigidbody2D::set_drag(float value) {
    drag_ = value;
    if (b2Body* b = body()) b->SetLinearDamping(value);
}

void Rigidbody2D::set_angularDrag(float value) {
    angularDrag_ = value;
    if (b2Body* b = body()) b->SetAngularDamping(value);
}

void Rigidbody2D::set_constraints(int value) {
    constraints_ = value;
    if (b2Body* b = body()) {
        b->SetFixedRotation((value & FreezeRotation) != 0);
        ApplyMass();
        if (value & FreezeRotation) b->SetAngularVelocity(0);
        b2Vec2 v = b->GetLinearVelocity();
        if (value & FreezePositionX) v.x = 0;
        if (value & FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

void Rigidbody2D::set_continuous(bool value) {
    continuous_ = value;
    if (b2Body* b = body()) b->SetBullet(value);
}

Vector2 Rigidbody2D::position() const {
    if (b2Body* b = body()) return {b->GetPosition().x, b->GetPosition().y};
    return gameObject() ? Vector2(transform()->position()) : Vector2();
}

float Rigidbody2D::rotation() const {
    if (b2Body* b = body()) return b->GetAngle() * Mathf::Rad2Deg;
    return gameObject() ? transform()->eulerAngles().z : 0.0f;
}

void Rigidbody2D::set_position(Vector2 p) {
    if (b2Body* b = body())
        PhysicsWorld::Get().Teleport(proxy_.get(), {p.x, p.y}, b->GetAngle());
    else if (gameObject())
        transform()->set_position({p.x, p.y, transform()->position().z});
}

void Rigidbody2D::set_rotation(float degrees) {
    if (b2Body* b = body())
        PhysicsWorld::Get().Teleport(proxy_.get(), b->GetPosition(), degrees * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = body();
    if (!b) return;
    // A force acts over the coming step, while an impulse changes the velocity at once: impulse 3
    // on mass 1.5 adds 2 units per second.
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter({force.x, force.y}, true);
    else
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    b2Body* b = body();
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    else
        b->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = body();
    if (!b) return;
    // The body's angle matters here, not its position: at 90 degrees, (1, 0) becomes (0, 1).
    b2Vec2 world = b->GetWorldVector({force.x, force.y});
    AddForce({world.x, world.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = body();
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

// Just records the target; a later call before the step replaces it, and PreStep consumes it.
void Rigidbody2D::MovePosition(Vector2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotateTarget_ = true;
    rotateTarget_ = degrees;
}

bool Rigidbody2D::IsAwake() const {
    b2Body* b = body();
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = body()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = body()) b->SetAwake(false);
}

void Rigidbody2D::PreStep(float dt) {
    b2Body* b = body();
    if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) {
        hasMoveTarget_ = hasRotateTarget_ = false;
        return;
    }
    if (hasMoveTarget_ && dt > 0) {
        savedVelocity_ = velocity();
        restoreVelocity_ = true;
        b2Vec2 p = b->GetPosition();
        // The velocity that covers the gap in one step: from x 2 to 2.5 with dt 0.02 it is 25
        // units per second.
        b->SetLinearVelocity({(moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt});
        b->SetAwake(true);
    }
    if (hasRotateTarget_ && dt > 0) {
        // Kept in radians per second, as Box2D gives it, unlike angularVelocity_, which is in
        // degrees.
        savedAngular_ = b->GetAngularVelocity();
        restoreAngular_ = true;
        b->SetAngularVelocity((rotateTarget_ * Mathf::Deg2Rad - b->GetAngle()) / dt);
        b->SetAwake(true);
    }
    hasMoveTarget_ = hasRotateTarget_ = false;
    // Runs after the move target has set its velocity, so a frozen axis wins over MovePosition.
    if (constraints_ & FreezePosition) {
        b2Vec2 v = b->GetLinearVelocity();
        if (constraints_ & FreezePositionX) v.x = 0;
        if (constraints_ & FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
        frozenPosition_ = {b->GetPosition().x, b->GetPosition().y};
    }
}

void Rigidbody2D::PostStep() {
    b2Body* b = body();
    if (!b) return;
    // The move velocity served for one step; the earlier one returns, so the body does not coast
    // on past its target.
    if (restoreVelocity_) {
        b->SetLinearVelocity({savedVelocity_.x, savedVelocity_.y});
        restoreVelocity_ = false;
    }
    if (restoreAngular_) {
        b->SetAngularVelocity(savedAngular_);
        restoreAngular_ = false;
    }
    // Comes after the restore, which may have brought back motion along a frozen axis.
    if (constraints_ & FreezePosition) {
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (constraints_ & FreezePositionX) p.x = frozenPosition_.x, v.x = 0;
        if (constraints_ & FreezePositionY) p.y = frozenPosition_.y, v.y = 0;
        // SetTransform also updates the fixtures in Box2D's broad phase, so it is skipped when
        // nothing moved.
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

}  // namespace kq
