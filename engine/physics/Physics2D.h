// Physics2D: world settings (gravity, layer collision matrix, trigger queries) and the queries
// the game and the pointer events use: point, circle, box overlaps and ray casts, filtered by layer
// mask.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace kq {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
  public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vector2 gravity();
    static void set_gravity(Vector2 g);
    // Whether queries report trigger colliders (true by default).
    static inline bool queriesHitTriggers = true;
    // Whether a ray that starts inside a collider reports it at distance 0 (true by default).
    static inline bool queriesStartInColliders = true;

    // Colliders of these two layers neither collide nor touch as triggers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Back to the defaults: gravity (0, -9.81), every layer pair colliding, queries hitting
    // triggers.
    static void ResetSettings();

    // Brings every body to its object's current transform (queries do this themselves).
    static void SyncTransforms();
    // One physics step of `seconds` with its contact callbacks, as the fixed step runs it.
    static void Simulate(float seconds);

    // Queries see only enabled colliders of active objects whose layer is in `layerMask`.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest to the camera (smallest z) first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask = DefaultRaycastLayers);
    // The nearest hit along the ray; an infinite distance reaches a million units.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first. A ray of no direction is a point probe: the colliders
    // at its origin, at distance 0.
    static std::vector<RaycastHit2D> RaycastAll(
        Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = DefaultRaycastLayers);
};

}  // namespace kq
