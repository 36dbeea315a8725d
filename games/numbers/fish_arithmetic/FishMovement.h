// A balloon fish crossing the sky: it moves while released and meets the marks of the scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Text;
class Collider2D;

class FishMovement : public Behaviour {
  public:
    Vector3 iniPos;
    Vector3 forwardVector{2.5f, 0, 0};
    bool move = false;
    static inline int currentFishNum = 0;
    int collisionIndex = 0;
    // The tutorial's fish stops at the guide mark ("MM") while the tutorial runs.
    bool tutorialFishBool = false;
    Ref<Text> tutorialGuideText;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    int Slot() const;
};

}  // namespace kq
