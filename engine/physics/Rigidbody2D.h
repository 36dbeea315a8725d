// Rigidbody2D: puts its object (and the colliders below it) under the 2D physics simulation.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

class b2Body;

namespace kq {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

// Settings are kept while the object is inactive and applied when its body is made. Angles are in
// degrees, angular velocity in degrees per second. The mass is the given one (1 by default), not
// one derived from the collider areas, so forces act alike whatever units a scene uses.
class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void set_bodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void set_isKinematic(bool value) {
        set_bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // false takes the body out of the simulation: no motion, no contacts, no queries.
    bool simulated() const { return simulated_; }
    void set_simulated(bool value);

    Vector2 velocity() const;
    void set_velocity(Vector2 v);
    float angularVelocity() const;
    void set_angularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float value);
    float mass() const { return mass_; }
    void set_mass(float value);
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    int constraints() const { return constraints_; }
    void set_constraints(int value);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) != 0; }
    void set_freezeRotation(bool value) {
        set_constraints(value ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation));
    }
    // Continuous collision against solid shapes for fast dynamic bodies.
    bool continuous() const { return continuous_; }
    void set_continuous(bool value);

    Vector2 position() const;
    float rotation() const;
    // Teleports the body (and its object) at once.
    void set_position(Vector2 p);
    void set_rotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body there during the next fixed step, sweeping through what lies between.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body() const;

  private:
    friend class PhysicsWorld;
    void ApplySettings();
    void ApplyMass();
    void PreStep(float dt);
    void PostStep();
    // False when PreStep and PostStep have nothing to do for this body.
    bool HasStepWork() const {
        return hasMoveTarget_ || hasRotateTarget_ || restoreVelocity_ || restoreAngular_ ||
               (constraints_ & FreezePosition);
    }

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    Vector2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    int constraints_ = None;
    bool continuous_ = false;

    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    bool restoreVelocity_ = false, restoreAngular_ = false;
    Vector2 savedVelocity_;
    float savedAngular_ = 0;
    Vector2 frozenPosition_;

    BodyProxyPtr proxy_;
};

}  // namespace kq
