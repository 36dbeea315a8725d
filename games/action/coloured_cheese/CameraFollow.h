// Keeps the camera `xOffset` units ahead of the mouse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class CameraFollow : public Behaviour {
  public:
    Ref<Transform> player;  // scene
    float xOffset = 1.8f;   // scene

    void LateUpdate() override;
};

}  // namespace kq
