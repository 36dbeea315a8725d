// One cell of a toolbox pack: whether something takes it (a tool, part of one, the helmet or the
// helmet's reserved spot), whether the helmet lies in it, and its highlight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Image;
class Collider2D;

class ElementHandlerPTT : public Behaviour {
  public:
    bool placed = false;
    bool helmet = false;
    Ref<Image> bgImg;          // scene: the highlight, alpha 1 under the helmet
    Ref<Collider2D> collider;  // scene: the cell's tap area
    int index = 0;             // scene: the cell's place under its pack's "Elements"

    // The highlight's alpha at once (its colour kept).
    void SetHighlight(float alpha);
    // Fades the highlight to `alpha` over `seconds` (linear, scaled time).
    void FadeHighlight(float alpha, float seconds);
    void SetTappable(bool on);
};

}  // namespace kq
