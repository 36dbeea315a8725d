// The space gun's side walls.
#include "games/action/space_gun/ScreenSides.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

// Puts each side wall's centre half its width beyond the screen edge, so that the inner faces meet
// the edges.
void ScreenSides::Start() {
    Place();
}

void ScreenSides::Place() {
    SpacegunManager* m = SpacegunManager::Instance();
    // This is the distance from x = 0 to an edge: 2.8125 with walls 1 wide gives centres at
    // ±3.3125.
    const float w = m ? m->screenWidth : 2.8125f;
    auto width = [this](Transform* t) {
        auto* box = t->gameObject()->GetComponent<BoxCollider2D>();
        return box ? box->size().x : wallWidth;
    };
    if (Transform* l = leftWallCollider.get()) l->set_position({-w - width(l) / 2, 0, 0});
    if (Transform* r = rightWallCollider.get()) r->set_position({w + width(r) / 2, 0, 0});
}

}  // namespace kq
