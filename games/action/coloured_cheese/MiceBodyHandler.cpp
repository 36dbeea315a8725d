// The footprints of the coloured cheese mouse.
#include "games/action/coloured_cheese/MiceBodyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"

namespace kq {

void MiceBodyHandler::Awake() {
    // The running animation's events call these by name.
    Ref<MiceBodyHandler> self(this);
    DefineMethod("GenerateFeetFrontLeg", [self] {
        if (self) self->GenerateFeetFrontLeg();
    });
    DefineMethod("GenerateFeetBackLeg", [self] {
        if (self) self->GenerateFeetBackLeg();
    });
}

void MiceBodyHandler::GenerateFeetFrontLeg() {
    Footprint(0.0f);
}

void MiceBodyHandler::GenerateFeetBackLeg() {
    Footprint(0.1f);
}

void MiceBodyHandler::Footprint(float dy) {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    if (!m || !feetPrefab) return;
    const ColoreCheeseGameState s = m->gameState;
    if (s != ColoreCheeseGameState::Running && s != ColoreCheeseGameState::Comleted &&
        s != ColoreCheeseGameState::Tutorial)
        return;
    Transform* at = foot.get() ? foot.get() : transform();
    Vector3 p = at->position();
    p.y += dy;
    // The prints lie on the track, under the world root the mouse runs in.
    Transform* world = m->player ? m->player->transform()->parent() : nullptr;
    GameObject* print = Object::Instantiate(feetPrefab, world, p);
    if (auto* r = print->GetComponent<SpriteRenderer>()) r->color = footColor;
    Object::Destroy(print, 1.0f);
    footprints += 1;
}

}  // namespace kq
