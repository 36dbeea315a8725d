// The Box2D world behind the 2D physics components: bodies kept in step with transforms, the fixed
// step, contact pairs (collisions from Box2D, triggers from overlap tests) and their buffered
// callbacks. Internal to engine/physics; game code uses the components and Physics2D.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/KeySet.h"

namespace kq {

class Collider2D;
class Rigidbody2D;
class Transform;

// One Box2D body and the transform it follows.
struct BodyProxy {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the own static body of a collider
    b2Vec2 syncedPos{0, 0};            // the pose last matched with the transform
    float syncedAngle = 0;
    uint64_t stamp = 0;  // the transform's world stamp when it last matched that pose (0: never)
    // Motion of the last step, for sweeping fast movers through thin triggers.
    b2Vec2 endPos{0, 0}, lastDisp{0, 0}, sweepFrom{0, 0};
    bool hasEnd = false, sweep = false;
    std::vector<Collider2D*> colliders;
    size_t listIndex = SIZE_MAX;
};

class PhysicsWorld {
  public:
    // The world, made on first use together with its fixed-step hook.
    static PhysicsWorld& Get();
    b2World& world() { return *world_; }

    void AddProxy(BodyProxy* proxy, b2BodyType type);
    void RemoveProxy(BodyProxy* proxy);
    // A collider joins (on enable) or leaves (on disable) the world; Leave also ends its contacts,
    // telling each partner that is still live when `notify` is set.
    void Join(Collider2D* c);
    void Leave(Collider2D* c, bool notify = true);
    // Moves the collider to the body it now belongs to, keeping its contacts.
    void Reattach(Collider2D* c);
    void Rebuild(Collider2D* c);
    static Rigidbody2D* FindBody(const Collider2D* c);
    // Moves a body and its transform at once.
    void Teleport(BodyProxy* proxy, b2Vec2 position, float angle);

    void SyncTransforms();
    void Step(float dt);
    void RefilterAll();

    bool LayersCollide(int a, int b) const { return (collideMask_[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    void ResetLayers();
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    static Collider2D* ColliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    }
    static bool Live(const Collider2D* c);

  private:
    PhysicsWorld();
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        uint64_t key;
        b2Contact* contact;  // of a collision found this step; null otherwise
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        std::vector<ContactPoint2D> contacts;  // as `a` sees them
        Vector2 relativeVelocity;              // a's minus b's
    };
    class Filter : public b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    void DestroyFixtures(Collider2D* c);
    void Detach(Collider2D* c);
    void Attach(Collider2D* c);
    void EndPairsOf(Collider2D* c, bool notify);
    void WriteBack();
    void UpdateSweeps();
    void FindPairs();
    void QueryTriggers(Collider2D* c, const b2Transform& xf, bool isTrigger);
    void AddPair(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact);
    bool Eligible(const Collider2D* a, const Collider2D* b) const;
    void Dispatch(std::vector<Event>& events);
    static void Deliver(Collider2D* self, Collider2D* other, Phase phase, bool trigger,
                        const std::vector<ContactPoint2D>& contacts, bool flipNormals,
                        Vector2 relVel);
    static uint64_t Key(const Collider2D* a, const Collider2D* b, bool trigger);

    std::unique_ptr<b2World> world_;
    Filter filter_;
    std::vector<BodyProxy*> proxies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Pair> pairs_;
    KeySet pairKeys_;
    std::vector<Pair> found_;
    KeySet foundKeys_;
    // The next step's pairs while they are sorted out; kept to reuse their storage.
    std::vector<Pair> nextPairs_;
    KeySet nextKeys_;
    std::vector<b2Contact*> sensorContacts_;  // the step's contacts with a trigger side
    std::vector<Rigidbody2D*> stepWork_;      // the bodies PreStep had work for
    // Storage for the next step's events, lent to it while it runs (a callback may step again).
    std::vector<Event> spareEvents_;
    uint32_t collideMask_[32];
};

}  // namespace kq
