// Frame cost of the engine core: 2,000 active objects with two updating components each, plus
// routines.
#include <benchmark/benchmark.h>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

// Times one Engine::Step over a fixed load. Spin and Drift supply the per-frame updates; half of
// the objects also run a Pulse routine and the other half an endless tween. The engine is reset
// before the build and after the measurement.
struct Spin : kq::Behaviour {
    float angle = 0;
    void Update() override { angle += 90.0f * kq::Time::deltaTime; }
};

struct Drift : kq::Behaviour {
    void Update() override {
        kq::Vector3 p = transform()->localPosition();
        p.x += 0.5f * kq::Time::deltaTime;
        transform()->set_localPosition(p);
    }
};

// Never returns, and writes through `counter` on each wake, so the int must outlive the routine.
// At 1/60 s a step, 0.05 s is roughly three frames.
kq::Routine Pulse(int* counter) {
    for (;;) {
        ++*counter;
        co_await kq::WaitForSeconds{0.05f};
    }
}

void BM_Frame2000Objects(benchmark::State& state) {
    kq::Engine::Reset();
    int pulses = 0;
    kq::Engine::BeginBuild();
    std::vector<kq::GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        std::string name = std::to_string(i);  // (gcc 12 warns falsely on "o" + to_string)
        kq::GameObject* go = kq::GameObject::Create(name);
        go->AddComponent<Spin>();
        go->AddComponent<Drift>();
        objects.push_back(go);
    }
    kq::Engine::EndBuild();
    for (int i = 0; i < 1000; ++i) objects[i]->GetComponent<Spin>()->StartCoroutine(Pulse(&pulses));
    for (int i = 0; i < 1000; ++i)
        kq::Tweens::LocalMove(objects[1000 + i]->transform(), {5, 5, 0}, 2.0f)
            ->SetLoops(-1, kq::LoopType::Yoyo);
    // One step runs untimed, so first-frame work stays out of the figure.
    kq::Engine::Step(1.0 / 60.0);
    kq::bench::Measure(state, "ms", [] { kq::Engine::Step(1.0 / 60.0); });
    benchmark::DoNotOptimize(pulses);
    kq::Engine::Reset();
}
BENCHMARK(BM_Frame2000Objects)->Name("engine.frame_2000_objects");

}  // namespace

KQ_BENCH_MAIN()
