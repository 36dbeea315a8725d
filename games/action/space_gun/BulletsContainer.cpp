// One row of a volley.
#include "games/action/space_gun/BulletsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/action/space_gun/SpaceGunRules.h"

namespace kq {

// Flies a row along its own up direction and fills it with bullets once, on its first Start;
// OnEnable turns the bullets back on so a reused row leaves complete.
void BulletsContainer::OnEnable() {
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void BulletsContainer::Start() {
    if (!generated_) GenerateBullet();
}

void BulletsContainer::GenerateBullet() {
    generated_ = true;
    if (!missilePrefab) return;
    // One bullet per offset; only x changes, so the prefab's own y and z are kept.
    for (float x : spacegun::BulletOffsets(totalBullets, spaceBetweenBullets)) {
        GameObject* b = Object::Instantiate(missilePrefab, transform());
        Vector3 p = b->transform()->localPosition();
        b->transform()->set_localPosition({x, p.y, p.z});
    }
}

void BulletsContainer::Update() {
    // Below half speed the row stands still instead of creeping.
    if (Time::timeScale < 0.5f) return;
    transform()->set_position(transform()->position() +
                              transform()->up() * (speed * Time::deltaTime));
}

}  // namespace kq
