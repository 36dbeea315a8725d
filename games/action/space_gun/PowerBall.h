// A power ball: enters from a side, falls and bounces like a meteor, and takes effect when it
// touches the cannon.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Collider2D;
class Rigidbody2D;

enum class PowerBallType {
    Pause = 0,
    SkipLevel = 1,
    EXPLOSION = 2,
    DOUBLEBULLETS = 3,
    Missile = 4
};

class PowerBall : public Behaviour {
  public:
    float dir = 1;
    std::vector<float> leftAndRight{-1, 1};
    Ref<Rigidbody2D> rb;
    bool isShowing = false;
    bool fallDown = false;
    float jumpForce = 8;
    PowerBallType powerBallType = PowerBallType::Pause;
    Vector2 velo;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void PauseBall();
    void UnPauseBall();

  private:
    void FallDown();
    void TakeEffect();
};

}  // namespace kq
