// Cost of one physics step: 500 moving bodies with triggers among static trigger zones, with their
// contact callbacks; beside it, a bare Box2D world of the same bodies as sensors, its touching
// contacts read each step.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <vector>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

struct Counter : kq::Behaviour {
    int contacts = 0;
    void OnTriggerEnter2D(kq::Collider2D*) override { ++contacts; }
    void OnTriggerStay2D(kq::Collider2D*) override { ++contacts; }
    void OnTriggerExit2D(kq::Collider2D*) override { ++contacts; }
};

void BM_Step500Bodies(benchmark::State& state) {
    kq::Engine::Reset();
    kq::Physics2D::ResetSettings();
    kq::Random::InitState(11);
    std::vector<kq::Rigidbody2D*> bodies;
    for (int i = 0; i < 500; ++i) {
        kq::GameObject* go = kq::GameObject::Create("body");
        go->transform()->set_position(
            {kq::Random::Range(-30.0f, 30.0f), kq::Random::Range(-30.0f, 30.0f), 0});
        auto* rb = go->AddComponent<kq::Rigidbody2D>();
        rb->set_gravityScale(0);
        rb->set_velocity(kq::Random::insideUnitCircle() * 3.0f);
        auto* c = go->AddComponent<kq::CircleCollider2D>();
        c->set_radius(0.5f);
        c->set_isTrigger(true);
        go->AddComponent<Counter>();
        bodies.push_back(rb);
    }
    for (int i = 0; i < 40; ++i) {
        kq::GameObject* zone = kq::GameObject::Create("zone");
        zone->transform()->set_position(
            {kq::Random::Range(-30.0f, 30.0f), kq::Random::Range(-30.0f, 30.0f), 0});
        auto* box = zone->AddComponent<kq::BoxCollider2D>();
        box->set_size({4, 4});
        box->set_isTrigger(true);
    }
    int steps = 0;
    kq::Physics2D::Simulate(0.02f);
    kq::bench::Measure(state, "ms", [&] {
        // Turn everyone round now and then so that the crowd stays together.
        if (++steps % 100 == 0)
            for (kq::Rigidbody2D* rb : bodies) rb->set_velocity(-rb->velocity());
        kq::Physics2D::Simulate(0.02f);
    });
    kq::Engine::Reset();
}
BENCHMARK(BM_Step500Bodies)->Name("physics.step_500_bodies");

// Box2D alone: the same bodies, zones, velocities and turns, sensors whose begin and end events
// come from a listener and whose overlaps are read from the contact list after each step.
void BM_Step500BodiesBox2d(benchmark::State& state) {
    struct Listener : b2ContactListener {
        long events = 0;
        void BeginContact(b2Contact*) override { ++events; }
        void EndContact(b2Contact*) override { ++events; }
    } listener;
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetContactListener(&listener);
    kq::Random::InitState(11);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < 500; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(kq::Random::Range(-30.0f, 30.0f), kq::Random::Range(-30.0f, 30.0f));
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        kq::Vector2 v = kq::Random::insideUnitCircle() * 3.0f;
        body->SetLinearVelocity({v.x, v.y});
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    for (int i = 0; i < 40; ++i) {
        b2BodyDef def;
        def.position.Set(kq::Random::Range(-30.0f, 30.0f), kq::Random::Range(-30.0f, 30.0f));
        b2Body* zone = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(2, 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        zone->CreateFixture(&fixture);
    }
    long overlaps = 0;
    auto step = [&] {
        world.Step(0.02f, 8, 3);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            overlaps += c->IsTouching();
    };
    int steps = 0;
    step();
    kq::bench::Measure(state, "ms", [&] {
        if (++steps % 100 == 0)
            for (b2Body* b : bodies) b->SetLinearVelocity(-b->GetLinearVelocity());
        step();
    });
    benchmark::DoNotOptimize(overlaps);
    benchmark::DoNotOptimize(listener.events);
}
BENCHMARK(BM_Step500BodiesBox2d)->Name("physics.step_500_bodies.reference");

// A runner's frame: a kinematic trigger moved by its transform along a lane of static trigger
// cells, 60 new cells a second ahead of it and each one removed once it lies behind (the coloured
// cheese mouse's track), whole frames stepped.
void BM_RunnerAmongSpawnedShapes(benchmark::State& state) {
    kq::Engine::Reset();
    kq::Physics2D::ResetSettings();
    kq::GameObject* runner = kq::GameObject::Create("runner");
    runner->AddComponent<kq::Rigidbody2D>()->set_bodyType(kq::RigidbodyType2D::Kinematic);
    runner->AddComponent<kq::BoxCollider2D>()->set_isTrigger(true);
    auto* counter = runner->AddComponent<Counter>();
    std::vector<kq::GameObject*> cells;
    float x = 0, cellX = 10;
    kq::bench::Measure(state, "ms", [&] {
        x += 2.5f / 60.0f;
        runner->transform()->set_position({x, float(int(x) % 3) - 1.0f, 0});
        kq::GameObject* cell = kq::GameObject::Create("cell");
        cellX += 2.5f / 60.0f;
        cell->transform()->set_position({cellX, float(cells.size() % 3) - 1.0f, 0});
        auto* box = cell->AddComponent<kq::BoxCollider2D>();
        box->set_size({0.6f, 0.5f});
        box->set_isTrigger(true);
        cells.push_back(cell);
        while (!cells.empty() && cells.front()->transform()->position().x < x - 4) {
            kq::Object::Destroy(cells.front());
            cells.erase(cells.begin());
        }
        kq::Engine::Step(1.0 / 60.0);
    });
    benchmark::DoNotOptimize(counter->contacts);
    kq::Engine::Reset();
}
BENCHMARK(BM_RunnerAmongSpawnedShapes)->Name("physics.runner_among_60_spawned_shapes_a_second");

}  // namespace

KQ_BENCH_MAIN()
