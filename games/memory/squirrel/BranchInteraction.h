// A branch's turn: the trigger in front of it stores the direction its pair is turned to, once,
// before the peanut reaches the branch's contact area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class BranchInteraction : public Behaviour {
  public:
    Ref<GameObject> pairCollider;         // scene: turned 0, 90, 180 or 270 about z
    Ref<GameObject> centralPairCollider;  // scene: a second area switched off with it, if any
    Vector3 rightDirection{1, 0, 0}, leftDirection{-1, 0, 0}, upwardDirection{0, 1, 0},
        downDirection{0, -1, 0};

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace kq
