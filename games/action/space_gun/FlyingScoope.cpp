// The boss of the space gun's boss levels.
#include "games/action/space_gun/FlyingScoope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

// Moves the boss by tweens in two alternating modes: Patrol sweeps sideways until horizontalTime
// runs out, then Dive goes down and back up and hands over to Patrol again, with verticalMove
// telling the modes apart. SetHealth opens a fight. Damage counts healthCounter up towards health,
// and reaching it ends the level.
void FlyingScoope::Awake() {
    instance_ = Ref<FlyingScoope>(this);
}

void FlyingScoope::OnDestroy() {
    // Clears the pointer only if it still names this boss, as a newer one may have registered
    // already.
    if (instance_.get() == this) instance_ = nullptr;
}

void FlyingScoope::Start() {
    originalPos = transform()->position();
}

void FlyingScoope::SetHealth(int _curruntLevel) {
    dead = false;
    healthCounter = 0;
    MeteorSpawner* s = MeteorSpawner::Instance();
    health = spacegun::BossHealth(_curruntLevel, s ? s->bulletFrequencyUpgradesBought() : 1,
                                  s ? s->bulletPowerUpgradesBought() : 1);
    // Tweens left from an earlier fight would pull on the same transform as the new patrol.
    Tweens::Kill(transform());
    // The upper end is left out, so the first dive comes after 7, 8 or 9 seconds.
    horizontalTime = float(Random::Range(7, 10));
    verticalMove = false;
    if (Collider2D* c = GetComponent<Collider2D>()) c->set_enabled(true);
    Patrol();
}

void FlyingScoope::Patrol() {
    Ref<FlyingScoope> self(this);
    const float x = transform()->position().x;
    // The time is scaled to the distance so that the speed stays at 1.35 units a second: from -1.2
    // the way is 2.7 units and takes 2 s, from 0.15 it takes 1 s.
    Tweens::MoveX(transform(), 1.5f, (1.5f - x) / 2.7f * 2.0f)
        ->SetEase(Ease::Linear)
        ->OnComplete([self] {
            FlyingScoope* f = self.get();
            if (!f || f->verticalMove) return;
            Tweens::MoveX(f->transform(), -1.2f, 2.0f)->SetEase(Ease::Linear)->OnComplete([self] {
                if (FlyingScoope* g = self.get(); g && !g->verticalMove) g->Patrol();
            });
        });
}

void FlyingScoope::Update() {
    if (verticalMove || dead) return;
    horizontalTime -= Time::deltaTime;
    if (horizontalTime <= 0) {
        // Ends the sweep, so the dive goes straight down from wherever the boss is.
        Tweens::Kill(transform());
        verticalMove = true;
        Dive();
    }
}

void FlyingScoope::Dive() {
    Ref<FlyingScoope> self(this);
    float to = 0;
    // Half of the dives go down to the ground's height, the others to a random height; with no
    // ground set, all take the random one.
    if (Random::Range(0, 2) == 0 && ground)
        to = ground->position().y;
    else
        to = Random::Range(-1.5f, 0.4f);
    const float back = originalPos.y;
    Tweens::MoveY(transform(), to, 5.0f)->SetEase(Ease::Linear)->OnComplete([self, back] {
        FlyingScoope* f = self.get();
        if (!f) return;
        Tweens::MoveY(f->transform(), back, 5.0f)->SetEase(Ease::Linear)->OnComplete([self] {
            FlyingScoope* g = self.get();
            if (!g) return;
            // The timer has run out by now; without a new value Update would start another dive at
            // once.
            g->horizontalTime = float(Random::Range(7, 10));
            g->verticalMove = false;
            Tweens::Kill(g->transform());
            g->Patrol();
        });
    });
}

void FlyingScoope::StopMoving() {
    Tweens::Kill(transform());
    // Disabling stops Update from starting a dive and makes OnTriggerEnter2D ignore hits.
    set_enabled(false);
}

void FlyingScoope::OnTriggerEnter2D(Collider2D* other) {
    if (!other || dead || !enabled()) return;
    GameObject* o = other->gameObject();
    SpacegunManager* m = SpacegunManager::Instance();
    if (o->CompareTag("cannon")) {
        if (m) m->GameOver(other);
    } else if (o->CompareTag("bullet")) {
        o->SetActive(false);
        if (MeteorSpawner* s = MeteorSpawner::Instance()) TakeDamage(s->firePower);
    } else if (o->CompareTag("ground")) {
        if (m) m->ShakeBgOnBall(size);
    }
}

void FlyingScoope::TakeDamage(float damage) {
    if (SpriteRenderer* p = picture.get()) {
        Ref<SpriteRenderer> ref(p);
        Tweens::To<float>([ref] { return ref ? ref->color.a : 1.0f; },
                          [ref](float a) {
                              if (ref) ref->color.a = a;
                          },
                          0.5f, 0.05f, p)
            ->SetEase(Ease::Linear)
            ->SetLoops(2, LoopType::Yoyo);
    }
    SetLevelBar(damage);
    // Defeat is judged here alone, so progress that Meteor::Die adds through SetLevelBar takes
    // effect at the next hit. The dead flag makes the reward and the level's end happen once.
    if (healthCounter >= health && !dead) {
        dead = true;
        const Vector3 at = transform()->position();
        if (MeteorSpawner* s = MeteorSpawner::Instance())
            s->GenerateCoin(Random::Range(10, 21), at);
        SpacegunManager* m = SpacegunManager::Instance();
        if (m && m->MissileBlastPrefab) {
            GameObject* fx = Object::Instantiate(m->MissileBlastPrefab, nullptr, at);
            Object::Destroy(fx, 0.33333f);
        }
        Tweens::Kill(transform());
        gameObject()->SetActive(false);
        if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->DestroyAllBalls();
        if (m) m->ScoopLevelCompleted();
    }
}

void FlyingScoope::SetLevelBar(float val) {
    const int64_t add = spacegun::SaturatingInt64(val);
    // Tests the room left before adding, because signed overflow is undefined: 100 plus 30 gives
    // 130, while a sum past the limit stays at INT64_MAX.
    healthCounter = add > 0 && healthCounter > INT64_MAX - add ? INT64_MAX : healthCounter + add;
    // The bar takes a fraction: 50 of 200 fills it to 0.25.
    if (SpacegunManager* m = SpacegunManager::Instance())
        m->LevelBarFill(health > 0 ? float(double(healthCounter) / double(health)) : 1.0f);
}

}  // namespace kq
