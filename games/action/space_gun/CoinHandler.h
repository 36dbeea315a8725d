// A coin thrown out of a destroyed meteor: it bounces on the ground, and when it touches the
// cannon it flies to the score corner (on real time) and is banked.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kq {

class Collision2D;

class CoinHandler : public Behaviour {
  public:
    float timeTotal = 3;
    float timer = 0;
    float xMin = -1.8f, xMax = 1.8f;
    std::vector<float> leftAndRight{-1, 1};
    bool collected = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(Collision2D* collision) override;
};

}  // namespace kq
