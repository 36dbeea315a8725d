// Turns its object by a fixed number of degrees every frame (spinners).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kq {

class RotateObj : public Behaviour {
  public:
    Vector3 dir{0, 0, 1};  // weights of the axes
    float speed = 1.0f;    // degrees per frame along `dir`

    // Per frame, not per second: the turn does not depend on the frame's duration.
    void Update() override;
};

}  // namespace kq
