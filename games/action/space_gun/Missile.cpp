// A homing missile of the space gun.
#include "games/action/space_gun/Missile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/MeteorSpawner.h"

namespace kq {

// Flies a missile toward a target meteor and looks for another when the target is gone. Start
// fixes a fallback point above the launch place and begins an endless trail of fading dots. Update
// moves, turns and, at returnHeight, destroys the missile.
void Missile::Start() {
    const Vector3 p = transform()->position();
    nullPos = {p.x, 10, p.z};
    StartCoroutine(Trail());
}

Transform* Missile::GetMaxBallTransform() const {
    MeteorSpawner* s = MeteorSpawner::Instance();
    if (!s) return nullptr;
    Transform* best = nullptr;
    int64_t most = 0;
    for (Transform* child : s->transform()->children()) {
        if (!child->gameObject()->IsAlive()) continue;
        Meteor* m = child->gameObject()->GetComponent<Meteor>();
        if (!m || m->health <= 0) continue;
        // Only strictly greater health replaces the best, so on a tie the earlier child wins.
        if (!best || m->health > most) {
            best = child;
            most = m->health;
        }
    }
    return best;
}

void Missile::Update() {
    Vector3 aim = nullPos;
    Transform* target = targ.get();
    if (!target || !target->gameObject()->IsAlive()) {
        // The new target takes effect on the next frame; this one still moves toward nullPos.
        targ = Ref<Transform>(GetMaxBallTransform());
    } else {
        aim = target->position();
    }
    const Vector3 p = Vector3::MoveTowards(transform()->position(), aim, speed * Time::deltaTime);
    transform()->set_position(p);
    const float dx = aim.x - p.x, dy = aim.y - p.y;
    // With no distance left there is no direction, so the old angle stays. Zero degrees points up:
    // an aim straight to the right gives -90.
    if (dx != 0 || dy != 0)
        transform()->set_eulerAngles({0, 0, std::atan2(-dx, dy) * Mathf::Rad2Deg});
    if (p.y >= returnHeight) Object::Destroy(gameObject());
}

Routine Missile::Trail() {
    while (true) {
        co_await WaitForSeconds{0.05f};
        if (!dotPrefab) continue;
        GameObject* dot = Object::Instantiate(dotPrefab, nullptr, transform()->position());
        dot->transform()->set_localScale(Vector3::zero());
        // The dot picture is drawn at its trail size.
        Tweens::Scale(dot->transform(), 1.0f, 1.0f / 6.0f)->SetEase(Ease::Linear);
        // The fade waits 5/6 of a second and lasts 1/6, so it ends just as the dot's one-second
        // life does. The Ref lets the tween's callbacks notice a renderer that is already gone.
        if (auto* r = dot->GetComponent<SpriteRenderer>()) {
            Ref<SpriteRenderer> ref(r);
            Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->color.a = a;
                              },
                              0.0f, 1.0f / 6.0f, r)
                ->SetEase(Ease::Linear)
                ->SetDelay(5.0f / 6.0f);
        }
        Object::Destroy(dot, 1.0f);
    }
}

}  // namespace kq
