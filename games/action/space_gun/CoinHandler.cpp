// A coin of the space gun.
#include "games/action/space_gun/CoinHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

// Throws the coin up and to a random side, holds it within the cannon's x range and destroys it
// after timeTotal seconds unless the cannon touches it first. The touch sets collected, which ends
// the ageing and ignores later collisions. The coin is then credited on arrival at the corner, not
// at the touch.
void CoinHandler::Start() {
    if (Gun* g = Gun::Instance()) {
        xMin = g->xMin;
        xMax = g->xMax;
    }
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) {
        // The integer range leaves out its upper end, so the index is 0 or 1 and side is -1 or 1.
        const float side = leftAndRight[size_t(Random::Range(0, 2))];
        rb->set_velocity({side * Random::Range(0.7f, 2.0f), Random::Range(3.0f, 5.0f)});
    }
}

void CoinHandler::Update() {
    if (collected) return;
    Vector3 p = transform()->position();
    const float x = std::clamp(p.x, xMin, xMax);
    if (x != p.x) {
        p.x = x;
        transform()->set_position(p);
    }
    timer += Time::deltaTime;
    if (timer >= timeTotal) Object::Destroy(gameObject());
}

void CoinHandler::OnCollisionEnter2D(Collision2D* collision) {
    if (!collision || collected) return;
    GameObject* o = collision->gameObject();
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    if (o->CompareTag("ground")) {
        if (rb) {
            rb->set_velocity({0, 0});
            // The spin follows the side and the distance from the centre: x = -1.5 gives a torque
            // of -120.
            rb->AddTorque(80 * transform()->position().x);
        }
    } else if (o->CompareTag("cannon")) {
        timer = 0;
        collected = true;
        // With physics off, the tween alone moves the coin.
        if (rb) rb->set_simulated(false);
        if (Collider2D* c = GetComponent<Collider2D>()) c->set_enabled(false);
        Ref<CoinHandler> self(this);
        // Real time: the coin is banked even while the upgrade pop-up stops the game's time.
        Tweens::Move(transform(), {-2, 4, 0}, 0.8f)
            ->SetEase(Ease::Linear)
            ->SetUpdate(true)
            ->OnComplete([self] {
                CoinHandler* c = self.get();
                if (!c) return;
                if (SpacegunManager* m = SpacegunManager::Instance()) m->CollectCoin();
                Object::Destroy(c->gameObject());
            });
    }
}

}  // namespace kq
