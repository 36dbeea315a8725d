// What a collision callback receives: the other collider and body, contact points, relative speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kq {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider towards this one
    float separation = 0;
    Collider2D* collider = nullptr;       // the other one
    Collider2D* otherCollider = nullptr;  // this one
};

class Collision2D {
  public:
    // As in the familiar engine: `collider` is the other object's, `otherCollider` the receiver's
    // own.
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // of `collider`, may be null
    Rigidbody2D* otherRigidbody = nullptr;  // of `otherCollider`, may be null
    Vector2 relativeVelocity;               // the receiver's velocity minus the other's
    std::vector<ContactPoint2D> contacts;   // empty in exit callbacks

    GameObject* gameObject() const;  // the other object
    Transform* transform() const;
    int contactCount() const { return int(contacts.size()); }
    ContactPoint2D GetContact(int i) const { return contacts.at(size_t(i)); }
};

}  // namespace kq
