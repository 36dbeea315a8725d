// One element of choose once: its tap goes to the game in play, to the tutorial otherwise; it pops
// in when dealt and shrinks away after an answer.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kq {

class ElementHandlerCO : public Behaviour {
  public:
    std::string code;  // scene: identifies the element within its set
    Vector3 _scale{1, 1, 1};

    void Awake() override;
    void SelectElement();
    void Appear();
    void DisAppear();
};

}  // namespace kq
