// World settings and queries over the Box2D world.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace kq {
namespace {

// Runs point, shape and ray queries on the Box2D world and passes settings on to it. Box2D reports
// fixtures, which are mapped to their colliders, filtered by Passes and kept as one entry per
// collider, since a collider may own several fixtures. Overlap hits are then sorted by depth and
// ray hits by distance. The single-result queries take the front of that list, so the sort order
// decides which collider wins.
bool Passes(const Collider2D* c, int mask) {
    if (!PhysicsWorld::Live(c) || c->shapeCount() == 0) return false;
    if (!(mask & LayerMask::Bit(c->gameObject()->layer))) return false;
    return Physics2D::queriesHitTriggers || !c->isTrigger();
}

void SortByDepth(std::vector<Collider2D*>& hits) {
    // The sort is stable, so colliders at equal z keep the order in which the query found them.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
}

// Every collider passing the mask whose shapes overlap `shape` (placed at the world origin).
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, int mask) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    struct Query : b2QueryCallback {
        const b2Shape* shape;
        int mask;
        b2Transform identity;
        std::vector<Collider2D*> hits;
        // The tree search compares only boxes, so the exact test is made here. Returning true
        // continues the search even after a rejected fixture; false would end it and lose later
        // hits.
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            // A collider already in the list is settled. One whose earlier fixture missed is not
            // listed, so its next fixture still gets tested.
            if (std::find(hits.begin(), hits.end(), c) != hits.end() || !Passes(c, mask))
                return true;
            if (b2TestOverlap(shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                hits.push_back(c);
            return true;
        }
    } q;
    q.shape = &shape;
    q.mask = mask;
    // Query shapes hold world coordinates themselves, so any other transform would move them a
    // second time.
    q.identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, q.identity, 0);
    w.world().QueryAABB(&q, box);
    SortByDepth(q.hits);
    return q.hits;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    // A miss has no collider and gives null; so does a hit on a static collider that has no
    // Rigidbody2D.
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

Vector2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::set_gravity(Vector2 g) {
    PhysicsWorld::Get().world().SetGravity({g.x, g.y});
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers collide while this interface speaks of ignoring, hence the
    // negation here and in the getter.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics2D::ResetSettings() {
    set_gravity({0.0f, -9.81f});
    PhysicsWorld::Get().ResetLayers();
    queriesHitTriggers = true;
    queriesStartInColliders = true;
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}
void Physics2D::Simulate(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        std::vector<Collider2D*> hits;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            if (std::find(hits.begin(), hits.end(), c) != hits.end() || !Passes(c, mask))
                return true;
            if (f->TestPoint(p)) hits.push_back(c);
            return true;
        }
    } q;
    q.p = {point.x, point.y};
    q.mask = layerMask;
    b2AABB box;
    // The tree search needs a box, so the point grows by 1e-4 each way: x = 2 searches 1.9999 to
    // 2.0001. TestPoint still uses the exact point.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    w.world().QueryAABB(&q, box);
    SortByDepth(q.hits);
    return q.hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    b2CircleShape s;
    s.m_p.Set(center.x, center.y);
    // A zero or negative radius becomes a tiny circle, which acts almost as a point.
    s.m_radius = std::max(radius, 1e-6f);
    return OverlapShape(s, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto hits = OverlapCircleAll(center, radius, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask) {
    b2PolygonShape s;
    // SetAsBox takes half sizes and radians: size (4, -2) gives 2 and 1. The floor of 1e-4 keeps a
    // side of zero size from collapsing the polygon.
    s.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f),
               {center.x, center.y}, angleDegrees * Mathf::Deg2Rad);
    return OverlapShape(s, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
    auto hits = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(distance >= 0)) return hits;
    Vector2 dir = direction.normalized();
    // A ray without a direction is a point probe: it reports the colliders at its origin.
    if (dir == Vector2::zero()) {
        // This probe ignores queriesStartInColliders, and its hits have a zero normal because
        // there is no direction to oppose.
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            hits.push_back({c, origin, Vector2::zero(), 0, 0});
        return hits;
    }
    // An infinite length would make the end point infinite or NaN, so a finite one stands in.
    float length = std::isfinite(distance) ? distance : 1e6f;
    // A ray that starts inside a collider hits it at once (Box2D reports only entries).
    if (queriesStartInColliders)
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            hits.push_back({c, origin, -dir, 0, 0});
    // Box2D needs a ray of non-zero length; at distance 0 only the hits at the origin remain.
    if (length > 0) {
        struct Cast : b2RayCastCallback {
            int mask;
            float length;
            std::vector<RaycastHit2D>* hits;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                                float fraction) override {
                Collider2D* c = PhysicsWorld::ColliderOf(f);
                // To Box2D, -1 means carry on as if this fixture were not there, whereas 0 would
                // stop the ray.
                if (!Passes(c, mask)) return -1;
                for (RaycastHit2D& h : *hits)
                    if (h.collider == c) {
                        // The nearest fixture represents the collider: with length 10, fraction
                        // 0.3 gives 3 and replaces a hit at 5. A hit at distance 0 from the start
                        // is never replaced.
                        if (fraction * length < h.distance)
                            h = {c, {p.x, p.y}, {n.x, n.y}, fraction * length, fraction};
                        return 1;
                    }
                hits->push_back({c, {p.x, p.y}, {n.x, n.y}, fraction * length, fraction});
                // Fixtures arrive in no distance order. Returning 1 leaves the ray at full length,
                // so farther colliders are reported too; returning the fraction would clip it.
                return 1;
            }
        } cast;
        cast.mask = layerMask;
        cast.length = length;
        cast.hits = &hits;
        Vector2 end = origin + dir * length;
        PhysicsWorld::Get().world().RayCast(&cast, {origin.x, origin.y}, {end.x, end.y});
    }
    // Being stable, this keeps colliders found at the origin, all at distance 0, in their depth
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // The default hit has a null collider, so a miss tests as false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace kq
