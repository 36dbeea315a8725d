// A branch's turn.
#include "games/memory/squirrel/BranchInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/SquirrelRules.h"

namespace kq {

void BranchInteraction::Start() {
    if (GameObject* p = pairCollider.get()) p->SetActive(true);
}

void BranchInteraction::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("peanut")) return;
    GameObject* pair = pairCollider.get();
    if (!pair) return;
    // The angles as authored: only an exact quarter turn gives a direction.
    const Vector3 e = pair->transform()->localEulerAngles();
    if (auto d = squirrel::DirectionForAngles(e.x, e.y, e.z)) {
        PeanutMovements::directionAngle = d->x > 0   ? rightDirection
                                          : d->x < 0 ? leftDirection
                                          : d->y > 0 ? upwardDirection
                                                     : downDirection;
    }
    // The branch turns the peanut once.
    pair->SetActive(false);
    if (GameObject* c = centralPairCollider.get()) c->SetActive(false);
}

}  // namespace kq
