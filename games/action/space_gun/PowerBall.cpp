// A power ball of the space gun.
#include "games/action/space_gun/PowerBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

namespace {
// Carries one power ball from entry to effect. Start slides it in from a side with gravity off, a
// tween callback then hands it to the physics body, and FallDown turns gravity on. From there
// OnTriggerEnter2D bounces it off ground and walls, or spends it on the cannon, where TakeEffect
// passes the matching effect to PowerBallsHandler.
bool InTutorial() {
    SpacegunManager* m = SpacegunManager::Instance();
    return m && m->InTutorial();
}
}  // namespace

void PowerBall::Start() {
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
    if (Rigidbody2D* b = rb.get()) b->set_gravityScale(0);
    isShowing = true;
    dir = InTutorial() ? 1.0f : leftAndRight[size_t(Random::Range(0, 2))];
    SpacegunManager* m = SpacegunManager::Instance();
    const float w = m ? m->screenWidth : 2.8125f;
    const float x = w * 1.3f * dir;
    transform()->set_position({x, Random::Range(1.3f, 2.8f), 0});
    Ref<PowerBall> self(this);
    // The slide covers 1.5 units in 1.5 seconds, the same speed as the velocity of 1 set
    // afterwards, so the handover shows no jerk. With a width of 2.8125 and dir 1 it runs from
    // 3.66 to 2.16.
    Tweens::MoveX(transform(), x - dir * 1.5f, 1.5f)->SetEase(Ease::Linear)->OnComplete([self] {
        PowerBall* p = self.get();
        if (!p) return;
        if (Rigidbody2D* b = p->rb.get()) b->set_velocity({-p->dir, 0});
        p->FallDown();
    });
}

void PowerBall::FallDown() {
    isShowing = false;
    fallDown = true;
    if (Rigidbody2D* b = rb.get()) {
        b->set_gravityScale(1);
        b->AddTorque(transform()->position().x * 40);
    }
}

void PowerBall::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    Rigidbody2D* b = rb.get();
    if (o->CompareTag("cannon")) {
        if (Collider2D* own = GetComponent<Collider2D>()) {
            if (!own->enabled()) return;
            own->set_enabled(false);  // one effect per ball
        }
        TakeEffect();
        Object::Destroy(gameObject());
    } else if (o->CompareTag("ground")) {
        if (!b) return;
        // Replaces the vertical speed instead of reversing it, so bounces leave the ground equally
        // fast whatever the height of the fall.
        b->set_velocity({b->velocity().x, jumpForce});
        b->AddTorque(-4 * b->angularVelocity() * Mathf::Deg2Rad);
        if (SpacegunManager* m = SpacegunManager::Instance()) m->ShakeBgOnBall(1);
    } else if (o->CompareTag("wall")) {
        // The entrance crosses the wall's collider, so wall contact counts only once the ball is
        // falling.
        if (isShowing || !b) return;
        b->set_velocity({0, b->velocity().y});
        const float x = transform()->position().x;
        b->AddForce({x > 0 ? -80.0f : 80.0f, 0});
        b->AddTorque(x * 40);
    }
}

void PowerBall::TakeEffect() {
    PowerBallsHandler* h = PowerBallsHandler::Instance();
    if (!h) return;
    switch (powerBallType) {
        case PowerBallType::Pause:
            h->PauseEffect();
            break;
        case PowerBallType::SkipLevel:
            h->SkipLevel();
            break;
        case PowerBallType::EXPLOSION:
            h->DestroyAllBalls();
            break;
        case PowerBallType::DOUBLEBULLETS:
            h->GenerateExtraShip();
            break;
        case PowerBallType::Missile:
            h->MissileLaunch();
            break;
    }
}

// Freezes the body and drops the entrance tween. As fallDown is still false for a ball caught
// entering, UnPauseBall sends that one straight into its fall; a falling ball gets its saved
// velocity back.
void PowerBall::PauseBall() {
    Rigidbody2D* b = rb.get();
    if (!b) return;
    velo = b->velocity();
    b->set_constraints(FreezeAll);
    Tweens::Kill(transform());
}

void PowerBall::UnPauseBall() {
    Rigidbody2D* b = rb.get();
    if (!b) return;
    b->set_constraints(None);
    if (fallDown) {
        b->set_velocity(velo);
    } else {
        b->set_velocity({-dir, 0});
        FallDown();
    }
}

}  // namespace kq
