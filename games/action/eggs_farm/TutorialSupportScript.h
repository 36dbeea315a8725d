// Lies across the tutorial eggs' path: the egg of the current step halts there for 2 s while the
// guide line explains it. It also raises the tutorial flag on a device that never saw it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;
class Collider2D;

class TutorialSupportScript : public Behaviour {
  public:
    Ref<GameObject> currentObject;
    Ref<Text> guideText;  // scene
    int guideIndex = 0;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    Routine TutoiralEggMove(Ref<GameObject> egg, std::string key);
};

}  // namespace kq
