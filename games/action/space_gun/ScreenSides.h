// The side walls: their inner faces on the screen's edges.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Transform;

class ScreenSides : public Behaviour {
  public:
    Ref<Transform> leftWallCollider, rightWallCollider;
    float wallWidth = 1;

    void Start() override;
    void Place();
};

}  // namespace kq
