// The Box2D world: transform sync, the fixed step, contact pairs and their callbacks.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kq {
namespace {

// Keeps a Box2D world matched to the scene's transforms and turns its contacts into collision and
// trigger callbacks. Colliders enter through Join, which puts their fixtures on the body of the
// nearest Rigidbody2D or on a static body of their own. Step pulls changed transforms into the
// bodies, advances Box2D, writes moved bodies back, then gathers the touching pairs and compares
// them with the set kept from the step before to choose Enter, Stay or Exit. Callbacks run last,
// once the new pair set is in place, so they may remove colliders.
struct Pose {
    b2Vec2 p;
    float angle;
};

// Position and z-angle of a transform, read from its rotation so that a zero scale keeps the angle.
Pose ReadPose(const Transform* t) {
    Vector3 pos = t->position();
    Vector3 x = t->rotation() * Vector3::right();
    // When the rotated x axis points almost straight along z it has no usable direction in the
    // plane, so the angle falls back to 0.
    float angle = std::fabs(x.x) + std::fabs(x.y) > 1e-6f ? std::atan2(x.y, x.x) : 0.0f;
    return {{pos.x, pos.y}, angle};
}

// Maps an angle to the range from -pi up to but not including pi. fmod keeps the sign of its
// input, hence the extra turn for negatives: -4 becomes -0.858, then 5.425, then 2.283.
float WrapAngle(float a) {
    a = std::fmod(a + b2_pi, 2 * b2_pi);
    if (a < 0) a += 2 * b2_pi;
    return a - b2_pi;
}

bool NearPose(const Pose& a, b2Vec2 p, float angle) {
    float tol = 1e-4f * (1.0f + std::fabs(p.x) + std::fabs(p.y));
    return std::fabs(a.p.x - p.x) <= tol && std::fabs(a.p.y - p.y) <= tol &&
           std::fabs(WrapAngle(a.angle - angle)) <= 1e-5f;
}

// The collider's matrix as seen from its body. Moving both together leaves it unchanged, while
// scaling the collider or shifting it on the body changes it, which is the sign that its fixtures
// are out of date. With the body at (5, 0) and the collider at (6, 0), both unrotated, the offset
// is (1, 0) wherever the two travel.
Affine2 ShapeKey(const Collider2D* c, const b2Body* body) {
    Affine2 m = Affine2::FromMatrix(c->transform()->localToWorldMatrix());
    b2Vec2 p = body->GetPosition();
    return Affine2::Rigid({p.x, p.y}, body->GetAngle()).RigidInverse() * m;
}

// Box2D welds points closer than half its linear slop; shapes below that size are skipped.
constexpr float kWeld = 2.0f * b2_linearSlop;

}  // namespace

void BodyProxyDeleter::operator()(BodyProxy* p) const {
    delete p;
}

// ---- setup -----------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: components may still let go of their bodies during static destruction.
    static PhysicsWorld* world = [] {
        auto* w = new PhysicsWorld();
        Engine::AddHook(FramePhase::FixedStep,
                        [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime); });
        // A fresh world keeps no gravity, layer or query settings of the last one.
        Engine::AddHook(FramePhase::Reset, [] { Physics2D::ResetSettings(); });
        return w;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactFilter(&filter_);
    // No collider has joined yet, so the refilter inside does nothing here and only the masks are
    // filled.
    ResetLayers();
}

void PhysicsWorld::ResetLayers() {
    for (uint32_t& m : collideMask_) m = 0xffffffffu;
    RefilterAll();
}

// LayersCollide reads just the row of its first argument, so both rows are written to keep the
// answer the same in either order. For layers 3 and 5 that is bit 5 of row 3 and bit 3 of row 5.
// Layers outside 0 to 31 are ignored, as they have no row or bit.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        collideMask_[a] |= 1u << b;
        collideMask_[b] |= 1u << a;
    } else {
        collideMask_[a] &= ~(1u << b);
        collideMask_[b] &= ~(1u << a);
    }
    RefilterAll();
}

// Box2D does not ask the filter again about existing contacts by itself. Refilter marks them for a
// new check and lets pairs refused earlier be considered at the next step.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// This replaces Box2D's default filter, so category and mask bits on fixtures play no part. It
// reads the cached layer_, so a change of the game object's layer counts only once SyncTransforms
// has copied it.
bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // A trigger's contact only tells its partners apart: whether they overlap is tested after the
    // step (FindPairs), and Box2D gives sensors no response.
    return PhysicsWorld::Get().LayersCollide(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
}

bool PhysicsWorld::Live(const Collider2D* c) {
    return c->isActiveAndEnabled();
}

// ---- bodies and colliders ------------------------------------------------------------------

void PhysicsWorld::AddProxy(BodyProxy* proxy, b2BodyType type) {
    Pose pose = ReadPose(proxy->transform);
    b2BodyDef def;
    def.type = type;
    def.position = pose.p;
    def.angle = pose.angle;
    proxy->body = world_->CreateBody(&def);
    proxy->syncedPos = pose.p;
    proxy->syncedAngle = pose.angle;
    // A zero stamp makes the next SyncTransforms read the transform once, even if nothing has
    // moved.
    proxy->stamp = 0;
    proxy->hasEnd = false;
    proxy->sweep = false;
    // Each proxy remembers its place in proxies_, so RemoveProxy needs no search.
    proxy->listIndex = proxies_.size();
    proxies_.push_back(proxy);
}

void PhysicsWorld::RemoveProxy(BodyProxy* proxy) {
    if (!proxy->body) return;
    // Destroying the body frees its fixtures too, so pointers to them held by colliders are
    // invalid from here on.
    world_->DestroyBody(proxy->body);
    proxy->body = nullptr;
    // The last entry fills the gap: removing index 1 of 4 moves entry 3 there and updates its
    // listIndex. The order of proxies_ is therefore not stable.
    size_t i = proxy->listIndex;
    if (i < proxies_.size() && proxies_[i] == proxy) {
        proxies_[i] = proxies_.back();
        proxies_[i]->listIndex = i;
        proxies_.pop_back();
    }
    proxy->listIndex = SIZE_MAX;
}

// Searches from the collider's own object up through its parents, and the nearest Rigidbody2D that
// has a body wins. One without a body is passed over, so the collider can end up on a more distant
// ancestor. Null tells Attach to make a static body.
Rigidbody2D* PhysicsWorld::FindBody(const Collider2D* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>();
        if (rb && rb->proxy_ && rb->proxy_->body) return rb;
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider2D* c) {
    if (c->proxy_) return;
    BodyProxy* proxy;
    if (Rigidbody2D* rb = FindBody(c)) {
        proxy = rb->proxy_.get();
    } else {
        c->ownProxy_.reset(new BodyProxy());
        c->ownProxy_->transform = c->transform();
        AddProxy(c->ownProxy_.get(), b2_staticBody);
        proxy = c->ownProxy_.get();
    }
    // Rebuild does nothing without proxy_, so the link is made before it is called.
    c->proxy_ = proxy;
    c->onBodyObject_ = c->transform() == proxy->transform;
    proxy->colliders.push_back(c);
    c->layer_ = c->gameObject()->layer;
    Rebuild(c);
}

// With the body already gone the fixtures went with it, so only the stale pointers are dropped.
void PhysicsWorld::DestroyFixtures(Collider2D* c) {
    if (c->proxy_ && c->proxy_->body)
        for (b2Fixture* f : c->fixtures_) c->proxy_->body->DestroyFixture(f);
    c->fixtures_.clear();
}

// The fixtures go while their body still exists. A body owned by the collider is then removed from
// the world, whereas a shared one stays and has its mass applied again.
void PhysicsWorld::Detach(Collider2D* c) {
    BodyProxy* proxy = c->proxy_;
    if (!proxy) return;
    DestroyFixtures(c);
    std::erase(proxy->colliders, c);
    c->proxy_ = nullptr;
    if (c->ownProxy_) {
        // The proxy must leave proxies_ before the reset frees it, or the list would keep a
        // dangling pointer.
        RemoveProxy(c->ownProxy_.get());
        c->ownProxy_.reset();
    } else if (proxy->rigidbody) {
        proxy->rigidbody->ApplyMass();
    }
}

void PhysicsWorld::Join(Collider2D* c) {
    if (c->listIndex_ == SIZE_MAX) {
        c->listIndex_ = colliders_.size();
        colliders_.push_back(c);
    }
    Attach(c);
}

// Pairs are ended last, so when the Exit callbacks run the collider is already off its body and
// out of colliders_.
void PhysicsWorld::Leave(Collider2D* c, bool notify) {
    Detach(c);
    size_t i = c->listIndex_;
    if (i < colliders_.size() && colliders_[i] == c) {
        colliders_[i] = colliders_.back();
        colliders_[i]->listIndex_ = i;
        colliders_.pop_back();
    }
    c->listIndex_ = SIZE_MAX;
    EndPairsOf(c, notify);
}

// The pair lists are left alone. Keys depend on collider ids and not on bodies, so a pair still
// touching at the next step is reported as Stay rather than as Exit and Enter. A collider that
// never joined, or is no longer live, ends up detached.
void PhysicsWorld::Reattach(Collider2D* c) {
    Detach(c);
    if (Live(c) && c->listIndex_ != SIZE_MAX) Attach(c);
}

void PhysicsWorld::Rebuild(Collider2D* c) {
    BodyProxy* proxy = c->proxy_;
    if (!proxy || !proxy->body) return;
    DestroyFixtures(c);
    c->shapeKey_ = ShapeKey(c, proxy->body);
    c->hasShapeKey_ = true;
    // Clears the quick check in SyncTransforms, so the key is compared in full at the next sync.
    c->keyStamp_ = 0;
    ShapeList shapes;
    c->BuildShapes(c->shapeKey_, shapes);

    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c->friction_;
    def.restitution = c->bounciness_;
    def.isSensor = c->isTrigger_;
    // ColliderOf reads this pointer back, and the filter and the pair search both depend on it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, so the local shapes below may go out of scope after each
        // call.
        c->fixtures_.push_back(proxy->body->CreateFixture(&def));
    };
    for (const auto& poly : shapes.polygons) {
        // Points are welded before the count and area are tested, so a polygon that collapses to a
        // line or a dot is dropped instead of reaching b2PolygonShape::Set, which needs a real
        // area. The area is compared by size alone, so either winding passes.
        std::vector<Vector2> pts = WeldPoints(poly, kWeld);
        if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) continue;
        if (std::fabs(SignedArea2(pts)) < kWeld * kWeld) continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i) v[i].Set(pts[i].x, pts[i].y);
        b2PolygonShape shape;
        shape.Set(v, int32(pts.size()));
        add(shape);
    }
    for (const auto& circle : shapes.circles) {
        // Written as a negation so that a NaN radius is skipped as well as zero and negative ones.
        if (!(circle.radius > 0)) continue;
        b2CircleShape shape;
        shape.m_p.Set(circle.center.x, circle.center.y);
        shape.m_radius = circle.radius;
        add(shape);
    }
    for (const auto& [p, q] : shapes.edges) {
        if ((p - q).sqrMagnitude() < kWeld * kWeld) continue;
        b2EdgeShape shape;
        shape.SetTwoSided({p.x, p.y}, {q.x, q.y});
        add(shape);
    }
    // Box2D recomputes a body's mass from densities as fixtures with density come and go, so the
    // rigidbody applies its own after the last change. This also runs when no shape was usable.
    if (proxy->rigidbody) proxy->rigidbody->ApplyMass();
}

// Moves the transform and the body together and records the new pose as synced, so the next
// SyncTransforms sees no difference to push. The transform keeps its z position, and the turn is
// applied in world space about z on top of its rotation, which preserves any tilt. Wrapping the
// difference picks the shorter way round.
void PhysicsWorld::Teleport(BodyProxy* proxy, b2Vec2 position, float angle) {
    if (!proxy || !proxy->body) return;
    Transform* t = proxy->transform;
    Vector3 old = t->position();
    t->set_position({position.x, position.y, old.z});
    float delta = WrapAngle(angle - ReadPose(t).angle);
    if (std::fabs(delta) > 1e-7f)
        t->set_rotation(Quaternion::AngleAxis(delta * Mathf::Rad2Deg, Vector3::forward()) *
                        t->rotation());
    proxy->body->SetTransform(position, angle);
    proxy->body->SetAwake(true);
    proxy->syncedPos = position;
    proxy->syncedAngle = angle;
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    for (BodyProxy* proxy : proxies_) {
        // A transform unchanged since it last matched its body needs no reading.
        uint64_t stamp = proxy->transform->worldStamp();
        if (stamp == proxy->stamp) continue;
        Pose pose = ReadPose(proxy->transform);
        proxy->stamp = stamp;
        // Tiny differences come from rounding on the way through the transform. Leaving the body
        // alone keeps its exact pose, and the stamp saved above avoids reading the same transform
        // again.
        if (NearPose(pose, proxy->syncedPos, proxy->syncedAngle)) continue;
        proxy->body->SetTransform(pose.p, pose.angle);
        // SetTransform does not wake a sleeping body, so a moved one is woken explicitly.
        if (proxy->body->GetType() != b2_staticBody) proxy->body->SetAwake(true);
        proxy->syncedPos = pose.p;
        proxy->syncedAngle = pose.angle;
    }
    // Bodies are placed before this pass because ShapeKey measures against the body's pose. With a
    // body still in its old place, a plain move would look like a shifted shape and rebuild the
    // fixtures for nothing.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->proxy_ || !c->proxy_->body) continue;
        int layer = c->gameObject()->layer;
        if (layer != c->layer_) {
            c->layer_ = layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        const b2Body* body = c->proxy_->body;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        uint64_t stamp = c->gameObject()->transform()->worldStamp();
        if (c->hasShapeKey_ && stamp == c->keyStamp_ && p.x == c->keyBodyPos_.x &&
            p.y == c->keyBodyPos_.y && angle == c->keyBodyAngle_)
            continue;
        // The comparison is with the key the fixtures were built from, not with the last one seen,
        // so a slow drift adds up until it passes the tolerance and causes a rebuild.
        if (!c->hasShapeKey_ || !ShapeKey(c, body).Near(c->shapeKey_, 1e-4f)) Rebuild(c);
        c->keyStamp_ = stamp;
        c->keyBodyPos_ = {p.x, p.y};
        c->keyBodyAngle_ = angle;
    }
}

void PhysicsWorld::WriteBack() {
    for (BodyProxy* proxy : proxies_) {
        b2Body* body = proxy->body;
        if (!proxy->rigidbody || body->GetType() == b2_staticBody || !body->IsEnabled() ||
            !body->IsAwake())
            continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        if (p == proxy->syncedPos && angle == proxy->syncedAngle) continue;
        Transform* t = proxy->transform;
        uint64_t before = t->worldStamp();
        Vector3 old = t->position();
        t->set_position({p.x, p.y, old.z});
        // Box2D lets angles grow past pi, and syncedAngle holds the same unwrapped value, so plain
        // subtraction gives the true turn: from 3.1 to 3.2 is 0.1.
        float delta = angle - proxy->syncedAngle;
        if (std::fabs(delta) > 1e-7f)
            t->set_rotation(Quaternion::AngleAxis(delta * Mathf::Rad2Deg, Vector3::forward()) *
                            t->rotation());
        // A root transform that matched the body and only moved with it (no turn) matches the new
        // pose exactly, and the shapes on it keep their place on the body: nothing to check again
        // at the next sync.
        if (before == proxy->stamp && !t->parent() && angle == proxy->syncedAngle) {
            uint64_t after = t->worldStamp();
            for (Collider2D* c : proxy->colliders)
                if (c->onBodyObject_ && c->keyStamp_ == before &&
                    c->keyBodyPos_.x == proxy->syncedPos.x &&
                    c->keyBodyPos_.y == proxy->syncedPos.y &&
                    c->keyBodyAngle_ == proxy->syncedAngle) {
                    c->keyStamp_ = after;
                    c->keyBodyPos_ = {p.x, p.y};
                }
            proxy->stamp = after;
        }
        // Comes after the collider loop, which still needs the old synced pose. Where the stamp
        // was not renewed above, the next SyncTransforms reads the transform again and finds it
        // close to this pose.
        proxy->syncedPos = p;
        proxy->syncedAngle = angle;
    }
}

void PhysicsWorld::UpdateSweeps() {
    for (BodyProxy* proxy : proxies_) {
        b2Vec2 p = proxy->body->GetPosition();
        b2Vec2 d = proxy->hasEnd ? p - proxy->endPos : b2Vec2(0, 0);
        float dl = d.Length(), ll = proxy->lastDisp.Length();
        // A steady motion is swept; a one-off jump (a reset, a reposition) is a teleport.
        proxy->sweep = proxy->hasEnd && dl > 0 && ll > 0 && dl <= 3.0f * ll + 1e-4f &&
                       b2Dot(d, proxy->lastDisp) >= 0.7f * dl * ll;
        // Taken before endPos is overwritten, so the path runs from the previous step's end to
        // this one's.
        proxy->sweepFrom = proxy->endPos;
        proxy->lastDisp = d;
        proxy->endPos = p;
        proxy->hasEnd = true;
    }
}

void PhysicsWorld::Step(float dt) {
    if (proxies_.empty() && pairs_.empty()) return;
    SyncTransforms();
    // No game code runs inside Box2D's step: the bodies that had something to do before it are
    // the ones with something to undo after it.
    stepWork_.clear();
    for (BodyProxy* proxy : proxies_)
        if (proxy->rigidbody && proxy->rigidbody->HasStepWork()) {
            proxy->rigidbody->PreStep(dt);
            stepWork_.push_back(proxy->rigidbody);
        }
    world_->Step(dt, 8, 3);
    // Runs before WriteBack, so a pose changed here still reaches the transform.
    for (Rigidbody2D* rb : stepWork_) rb->PostStep();
    WriteBack();
    UpdateSweeps();
    // Must follow UpdateSweeps, whose sweep flags and end points it reads.
    FindPairs();

    // Compare with the contacts of the last step: what ended, what began, what goes on.
    std::vector<Event> events = std::move(spareEvents_);
    events.clear();
    events.reserve(pairs_.size() + found_.size());
    std::vector<Pair>& next = nextPairs_;
    KeySet& nextKeys = nextKeys_;
    next.clear();
    nextKeys.clear();
    for (const Pair& p : pairs_) {
        if (foundKeys_.count(p.key)) continue;
        if (!Live(p.a) || !Live(p.b)) {
            // Destroyed but not yet torn down: its teardown ends the contact.
            next.push_back(p);
            nextKeys.insert(p.key);
            continue;
        }
        events.push_back({Phase::Exit, p.trigger, p.a, p.b, {}, {}});
    }
    for (Pair& p : found_) {
        // pairKeys_ still holds the previous step's pairs here, which is what separates Stay from
        // Enter. It is swapped only after this loop.
        Event e{pairKeys_.count(p.key) ? Phase::Stay : Phase::Enter, p.trigger, p.a, p.b, {}, {}};
        if (p.contact) {
            b2WorldManifold wm;
            p.contact->GetWorldManifold(&wm);
            int n = p.contact->GetManifold()->pointCount;
            // Box2D's normal points from fixture A to B; `a` wants it pointing at itself.
            bool aIsA = ColliderOf(p.contact->GetFixtureA()) == p.a;
            b2Vec2 normal = aIsA ? -wm.normal : wm.normal;
            for (int i = 0; i < n; ++i)
                e.contacts.push_back({{wm.points[i].x, wm.points[i].y},
                                      {normal.x, normal.y},
                                      wm.separations[i],
                                      p.b,
                                      p.a});
            // These are velocities of the centres of mass after the step, so they include the
            // solver's response but not the speed that spin adds at the contact point.
            b2Vec2 va = p.a->proxy_->body->GetLinearVelocity(),
                   vb = p.b->proxy_->body->GetLinearVelocity();
            e.relativeVelocity = {va.x - vb.x, va.y - vb.y};
        }
        // The pair is kept until the next step, but Box2D may free the contact before then, so
        // everything needed from it has been copied into the event.
        p.contact = nullptr;
        next.push_back(p);
        nextKeys.insert(p.key);
        events.push_back(std::move(e));
    }
    // Swapped in before the callbacks, so IsTouching already answers for this step and a collider
    // leaving from a callback is removed from the current lists.
    std::swap(pairs_, next);
    std::swap(pairKeys_, nextKeys);
    Dispatch(events);
    events.clear();
    // A nested Step may have handed back storage of its own during Dispatch, so the larger of the
    // two is kept.
    if (events.capacity() > spareEvents_.capacity()) spareEvents_ = std::move(events);
}

// ---- contact pairs -----------------------------------------------------------------------------

uint64_t PhysicsWorld::Key(const Collider2D* a, const Collider2D* b, bool trigger) {
    uint64_t lo = std::min(a->id_, b->id_), hi = std::max(a->id_, b->id_);
    return (lo << 32 | hi) | (trigger ? (1ull << 63) : 0);
}

// Both colliders must be attached, since proxy_ is read without a check. At least one needs a
// rigidbody that is not static, so two pieces of scenery never form a trigger pair.
bool PhysicsWorld::Eligible(const Collider2D* a, const Collider2D* b) const {
    if (!LayersCollide(a->layer_, b->layer_)) return false;
    auto moving = [](const Collider2D* c) {
        const Rigidbody2D* rb = c->proxy_->rigidbody;
        return rb && rb->bodyType() != RigidbodyType2D::Static;
    };
    return moving(a) || moving(b);
}

// Colliders with several fixtures can touch in several places but still make one pair. The first
// contact found is kept, and its points are the ones reported.
void PhysicsWorld::AddPair(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact) {
    uint64_t key = Key(a, b, trigger);
    if (!foundKeys_.insert(key)) return;
    found_.push_back({a, b, trigger, key, contact});
}

// Tests the collider's fixtures as if its body were at xf, which may be a point along its path,
// against the others where they stand now. Returning true from ReportFixture only means that the
// query goes on.
void PhysicsWorld::QueryTriggers(Collider2D* c, const b2Transform& xf, bool isTrigger) {
    struct Query : b2QueryCallback {
        PhysicsWorld* world;
        Collider2D* self;
        const b2Shape* shape;
        b2Transform xf;
        bool isTrigger;
        bool ReportFixture(b2Fixture* g) override {
            Collider2D* other = ColliderOf(g);
            if (other == self || other->proxy_ == self->proxy_) return true;
            if (!isTrigger && !other->isTrigger_) return true;  // solid pairs are Box2D's
            if (!Live(other) || !world->Eligible(self, other)) return true;
            if (world->foundKeys_.count(Key(self, other, true))) return true;
            // Child index 0 is enough because Rebuild makes only polygons, circles and edges, and
            // each has a single child.
            if (ShapesOverlap(shape, 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform()))
                world->AddPair(self, other, true, nullptr);
            return true;
        }
    } query;
    query.world = this;
    query.self = c;
    query.xf = xf;
    query.isTrigger = isTrigger;
    for (b2Fixture* f : c->fixtures_) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, xf, 0);
        query.shape = f->GetShape();
        world_->QueryAABB(&query, box);
    }
}

void PhysicsWorld::FindPairs() {
    found_.clear();
    foundKeys_.clear();
    // Collisions first, then the contacts with a trigger side, in one walk of the list.
    sensorContacts_.clear();
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor()) {
            sensorContacts_.push_back(k);
            continue;
        }
        // A contact exists as soon as the bounding boxes overlap, so whether the shapes touch is
        // asked separately.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        Collider2D* a = ColliderOf(k->GetFixtureA());
        Collider2D* b = ColliderOf(k->GetFixtureB());
        if (a == b || !Live(a) || !Live(b)) continue;
        // Puts the lower id in `a`, which makes that side the first to be called back in Dispatch.
        if (a->id_ > b->id_) std::swap(a, b);
        AddPair(a, b, false, k);
    }
    // Triggers: Box2D's broad phase keeps a contact for every pair whose boxes overlap where one
    // side is a dynamic body; the shapes are tested here where the step left them.
    for (size_t n = 0; n < sensorContacts_.size(); ++n) {
        // The shapes and colliders a few contacts ahead are fetched while this one is tested.
        if (n + 4 < sensorContacts_.size()) {
            const b2Contact* ahead = sensorContacts_[n + 4];
            __builtin_prefetch(ahead->GetFixtureA()->GetShape());
            __builtin_prefetch(ahead->GetFixtureB()->GetShape());
            __builtin_prefetch(ColliderOf(const_cast<b2Fixture*>(ahead->GetFixtureA())));
            __builtin_prefetch(ColliderOf(const_cast<b2Fixture*>(ahead->GetFixtureB())));
        }
        b2Contact* k = sensorContacts_[n];
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        // The shapes first, before the colliders are read: most boxes in the list only come near.
        int32 ia = k->GetChildIndexA(), ib = k->GetChildIndexB();
        const b2Body* ba = fa->GetBody();
        const b2Body* bb = fb->GetBody();
        if (ba == bb) continue;
        // A cheap test with three answers: No drops the pair, and only Unsure pays for the exact
        // b2TestOverlap further down.
        Overlap quick = QuickOverlap(fa->GetShape(), ia, fb->GetShape(), ib, ba->GetTransform(),
                                     bb->GetTransform());
        if (quick == Overlap::No) continue;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (a == b || a->proxy_ == b->proxy_) continue;
        // The trigger first, as when it found its partner; of two triggers the older one.
        if (!a->isTrigger_ || (b->isTrigger_ && b->id_ < a->id_)) {
            std::swap(a, b);
            std::swap(fa, fb);
            // The child indices belong to the fixtures, so they must change places with them.
            std::swap(ia, ib);
        }
        if (foundKeys_.count(Key(a, b, true))) continue;
        if (quick == Overlap::Unsure &&
            !b2TestOverlap(fa->GetShape(), ia, fb->GetShape(), ib, fa->GetBody()->GetTransform(),
                           fb->GetBody()->GetTransform()))
            continue;
        if (Live(a) && Live(b) && Eligible(a, b)) AddPair(a, b, true, nullptr);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        // Detached colliders have no fixtures, so this also guards the use of proxy_ below.
        if (c->fixtures_.empty()) continue;
        BodyProxy* proxy = c->proxy_;
        const Rigidbody2D* rb = proxy->rigidbody;
        bool kinematic = rb && rb->bodyType() == RigidbodyType2D::Kinematic;
        if (!kinematic && !proxy->sweep) continue;
        const b2Transform& xf = proxy->body->GetTransform();
        // Box2D keeps no contacts of a kinematic body with static or kinematic ones: its own
        // query finds the triggers among them (or, for a trigger, every shape).
        if (kinematic) {
            if (!Live(c)) continue;
            QueryTriggers(c, xf, c->isTrigger_);
        }
        if (!proxy->sweep) continue;
        // A fast mover is also tested at points along its path, spaced below its own width.
        b2AABB box;
        c->fixtures_.front()->GetShape()->ComputeAABB(&box, xf, 0);
        for (size_t f = 1; f < c->fixtures_.size(); ++f) {
            b2AABB other;
            c->fixtures_[f]->GetShape()->ComputeAABB(&other, xf, 0);
            box.Combine(other);
        }
        b2Vec2 ext = box.GetExtents();
        // The extents are half sizes, so this spacing is 0.9 of the narrower side. A 1 by 2 box
        // gives 0.9, and a path of 4 then has ceil(4.44) = 5 parts, with tests at 0.8, 1.6, 2.4
        // and 3.2. The kWeld floor keeps a flat edge from dividing by zero.
        float width = 1.8f * std::max(std::min(ext.x, ext.y), kWeld);
        b2Vec2 path = proxy->endPos - proxy->sweepFrom;
        float length = path.Length();
        if (length <= width || (!kinematic && !Live(c))) continue;
        int samples = std::min(64, int(std::ceil(length / width)));
        // Both ends are left out: the start is where the previous step ended, and the end is
        // covered by this step's other tests.
        for (int s = 1; s < samples; ++s) {
            b2Transform at = xf;
            at.p = proxy->sweepFrom + (float(s) / float(samples)) * path;
            QueryTriggers(c, at, c->isTrigger_);
        }
    }
}

// Answers from the pairs of the last step, less those ended since, and does not test the shapes.
bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return pairKeys_.count(Key(a, b, true)) || pairKeys_.count(Key(a, b, false));
}

// The pairs are taken out of both pairs_ and pairKeys_ before anyone is told. A callback that asks
// IsTouching or removes a collider then finds the contact already gone, and no list is being
// walked while it changes.
void PhysicsWorld::EndPairsOf(Collider2D* c, bool notify) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != c && p.b != c) return false;
        ended.push_back(p);
        return true;
    });
    for (const Pair& p : ended) pairKeys_.erase(p.key);
    if (!notify) return;
    // Both sides hear the end: the partner while it is live, this side while its object is still
    // active (its collider alone was switched off).
    for (const Pair& p : ended) {
        Collider2D* other = p.a == c ? p.b : p.a;
        if (Live(other)) Deliver(other, c, Phase::Exit, p.trigger, {}, false, {});
        if (c->IsAlive() && c->gameObject()->activeInHierarchy() && other->IsAlive())
            Deliver(c, other, Phase::Exit, p.trigger, {}, false, {});
    }
}

void PhysicsWorld::Dispatch(std::vector<Event>& events) {
    for (const Event& e : events) {
        // A callback earlier in this dispatch may have destroyed, deactivated or disabled either
        // side.
        if (!Live(e.a) || !Live(e.b)) continue;
        Deliver(e.a, e.b, e.phase, e.trigger, e.contacts, false, e.relativeVelocity);
        if (!Live(e.a) || !Live(e.b)) continue;
        // The second side gets the same contact mirrored: normals flipped and the relative
        // velocity negated.
        Deliver(e.b, e.a, e.phase, e.trigger, e.contacts, true, -e.relativeVelocity);
    }
}

void PhysicsWorld::Deliver(Collider2D* self, Collider2D* other, Phase phase, bool trigger,
                           const std::vector<ContactPoint2D>& contacts, bool flipNormals,
                           Vector2 relVel) {
    Collision2D collision;
    if (!trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        collision.relativeVelocity = relVel;
        collision.contacts = contacts;
        for (ContactPoint2D& cp : collision.contacts) {
            if (flipNormals) cp.normal = -cp.normal;
            cp.collider = other;
            cp.otherCollider = self;
        }
    }
    // The collider's own object hears first, then the rigidbody's object if it is a different one,
    // so a collider on a child object also reports to its parent body. Components sharing one
    // object are not called twice.
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody())
        if (rb->gameObject() != targets[0]) targets[1] = rb->gameObject();
    // The components are copied before the calls (a callback may add or remove some); a callback
    // that ends a contact delivers again from inside, so each depth has a list of its own, kept
    // from call to call (a deque: growing it leaves the outer lists where they are).
    static std::deque<std::vector<Component*>> lists;
    static size_t depth = 0;
    if (lists.size() <= depth) lists.emplace_back();
    std::vector<Component*>& receivers = lists[depth];
    // Lowers the depth on every way out, including an exception, so the next call gets the right
    // list.
    struct Level {
        Level() { ++depth; }
        ~Level() { --depth; }
    } level;
    for (GameObject* go : targets) {
        // Checked when each object's turn comes, since callbacks on the first may have deactivated
        // the second.
        if (!go || !go->activeInHierarchy()) continue;
        receivers.clear();
        for (const auto& comp : go->components()) receivers.push_back(comp.get());
        for (Component* r : receivers) {
            // A component earlier in the list may have destroyed this one.
            if (!r->IsAlive()) continue;
            if (trigger) {
                switch (phase) {
                    case Phase::Enter:
                        Engine::Guarded("OnTriggerEnter2D", r, [&] { r->OnTriggerEnter2D(other); });
                        break;
                    case Phase::Stay:
                        Engine::Guarded("OnTriggerStay2D", r, [&] { r->OnTriggerStay2D(other); });
                        break;
                    case Phase::Exit:
                        Engine::Guarded("OnTriggerExit2D", r, [&] { r->OnTriggerExit2D(other); });
                        break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter:
                        Engine::Guarded("OnCollisionEnter2D", r,
                                        [&] { r->OnCollisionEnter2D(&collision); });
                        break;
                    case Phase::Stay:
                        Engine::Guarded("OnCollisionStay2D", r,
                                        [&] { r->OnCollisionStay2D(&collision); });
                        break;
                    case Phase::Exit:
                        Engine::Guarded("OnCollisionExit2D", r,
                                        [&] { r->OnCollisionExit2D(&collision); });
                        break;
                }
            }
        }
    }
}

}  // namespace kq
