// One row of the demo's volleys.
#include "games/action/space_gun/BulletsContainerMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kq {

void BulletsContainerMainMenu::OnEnable() {
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void BulletsContainerMainMenu::Update() {
    // Whatever the time scale: the demo runs behind a frozen start panel too.
    transform()->set_position(transform()->position() +
                              transform()->up() * (speed * Time::deltaTime));
}

}  // namespace kq
