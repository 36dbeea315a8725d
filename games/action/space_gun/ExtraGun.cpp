// The escort ship of the double-bullets power ball.
#include "games/action/space_gun/ExtraGun.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/action/space_gun/Bullets.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

// Keeps the escort 0.3 units to the left of the cannon at its own starting height: Update takes
// the target x from the cannon, and FixedUpdate eases the body towards it. Its volleys come from
// its own pool.
void ExtraGun::Start() {
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
    const Vector3 p = transform()->position();
    pos = {p.x, p.y};
    if (Gun* g = Gun::Instance()) gun = Ref<Transform>(g->transform());
    SpacegunManager* m = SpacegunManager::Instance();
    NormalBullets(m && m->gameState == SpacegunGameState::Tutorial ? 10 : 0);
}

void ExtraGun::Update() {
    if (Transform* g = gun.get()) pos.x = g->position().x - 0.3f;
}

void ExtraGun::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    const Vector2 p = body->position();
    // The share of the gap closed per step: Speed 10 and a step of 0.02 s give 0.2. The clamp
    // prevents overshooting.
    const float k = std::clamp(Speed * Time::fixedDeltaTime, 0.0f, 1.0f);
    body->MovePosition({p.x + (pos.x - p.x) * k, p.y + (pos.y - p.y) * k});
}

void ExtraGun::NormalBullets(int val) {
    if (Bullets* b = bullets.get()) b->Reload(val);
}

}  // namespace kq
