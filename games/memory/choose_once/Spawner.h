// A scene component that scatters copies of one template over free points inside a circle around
// the world origin, once, at its first frame. A point is free when no 2D collider lies within 0.75
// of it; the search gives up after a bounded number of draws and that copy is skipped.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Spawner : public Behaviour {
  public:
    static constexpr float kClearance = 0.75f;  // free radius around a point
    static constexpr int kMaxDraws = 100;       // draws of one try before it is skipped

    int spawnCount = 10;        // placement tries
    float spawnRadius = 25.0f;  // world units around the origin
    float minionOffset = 1.0f;  // not used
    Prefab minion;              // scene: the object to copy

    void Start() override;
    void Spawn();
    // A free point, or nothing when none was found within the bound.
    std::optional<Vector2> GetSpawnPosition() const;

    // Tests and diagnostics: copies made, tries skipped because no point was free.
    int spawned = 0;
    int skipped = 0;
};

// The search: draws points with `draw` (inside the unit circle) scaled by `radius` until `isFree`
// holds, at most `maxDraws` times.
std::optional<Vector2> FindFreePoint(float radius, const std::function<Vector2()>& draw,
                                     const std::function<bool(Vector2)>& isFree, int maxDraws);

}  // namespace kq
