// A star of a constellation attempt: whether the finger reached it in the current stroke.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class StarHandlerAN : public Behaviour {
  public:
    bool placed = false;   // not used by this game
    bool clicked = false;  // reached in the current stroke

    void click() { clicked = true; }
    void unclick() { clicked = false; }
    bool getClicked() const { return clicked; }
};

}  // namespace kq
