// The occupancy flag of one sequence slot: 1 while a tile is over it or after a tile entered it,
// -1 after a tile left it, 0 at each new round.
#pragma once

#include "engine/core/Component.h"

namespace kq {

class Collider2D;

class SequenceOccpiedCheck : public Behaviour {
  public:
    int positionOccupiedIndex = 0;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

}  // namespace kq
