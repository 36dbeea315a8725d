// A homing missile of the missile power ball: steers at the meteor with the most health and
// leaves a trail of dots.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Transform;

class Missile : public Behaviour {
  public:
    Ref<Transform> targ;
    Prefab dotPrefab;
    Vector3 nullPos;
    float speed = 4;
    float returnHeight = 5.6f;

    void Start() override;
    void Update() override;

    Transform* GetMaxBallTransform() const;

  private:
    Routine Trail();
};

}  // namespace kq
