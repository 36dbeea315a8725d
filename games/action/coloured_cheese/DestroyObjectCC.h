// Removes a track object (obstacle, cookie, portion, footprint) once the mouse has left it
// `offset` units behind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class DestroyObjectCC : public Behaviour {
  public:
    float offset = 4.0f;  // scene
    Ref<GameObject> player;

    void Awake() override;
    void Update() override;
};

}  // namespace kq
