// The escort ship of the double-bullets power ball: follows the cannon and fires its own volleys.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Bullets;
class Rigidbody2D;
class Transform;

class ExtraGun : public Behaviour {
  public:
    Ref<Rigidbody2D> rb;
    float Speed = 10;
    Ref<Bullets> bullets;
    Ref<Transform> gun;
    Vector2 pos;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void NormalBullets(int val);
};

}  // namespace kq
