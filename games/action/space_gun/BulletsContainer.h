// One row of bullets: laid out once, flies upward, its bullets switched back on each time it is
// fired again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Bullets;

class BulletsContainer : public Behaviour {
  public:
    int totalBullets = 2;
    Prefab missilePrefab;  // one bullet
    float spaceBetweenBullets = 0.18f;
    float speed = 10;
    Ref<Bullets> pool;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void GenerateBullet();
    void SetBullet(int _totalBullets) { totalBullets = _totalBullets; }

  private:
    bool generated_ = false;
};

}  // namespace kq
