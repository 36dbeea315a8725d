#include "games/memory/car_parking/CarAnimationsController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/memory/car_parking/CarsParkingPlacement.h"

namespace kq {

void CarAnimationsController::Awake() {
    if (CarsParkingPlacement* game = cpp.get()) {
        game->enabledCarButtons.clear();
        game->removedCarButtons.clear();
    }
}

void CarAnimationsController::Start() {
    StartCoroutine(ParkingLinesAnimation());
}

Routine CarAnimationsController::ParkingLinesAnimation() {
    co_await WaitForSeconds{1.8f};
    for (const Ref<GameObject>& lines : parkingLotLines)
        if (lines) lines->SetActive(true);
}

Routine CarAnimationsController::CarSmokeAnimation() {
    co_await WaitForSeconds{2.0f};
    if (CarsParkingPlacement* game = cpp.get())
        for (const Ref<GameObject>& car : game->enabledCarButtons) {
            if (!car || car->transform()->childCount() == 0) continue;
            if (auto* smoke = car->transform()->GetChild(0)->gameObject()->GetComponent<Animator>())
                smoke->set_enabled(true);
        }
    StartCoroutine(CarSmokeAnimationReset());
}

// Walks smokeAnims, not enabledCarButtons, so an animator started above stops here only if it is
// in that list too.
Routine CarAnimationsController::CarSmokeAnimationReset() {
    co_await WaitForSeconds{1.0f};
    for (const Ref<Animator>& smoke : smokeAnims)
        if (smoke) smoke->set_enabled(false);
}

}  // namespace kq
