// A meteor that splits in two when it dies.
#include "games/action/space_gun/MeteorFissionable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"

namespace kq {

// Puts fragments in the place of a dying meteor, then destroys its object. The split comes first
// because it reads this meteor's position, lists and original health. Fragments are created under
// the spawner when there is one, so they count in its units in play and are cleared with the rest.
void MeteorFissionable::Die() {
    SplitMeteor();
    Object::Destroy(gameObject());
}

void MeteorFissionable::SplitMeteor() {
    MeteorSpawner* spawner = MeteorSpawner::Instance();
    Transform* parent = spawner ? spawner->transform() : transform()->parent();
    PowerBallsHandler* p = PowerBallsHandler::Instance();
    const bool paused = p && p->pauseBallF;
    const Vector3 at = transform()->position();
    // Prefabs and directions are paired by index, so the shorter list sets how many fragments
    // appear.
    const size_t n = std::min(splitsPrefabs.size(), leftAndRight.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = Object::Instantiate(splitsPrefabs[i], parent, at);
        Meteor* fragment = go->GetComponent<Meteor>();
        if (!fragment) continue;
        const float s = leftAndRight[i];
        fragment->dir = s;
        Rigidbody2D* body = go->GetComponent<Rigidbody2D>();
        if (paused) {
            if (!reachDest && !isResultOfFission)
                go->transform()->set_position({destX, at.y, at.z});
            if (body) body->set_velocity({2 * s, 2});
            fragment->ForVeloPause();
        } else if (body) {
            body->set_velocity({2 * s, 2});
        }
        // Half the original health, rounded down but at least 1: 7 gives 3, and 1 gives 1.
        fragment->SetHealth(std::max(originalHealth / 2, 1), true);
    }
}

}  // namespace kq
