// The start panel demo's volley pool: fires its rows one after another, all the time.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class BulletsMainMenu : public Behaviour {
  public:
    std::deque<Ref<GameObject>> missilesQueue;
    Ref<GameObject> g;
    float t = 0;
    float delay = 0.3f;
    Vector3 defaultScale{1, 1, 1};
    float returnHeight = 5.6f;

    void Start() override;
    void Update() override;
    void Return(GameObject* row);
};

}  // namespace kq
