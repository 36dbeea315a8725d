// A numbered meteor of the space gun.
#include "games/action/space_gun/Meteor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/FlyingScoope.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/ScreenSides.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/SpriteNumber.h"

namespace kq {

namespace {
// Takes a meteor from its entry to its burst. SetHealth must come before Start, which reads the
// fission flag to choose the entry: pieces drop at once, boss-level meteors pop out of the boss,
// and the rest slide in from a side. After FallDown, gravity and the trigger contacts drive it,
// and damage leads through Die to DestroyMeteor. While the pause ball is active, velo holds the
// motion of a frozen meteor until UnPauseBall gives it back.
bool InTutorial() {
    SpacegunManager* m = SpacegunManager::Instance();
    return m && m->InTutorial();
}
bool PauseActive() {
    PowerBallsHandler* p = PowerBallsHandler::Instance();
    return p && p->pauseBallF;
}
float CannonHeight() {
    Gun* g = Gun::Instance();
    // With no cannon in the scene, a fixed height keeps the pause tests working.
    return g ? g->transform()->position().y : -3.4f;
}
}  // namespace

float Meteor::GetDir() const {
    if (leftAndRight.empty()) return 1;
    // The tutorial's meteor uses the first entry each time, so its side does not vary.
    if (InTutorial()) return leftAndRight[0];
    // The index is 0 or 1; the min keeps a list with a single entry in range.
    return leftAndRight[size_t(Random::Range(0, std::min<int>(2, int(leftAndRight.size()))))];
}

void Meteor::Start() {
    UpdateHealthUI();
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
    // Until FallDown clears it, this flag turns off the wall contact and the pause test in Update.
    isShowing = true;
    Rigidbody2D* body = rb.get();
    if (body) body->set_gravityScale(0);
    SpacegunManager* manager = SpacegunManager::Instance();
    if (manager && manager->gameState == SpacegunGameState::GameOver) Freeze();
    MeteorSpawner* spawner = MeteorSpawner::Instance();
    if (isResultOfFission) {
        // During a pause the piece stays without gravity and still marked as showing, which is how
        // UnPauseBall knows to start its fall.
        if (!PauseActive()) FallDown();
        return;
    }
    if (manager && manager->scoopLevel && spawner && spawner->scoopTransfer) {
        const Vector3 scale = transform()->localScale();
        transform()->set_localScale(Vector3::zero());
        transform()->set_position(spawner->scoopTransfer->position());
        Tweens::Scale(transform(), scale, 0.2f)->SetEase(Ease::Linear);
        dir = GetDir();
        if (!PauseActive() && body) {
            // Leaves the boss upwards and away from the side dir names: dir 1 gives a sideways
            // speed of -1.5.
            body->set_velocity({-1.5f * dir, 4});
            FallDown();
        }
        return;
    }
    dir = GetDir();
    const float w = manager ? manager->screenWidth : 2.8125f;
    const float y = Random::Range(1.3f, 2.8f);
    // Begins outside the field: a width of 2.8125 with dir -1 gives x = -3.65625.
    transform()->set_position({w * 1.3f * dir, y, 0});
    Gun* gun = Gun::Instance();
    ScreenSides* sides = gun ? gun->screenSides.get() : nullptr;
    if (sides && sides->leftWallCollider && sides->rightWallCollider)
        destX = dir > 0 ? sides->rightWallCollider->position().x - offsetVal
                        : sides->leftWallCollider->position().x + offsetVal;
    else
        destX = dir > 0 ? w - offsetVal : -w + offsetVal;
    Ref<Meteor> self(this);
    Tweens::MoveX(transform(), destX, 1.5f)->SetEase(Ease::Linear)->OnComplete([self] {
        Meteor* m = self.get();
        if (!m) return;
        // If the slide ends during a pause, the meteor stays at destX, and UnPauseBall later does
        // these same two steps.
        if (!PauseActive()) {
            if (Rigidbody2D* b = m->rb.get()) b->set_velocity({-m->dir, 0});
            m->FallDown();
        }
        m->reachDest = true;
    });
}

void Meteor::FallDown() {
    isShowing = false;
    if (Rigidbody2D* body = rb.get()) {
        body->set_gravityScale(1);
        body->AddTorque(40 * transform()->position().x);
    }
}

void Meteor::Freeze() {
    frozen = true;
    if (Rigidbody2D* body = rb.get()) body->set_constraints(FreezeAll);
}

void Meteor::Update() {
    // While the pause runs, meteors that rise to 2 units above the cannon stop there too.
    if (!PauseActive() || frozen || isShowing || dead) return;
    if (transform()->position().y - CannonHeight() >= 2) PauseBall();
}

void Meteor::LateUpdate() {
    if (SpriteNumber* n = textHealth.get()) n->transform()->set_rotation(Quaternion::identity());
}

void Meteor::OnTriggerEnter2D(Collider2D* other) {
    if (!other || dead) return;
    GameObject* o = other->gameObject();
    Rigidbody2D* body = rb.get();
    if (o->CompareTag("cannon")) {
        PowerBallsHandler* p = PowerBallsHandler::Instance();
        // The escort ship takes the hit in place of the cannon, so the game goes on; in the
        // tutorial it is not even lost.
        if (p && p->doubleBulletsF) {
            if (!InTutorial()) p->DestroyExtraShip();
        } else if (SpacegunManager* m = SpacegunManager::Instance()) {
            m->GameOver(other);
        }
    } else if (o->CompareTag("bullet")) {
        // Switched off rather than destroyed, because its row switches it on again for the next
        // volley.
        o->SetActive(false);
        if (InTutorial())
            TakeDamageTutorial(1);
        else if (MeteorSpawner* s = MeteorSpawner::Instance())
            TakeDamage(s->firePower);
    } else if (o->CompareTag("missile")) {
        const Vector3 at = o->transform()->position();
        // A missile counts as 50 bullets in the tutorial and 100 in play: a fire power of 3 makes
        // 300.
        if (InTutorial())
            TakeDamageTutorial(50);
        else if (MeteorSpawner* s = MeteorSpawner::Instance())
            TakeDamage(s->firePower * 100.0f);
        if (SpacegunManager* m = SpacegunManager::Instance()) {
            if (m->MissileBlastPrefab) {
                GameObject* fx = Object::Instantiate(m->MissileBlastPrefab, nullptr, at);
                Object::Destroy(fx, 0.33333f);
            }
            m->ShakeBG(30);
        }
        Object::Destroy(o);
    } else if (o->CompareTag("wall")) {
        // A meteor sliding in has to get past the wall, so the contact counts only after FallDown.
        if (isShowing || !body) return;
        // With the sideways speed cleared, the rebound is the same however hard the meteor hit:
        // 1.6 units a second inwards at a step of 0.02 s.
        body->set_velocity({0, body->velocity().y});
        const float x = transform()->position().x;
        // A force over one fixed step: mass 1, so the speed changes by 80 x the step.
        body->AddForce({x > 0 ? -80.0f : 80.0f, 0});
        body->AddTorque(40 * x);
    } else if (o->CompareTag("ground")) {
        if (!body) return;
        // Replacing the vertical speed makes each bounce equally strong, whatever height the
        // meteor fell from.
        body->set_velocity({body->velocity().x, jumpForce});
        // Angular velocity is in degrees a second; the damping torque works in radians.
        body->AddTorque(-4 * body->angularVelocity() * Mathf::Deg2Rad);
        if (SpacegunManager* m = SpacegunManager::Instance()) m->ShakeBgOnBall(size);
    }
}

void Meteor::TakeDamage(float damage) {
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->HitToMeteor();
    // Damage below 0 counts as 0, and health stops at 0: 10 less 25 leaves 0, not -15.
    const int64_t d = spacegun::SaturatingInt64(damage);
    // Both are at least 0, so the difference cannot overflow.
    health = std::max<int64_t>(health - std::max<int64_t>(d, 0), 0);
    UpdateHealthUI();
    if (health <= 0 && !dead) {
        // Set before Die, so a later hit on a meteor already at 0 cannot pay out a second coin.
        dead = true;
        Die();
    }
}

void Meteor::TakeDamageTutorial(int val) {
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->HitToMeteor();
    health = std::max<int64_t>(health - val, 0);
    UpdateHealthUI();
    if (health <= 0 && !dead) {
        dead = true;
        if (MeteorSpawner* s = MeteorSpawner::Instance())
            s->GenerateCoin(1, transform()->position());
        if (SpacegunManager* m = SpacegunManager::Instance()) m->CheckTutorialCompleted();
        Freeze();
        DestroyMeteor();
    }
}

void Meteor::Die() {
    SpacegunManager* m = SpacegunManager::Instance();
    if (m) m->PlayCoinSound();
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->GenerateCoin(1, transform()->position());
    // On a boss level the kill adds 10 to the boss's progress; otherwise the manager is told that
    // a ball is gone.
    if (m && m->scoopLevel) {
        if (FlyingScoope* f = FlyingScoope::Instance()) f->SetLevelBar(10);
    } else if (m) {
        m->DestroyBall();
    }
    // Holds the body in place, so it does not fall on while it shrinks.
    Freeze();
    DestroyMeteor();
}

void Meteor::DestroyMeteor() {
    // The shrinking meteor can no longer touch the cannon or use up bullets.
    if (Collider2D* c = GetComponent<Collider2D>()) c->set_enabled(false);
    Ref<Meteor> self(this);
    // Ends a slide still under way, whose callback would start the fall. The order matters: after
    // the shrink tween it would kill that one and the object would never be destroyed.
    Tweens::Kill(transform());
    Tweens::Scale(transform(), 0.0f, 0.2f)->SetEase(Ease::Linear)->OnComplete([self] {
        Meteor* m = self.get();
        if (!m) return;
        if (m->ballBlastAnimPrefab) {
            GameObject* fx =
                Object::Instantiate(m->ballBlastAnimPrefab, nullptr, m->transform()->position());
            Object::Destroy(fx, 0.33333f);
        }
        Object::Destroy(m->gameObject());
    });
}

void Meteor::PauseBall() {
    Rigidbody2D* body = rb.get();
    // A second call on a frozen body would overwrite velo with the speed of a body at rest.
    if (!body || frozen) return;
    // Low meteors keep moving, and Update stops them once they rise: with the cannon at -3.4 the
    // limit is -1.4.
    if (transform()->position().y - CannonHeight() <= 2) return;
    velo = body->velocity();
    Freeze();
}

void Meteor::UnPauseBall() {
    // Cancels a delayed freeze from ForVeloPause, which could otherwise strike after the pause is
    // over.
    StopCoroutine(WaitForVeloPauseCou);
    Rigidbody2D* body = rb.get();
    frozen = false;
    if (!body) return;
    body->set_constraints(None);
    // A meteor that was already falling gets its stored velocity back. One still marked as showing
    // has none stored, so it sets off inwards and begins its fall here.
    if (!isShowing) {
        body->set_velocity(velo);
    } else {
        body->set_velocity({-dir, 0});
        FallDown();
    }
}

void Meteor::SetHealth(int _health, bool _isResultOfFission) {
    isResultOfFission = _isResultOfFission;
    health = _health;
    originalHealth = _health;
    UpdateHealthUI();
}

void Meteor::ForVeloPause() {
    WaitForVeloPauseCou = StartCoroutine(WaitForVeloPause());
}

Routine Meteor::WaitForVeloPause() {
    // The body moves for 0.1 s first, so velo records that motion and not the state at the call.
    co_await WaitForSeconds{0.1f};
    if (Rigidbody2D* body = rb.get()) {
        velo = body->velocity();
        Freeze();
    }
}

void Meteor::UpdateHealthUI() {
    if (SpriteNumber* n = textHealth.get()) n->SetText(spacegun::ToSimpleK(health));
}

}  // namespace kq
