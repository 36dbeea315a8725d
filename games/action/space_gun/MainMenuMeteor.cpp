// The start panel demo's meteor.
#include "games/action/space_gun/MainMenuMeteor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/SpacegunMainMenu.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/SpriteNumber.h"

namespace kq {

// Runs one meteor in an endless loop: Genemeteor resets it and slides it in, FallDown gives it to
// gravity, and bullets wear its health down until TakeDamage shrinks it and calls Genemeteor
// again. The same object is reused throughout. It also directs the demo's cannon, which waits
// during the slide and is then set moving with the opposite dir.
void MainMenuMeteor::set_health(int64_t value) {
    _health = value;
    if (SpriteNumber* n = textHealth.get()) n->SetText(std::to_string(value));
}

void MainMenuMeteor::Start() {
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
    if (Rigidbody2D* b = rb.get()) b->set_gravityScale(0);
    // Taken before the first round, because each burst shrinks the scale to 0 and Genemeteor
    // restores it from here.
    originalScale = transform()->localScale();
    Genemeteor();
}

void MainMenuMeteor::Genemeteor() {
    Rigidbody2D* b = rb.get();
    if (b) {
        // Clears what the last round left, so that the tween alone moves the meteor during the
        // slide.
        b->set_velocity({0, 0});
        b->set_angularVelocity(0);
        b->set_gravityScale(0);
    }
    if (Collider2D* c = GetComponent<Collider2D>()) c->set_enabled(true);
    if (SpacegunMainMenu* cannon = spacegunMainMenu.get()) cannon->isMoving = false;
    isShowing = true;
    // Gives 4 or 5, the number of bullets it takes, as each removes 1.
    set_health(Random::Range(4, 6));
    dir = leftAndRight[size_t(Random::Range(0, 2))];
    SpacegunManager* m = SpacegunManager::Instance();
    const float w = m ? m->screenWidth : 2.8125f;
    // Starts beyond the side: a width of 2.8125 with dir 1 gives 3.65625, and the slide ends at
    // 2.15625.
    const float x = w * 1.3f * float(dir);
    transform()->set_position({x, 3, 0});
    transform()->set_localScale(originalScale);
    Ref<MainMenuMeteor> self(this);
    Tweens::MoveX(transform(), x - float(dir) * 1.5f, 1.5f)
        ->SetEase(Ease::Linear)
        ->OnComplete([self] {
            MainMenuMeteor* mm = self.get();
            if (!mm) return;
            // Carries on at the slide's own pace, 1.5 units in 1.5 s, so the handover shows no
            // jolt.
            if (Rigidbody2D* body = mm->rb.get()) body->set_velocity({-float(mm->dir), 0});
            mm->FallDown();
        });
}

void MainMenuMeteor::FallDown() {
    if (SpacegunMainMenu* cannon = spacegunMainMenu.get()) {
        cannon->isMoving = true;
        cannon->dir = -dir;
    }
    isShowing = false;
    if (Rigidbody2D* b = rb.get()) {
        b->set_gravityScale(1);
        b->AddTorque(transform()->position().x * 40);
    }
}

void MainMenuMeteor::LateUpdate() {
    // Set after the frame's updates, so the number stays upright while the meteor spins.
    if (SpriteNumber* n = textHealth.get()) n->transform()->set_rotation(Quaternion::identity());
}

void MainMenuMeteor::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    Rigidbody2D* b = rb.get();
    if (o->CompareTag("ground")) {
        if (!b) return;
        // Each bounce leaves at the same upward speed, while the sideways speed grows by a fifth:
        // 1, 1.2, 1.44.
        b->set_velocity({1.2f * b->velocity().x, 8.5f});
        b->AddTorque(-4 * b->angularVelocity() * Mathf::Deg2Rad);
    } else if (o->CompareTag("bullet")) {
        o->SetActive(false);
        TakeDamage(1);
    } else if (o->CompareTag("wall")) {
        // On its way in the meteor has to pass the wall, so contact is ignored until FallDown.
        if (isShowing || !b) return;
        b->set_velocity({0, b->velocity().y});
        const float x = transform()->position().x;
        // Pushes back towards the middle: to the left from the right wall, to the right from the
        // left one.
        b->AddForce({x > 0 ? -80.0f : 80.0f, 0});
        b->AddTorque(x * 40);
    }
}

void MainMenuMeteor::TakeDamage(int damage) {
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->HitToMeteor();
    if (_health <= 0) return;  // already bursting
    set_health(std::max<int64_t>(_health - damage, 0));
    if (_health > 0) return;
    // Further bullets pass through while it shrinks; Genemeteor switches the collider on again.
    if (Collider2D* c = GetComponent<Collider2D>()) c->set_enabled(false);
    if (Rigidbody2D* b = rb.get()) {
        b->set_gravityScale(0);
        b->set_velocity({0, 0});
    }
    bursts += 1;
    Ref<MainMenuMeteor> self(this);
    // Stops an unfinished slide, whose callback would call FallDown in the middle of the burst. It
    // must come before the shrink tween, which it would otherwise kill.
    Tweens::Kill(transform());
    Tweens::Scale(transform(), 0.0f, 0.2f)->OnComplete([self] {
        MainMenuMeteor* m = self.get();
        if (!m) return;
        if (m->ballBlastAnimPrefab) {
            GameObject* fx = Object::Instantiate(m->ballBlastAnimPrefab, m->blastAnimParent.get(),
                                                 m->transform()->position());
            if (auto* r = fx->GetComponentInChildren<SpriteRenderer>()) r->sortingOrder = 5;
            Object::Destroy(fx, 0.3333f);
        }
        m->Genemeteor();
    });
}

}  // namespace kq
