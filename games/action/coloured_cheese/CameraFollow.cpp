// The camera that follows the coloured cheese mouse.
#include "games/action/coloured_cheese/CameraFollow.h"

#include "engine/core/GameObject.h"

namespace kq {

void CameraFollow::LateUpdate() {
    if (Transform* p = player.get()) transform()->set_position({p->position().x + xOffset, 0, -10});
}

}  // namespace kq
