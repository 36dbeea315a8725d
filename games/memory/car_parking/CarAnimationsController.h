// Dresses car parking's lot: its painted lines come in shortly after the play starts, and a smoke
// routine starts the animators of the car buttons listed by the game.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class Animator;
class CarsParkingPlacement;

class CarAnimationsController : public Behaviour {
  public:
    Ref<CarsParkingPlacement> cpp;                 // scene
    std::vector<Ref<GameObject>> parkingLotLines;  // scene: hidden until shown here
    std::vector<Ref<Animator>> smokeAnims;         // scene

    void Awake() override;
    void Start() override;
    Routine CarSmokeAnimation();

  private:
    Routine ParkingLinesAnimation();
    Routine CarSmokeAnimationReset();
};

}  // namespace kq
