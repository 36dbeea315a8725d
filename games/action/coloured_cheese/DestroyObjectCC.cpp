// Removal of the track objects left behind.
#include "games/action/coloured_cheese/DestroyObjectCC.h"

#include "engine/core/GameObject.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"

namespace kq {

// Takes the player from the manager once, then compares x positions every frame and destroys its
// own object when it falls too far behind.
void DestroyObjectCC::Awake() {
    if (ColoredCheeseManager* m = ColoredCheeseManager::Instance()) player = m->player;
}

void DestroyObjectCC::Update() {
    GameObject* p = player.get();
    // With offset 4 and the player at x 10, an object at 5.9 goes and one at 6 stays.
    if (p && transform()->position().x < p->transform()->position().x - offset)
        Object::Destroy(gameObject());
}

}  // namespace kq
