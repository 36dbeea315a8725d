// Cost of one physics step: 500 moving bodies with triggers among static trigger zones, with their
// contact callbacks.
#include <benchmark/benchmark.h>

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

}  // namespace

KQ_BENCH_MAIN()
