// The random spawner.
#include "games/memory/choose_once/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace kq {

std::optional<Vector2> FindFreePoint(float radius, const std::function<Vector2()>& draw,
                                     const std::function<bool(Vector2)>& isFree, int maxDraws) {
    for (int k = 0; k < maxDraws; ++k) {
        const Vector2 p = draw() * radius;
        if (isFree(p)) return p;
    }
    return std::nullopt;
}

void Spawner::Start() {
    Spawn();
}

std::optional<Vector2> Spawner::GetSpawnPosition() const {
    return FindFreePoint(
        spawnRadius, [] { return Random::insideUnitCircle(); },
        [](Vector2 p) { return Physics2D::OverlapCircle(p, kClearance) == nullptr; }, kMaxDraws);
}

void Spawner::Spawn() {
    for (int i = 0; i < spawnCount; ++i) {
        const std::optional<Vector2> p = GetSpawnPosition();
        // The origin itself stands for "no point" as well.
        if (!p || p->x * p->x + p->y * p->y < 1e-10f) {
            ++skipped;
            continue;
        }
        if (!minion) continue;
        GameObject* copy = Object::Instantiate(minion, nullptr);
        if (!copy) continue;
        copy->transform()->set_position({p->x, p->y, 0});
        copy->transform()->SetParent(transform(), true);
        ++spawned;  // its collider, if it has one, counts for the next tries (queries sync)
    }
}

}  // namespace kq
