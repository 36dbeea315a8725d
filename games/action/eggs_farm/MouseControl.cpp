// The mice of eggs farm.
#include "games/action/eggs_farm/MouseControl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "games/action/eggs_farm/BasketMovement.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"

namespace kq {

void MouseControl::Awake() {
    // The animator sits on the child that holds the picture; a mouse without children simply dies
    // without the animation.
    if (transform()->childCount() > 0)
        mouseAnimator =
            Ref<Animator>(transform()->GetChild(0)->gameObject()->GetComponent<Animator>());
}

// Undoes SwitchOff, so the same mouse object can be sent out again after it died.
void MouseControl::OnEnable() {
    dying_ = false;
    if (auto* c = gameObject()->GetComponent<Collider2D>()) c->set_enabled(true);
    if (auto* b = gameObject()->GetComponent<Button>()) b->set_interactable(true);
    if (auto* i = gameObject()->GetComponent<Image>()) i->raycastTarget = true;
}

void MouseControl::OnTriggerEnter2D(Collider2D* other) {
    // A dying mouse is turned away here too, so one mouse empties the basket at most once.
    if (!emptiesBasket || dying_ || !other || other->gameObject()->tag != "basket") return;
    BasketMovement* basket = basketMovement.get();
    if (GamePlayUIController::tutorialBool)
        if (TutorialEggGameController* t = TutorialEggGameController::instance())
            eggs::SetGuideText(t->guidText.get(), "blackEggFetchText");
    if (basket) {
        basket->PlayEmptying(this);
        // The coroutine runs on the mouse, whose object stays active for the 2 s that
        // TurningOffMouse waits.
        StartCoroutine(basket->BasketReset());
    }
    // Called directly and not through Kill, so a mouse that reached the basket pays no bonus.
    TurningOffTheMouse();
}

void MouseControl::Kill() {
    // TurningOffTheMouse has the same guard but returns silently, so without this one a second
    // call would pay the bonus again.
    if (dying_) return;
    TurningOffTheMouse();
    if (onKilled) onKilled();
}

void MouseControl::TurningOffTheMouse() {
    if (dying_) return;
    // Switched off before the coroutine starts, so no contact or tap gets in between.
    SwitchOff();
    StartCoroutine(TurningOffMouse());
}

// A dying mouse reaches nothing and takes no second tap.
void MouseControl::SwitchOff() {
    dying_ = true;
    if (auto* c = gameObject()->GetComponent<Collider2D>()) c->set_enabled(false);
    if (auto* b = gameObject()->GetComponent<Button>()) b->set_interactable(false);
    if (auto* i = gameObject()->GetComponent<Image>()) i->raycastTarget = false;
}

Routine MouseControl::TurningOffMouse() {
    if (mouseAnimator) mouseAnimator->SetBool("kill", true);
    co_await WaitForSeconds{2.0f};
    gameObject()->SetActive(false);
}

void MouseWalk::OnEnable() {
    Transform* b = basket.get();
    const float bx = b ? b->localPosition().x : 0;
    // The side is opposite the basket: at x 100 the mouse enters at -640, at x 0 or less at 640.
    // Without a basket it enters at 640 and keeps its own height.
    const float side = bx > 0 ? -sideX : sideX;
    const Vector3 at = transform()->localPosition();
    transform()->set_localPosition({side, b ? b->localPosition().y : at.y, at.z});
}

void MouseWalk::Update() {
    Transform* b = basket.get();
    auto* control = gameObject()->GetComponent<MouseControl>();
    if (!b || (control && control->dying())) return;
    Vector3 at = transform()->localPosition();
    // Measured anew each frame, so the mouse follows a basket that moves and turns round when it
    // passes.
    const float dx = b->localPosition().x - at.x;
    // Facing the way it walks (the pictures look left).
    const float facing = dx < 0 ? 1.0f : -1.0f;
    if (transform()->childCount() > 0) {
        Transform* body = transform()->GetChild(0);
        const Vector3 scale = body->localScale();
        // The absolute value drops the flip of the frame before, so the sign is set afresh and the
        // size never changes.
        body->set_localScale({std::fabs(scale.x) * facing, scale.y, scale.z});
    }
    const float room = std::fabs(dx) - stopShort;
    if (room <= 0) return;
    // Capped at the room left, so the mouse does not overshoot and tremble around its goal: with 2
    // pixels left and a stride of 3.7 it moves 2.
    const float step = std::min(room, speed * Time::deltaTime);
    at.x += dx < 0 ? -step : step;
    transform()->set_localPosition(at);
}

}  // namespace kq
