// The mouse's body: leaves a footprint in the colour of the mouse at each step of the running
// animation (its two events).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class MiceBodyHandler : public Behaviour {
  public:
    Prefab feetPrefab;    // scene
    Ref<Transform> foot;  // scene
    Color footColor = Color::white();
    int footprints = 0;  // made so far (tests and diagnostics)

    void Awake() override;
    void GenerateFeetFrontLeg();
    void GenerateFeetBackLeg();

  private:
    void Footprint(float dy);
};

}  // namespace kq
