// One row of the demo's volleys: flies up at 5 units a second whatever the time scale.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class BulletsContainerMainMenu : public Behaviour {
  public:
    float speed = 5;
    void OnEnable() override;
    void Update() override;
};

}  // namespace kq
