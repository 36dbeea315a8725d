// The sky behind the planes: two tiles scroll on; a tile that reaches this object's trigger area
// goes back to the next re-entry point.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Collider2D;
class Transform;

class MovingBackground : public Behaviour {
  public:
    std::array<Ref<Transform>, 2> bg;        // scene: the tiles, tagged "flbg"
    std::array<Ref<Transform>, 2> iniPoint;  // scene: the re-entry points
    Vector3 forwardDirection{1, 0, 0};
    int index = 0;
    float movingSpeed = 60.0f;  // scene: world units a second

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace kq
