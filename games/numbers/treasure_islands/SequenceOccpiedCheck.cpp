// The slot's flag follows the tiles (tag "be") that enter and leave it.
#include "games/numbers/treasure_islands/SequenceOccpiedCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace kq {

void SequenceOccpiedCheck::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->CompareTag("be")) positionOccupiedIndex = 1;
}

void SequenceOccpiedCheck::OnTriggerExit2D(Collider2D* other) {
    if (other && other->gameObject()->CompareTag("be")) positionOccupiedIndex = -1;
}

}  // namespace kq
