// The start panel demo's cannon: tracks the demo meteor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Rigidbody2D;
class Transform;

class SpacegunMainMenu : public Behaviour {
  public:
    Ref<Transform> targ;
    bool isMoving = false;
    int dir = 1;
    Ref<Rigidbody2D> rb;
    Vector3 tarPos;
    float dis = 0;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace kq
