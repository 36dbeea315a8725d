// Runs the registered benchmarks and prints each one as "name: value unit", figures comparable run
// to run. A benchmark named "<figure>.reference" does the same work with the library underneath
// alone; once both ran, "<figure>.ratio: value x" follows (the figure over the reference).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/render/RenderSystem.h"

namespace kq::bench {

// Call from main(): runs every registered Google Benchmark with repetitions and prints the median.
int RunAndReport(int argc, char** argv);

// Runs `teardown` once the benchmarks are done, before main() returns: a fixture that holds a
// world of game objects goes then, while the engine's own statics still live (at exit they may
// already be gone).
void AtEnd(std::function<void()> teardown);

// The headless renderer's settings at the program's window size (540 x 960).
inline kq::RenderSettings ProgramWindow() {
    kq::RenderSettings settings;
    settings.width = 540;
    settings.height = 960;
    settings.headless = true;
    return settings;
}

// Times `body` once per benchmark iteration and reports the mean per call in `unit` ("ms", "us",
// "ns").
template <class Body>
void Measure(benchmark::State& state, const std::string& unit, Body&& body) {
    double scale = unit == "ms" ? 1e3 : unit == "us" ? 1e6 : 1e9;
    double total = 0;
    long calls = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++calls;
    }
    state.counters["value"] = calls ? total / double(calls) * scale : 0.0;
    state.SetLabel(unit);
}

}  // namespace kq::bench

// One line per area file: int main(...) that runs and prints its benchmarks.
#define KQ_BENCH_MAIN()                             \
    int main(int argc, char** argv) {               \
        return kq::bench::RunAndReport(argc, argv); \
    }
