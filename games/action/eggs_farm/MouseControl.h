// A mouse of eggs farm: on reaching the basket it empties it; a tap kills it. Either way its
// "kill" animation plays for 2 s before it goes, and from that moment it neither touches the
// basket nor takes another tap.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Animator;
class BasketMovement;
class Button;
class Collider2D;

class MouseControl : public Behaviour {
  public:
    Ref<BasketMovement> basketMovement;  // scene
    Ref<Animator> mouseAnimator;         // the first child's, found when it wakes
    // scene: what a tap pays (the play's MouseKillBonus, the tutorial's TutorialMouseKillBonus).
    std::function<void()> onKilled;
    // Whether the mouse reacts to the basket (the tutorial's waits to be tapped).
    bool emptiesBasket = true;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // The tap on the mouse.
    void Kill();
    void TurningOffTheMouse();
    bool dying() const { return dying_; }

  private:
    Routine TurningOffMouse();
    void SwitchOff();
    bool dying_ = false;
};

// Walks an active mouse in from the screen side farther from the basket, along the floor, towards
// the basket's current x; it stops `stopShort` pixels before it (0: walks into it).
class MouseWalk : public Behaviour {
  public:
    Ref<Transform> basket;  // scene
    float speed = 220.0f;   // canvas pixels per second
    float stopShort = 0;
    float sideX = 640;  // scene: where a mouse enters, off the screen

    void OnEnable() override;
    void Update() override;
};

}  // namespace kq
