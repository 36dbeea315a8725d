// A colour portion of the coloured cheese track: the colour it gives the mouse that runs into it.
#pragma once

#include "engine/core/Component.h"
#include "games/action/coloured_cheese/CheeseTypes.h"

namespace kq {

class ColorPortionHandler : public Behaviour {
  public:
    CheeseData cheeseData;
};

}  // namespace kq
