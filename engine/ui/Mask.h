// Mask and RectMask2D: children are drawn and hit only inside the element's rectangle.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class Mask : public Behaviour {
  public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
};

// Clips like a Mask; it never hides a graphic of its own object.
class RectMask2D : public Behaviour {};

}  // namespace kq
