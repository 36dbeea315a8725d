// Brings in car parking's traffic-light bar shortly after the play starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class EnableTrafficLightAnimation : public Behaviour {
  public:
    Ref<GameObject> trafficLightBar;  // scene: hidden until shown here

    void Start() override;

  private:
    Routine LightBarAnimation();
};

}  // namespace kq
