// One number cell of the calculation-search board: its number and label, whether it has been
// given its number this level, and whether it is part of the trace under way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;
class Image;

class NumController : public Behaviour {
  public:
    bool placed = false;
    int _num = -1;
    Ref<Text> numText;  // scene
    Ref<Image> face;    // scene: the tile, lit while traced
    bool clicked = false;

    int Num() const { return _num; }
    // Sets the number and its label ("" for -1, a cell not yet given one).
    void set_Num(int value);
    void click();
    void unclick();
    bool getClicked() const { return clicked; }
};

}  // namespace kq
