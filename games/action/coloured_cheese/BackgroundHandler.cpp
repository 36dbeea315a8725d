// A background tile of the coloured cheese track.
#include "games/action/coloured_cheese/BackgroundHandler.h"

#include "engine/core/GameObject.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"

namespace kq {

// Hands tiles the player has passed to the manager until lastBgF is set. With the player at x 30
// and an offset of 10, a tile left of 20 is handed over.
void BackgroundHandler::Start() {
    if (!player) player = Ref<GameObject>(GameObject::FindWithTag("Player"));
}

void BackgroundHandler::Update() {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    GameObject* p = player.get();
    if (!m || !p || m->lastBgF) return;
    if (transform()->position().x < p->transform()->position().x - offset) m->SetBg(transform());
}

}  // namespace kq
