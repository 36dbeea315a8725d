// The tests' player of the space gun (it lives in the tests, not in the game): holds the screen,
// keeps the cannon under the lowest meteor that is still high enough to shoot, aiming where it
// will be when a row gets there, and steps aside from meteors that come down on the cannon.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/action/space_gun/CoinHandler.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/MeteorSpawner.h"

namespace kq::testing {

struct SpaceGunBot {
    static inline bool holds = true;

    // Gun::pointerOverride: whether the screen is held, and where (world x).
    static bool Pointer(float& x) {
        x = 0;
        MeteorSpawner* s = MeteorSpawner::Instance();
        Gun* gun = Gun::Instance();
        if (!s || !gun || !holds) return false;
        const float muzzle = gun->transform()->position().y + 0.35f;
        struct Threat {
            float x, reach;
        };
        std::vector<Threat> threats;
        float soonest = 1e9f, aim = gun->transform()->position().x;
        for (Transform* child : s->transform()->children()) {
            GameObject* go = child->gameObject();
            Meteor* m = go->GetComponent<Meteor>();
            if (!go->IsAlive() || !m || m->dead) continue;
            const Vector3 p = child->position();
            Vector2 v;
            if (auto* rb = go->GetComponent<Rigidbody2D>()) v = rb->velocity();
            const float r = 0.2f + 0.1f * float(m->size > 8 ? 4 : m->size > 2 ? 2 : 1);
            // Low and coming down (or about to bounce): keep away from where it will be.
            if (p.y < -0.8f) threats.push_back({p.x + v.x * 0.3f, r + 0.75f});
            if (p.y < -0.8f) continue;
            // The one that comes down first; where a row meets it (rows rise 10 units a second,
            // the meteor falls under gravity once out of its entrance).
            const float g = m->isShowing ? 0.0f : 4.905f;
            const float fall = m->isShowing ? 99.0f : (p.y + 0.8f) / std::max(0.5f, -v.y + 2.0f);
            if (fall >= soonest) continue;
            soonest = fall;
            const float b = 10.0f - v.y, c = std::max(p.y - muzzle, 0.0f);
            const float t = g > 0 ? (-b + std::sqrt(b * b + 4 * g * c)) / (2 * g) : c / b;
            aim = (m->isShowing ? m->destX : p.x + v.x * (t + 0.08f));
        }
        // Nothing to shoot: drive over the nearest coin to bank it.
        if (soonest >= 1e9f)
            if (Transform* world = s->transform()->parent()) {
                float nearest = 1e9f;
                for (Transform* child : world->children())
                    if (child->gameObject()->GetComponent<CoinHandler>() &&
                        child->gameObject()->IsAlive()) {
                        const float d = std::abs(child->position().x - aim);
                        if (d < nearest) {
                            nearest = d;
                            aim = child->position().x;
                        }
                    }
            }
        auto safe = [&](float cx) {
            for (const Threat& t : threats)
                if (std::abs(cx - t.x) < t.reach) return false;
            return true;
        };
        // Towards the aim without crossing a meteor that is coming down; out of the way first
        // when one is already close.
        const float target = std::clamp(aim, gun->xMin, gun->xMax);
        const float here = gun->transform()->position().x;
        if (safe(here)) {
            const float step = target > here ? 0.05f : -0.05f;
            x = here;
            while (std::abs(target - x) > 0.05f && safe(x + step)) x += step;
            if (std::abs(target - x) <= 0.05f && safe(target)) x = target;
        } else {
            float best = here, bestDistance = 1e9f;
            for (float cx = gun->xMin; cx <= gun->xMax; cx += 0.05f)
                if (safe(cx) && std::abs(cx - here) < bestDistance) {
                    best = cx;
                    bestDistance = std::abs(cx - here);
                }
            x = best;
        }
        return true;
    }
};

}  // namespace kq::testing
