// The process generator behind Random.
#include "engine/core/Random.h"

#include <chrono>
#include <climits>
#include <cmath>

namespace kq {
namespace {
// Draws random numbers from two kinds of generator. Random's draws all go through Next, which asks
// a replacement source when one is set and the shared engine otherwise. Each RandomSource owns its
// engine, so its draws leave the shared sequence alone.
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
std::optional<uint32_t>& ProcessSeed() {
    static std::optional<uint32_t> seed;
    return seed;
}
std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> source;
    return source;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}
void Random::SetSource(std::function<uint32_t()> source) {
    Source() = std::move(source);
}
uint32_t Random::Next() {
    return Source() ? Source()() : uint32_t(Engine()());
}

int Random::Range(int a, int b) {
    if (a >= b) return a;
    // Widened to 64 bits because b - a can overflow int. With a = -3, b = 4 and a draw of 10, span
    // is 7 and the result is -3 + 10 % 7 = 0.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(uint64_t(Next()) % span));
}

float Random::value() {
    return float(double(Next()) / 4294967295.0);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose disc
    // holds a quarter of the area.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void Random::SetProcessSeed(std::optional<uint32_t> seed) {
    ProcessSeed() = seed;
}
std::optional<uint32_t> Random::processSeed() {
    return ProcessSeed();
}

// The process seed is read once, here, so setting it later does not affect existing instances.
RandomSource::RandomSource()
    : engine_(ProcessSeed().value_or(
          uint32_t(std::chrono::steady_clock::now().time_since_epoch().count() ^
                   std::chrono::system_clock::now().time_since_epoch().count()))) {}
RandomSource::RandomSource(uint32_t seed) : engine_(seed) {}

int RandomSource::Next() {
    return int(engine_() % uint32_t(INT_MAX));
}
int RandomSource::Next(int max) {
    if (max <= 0) return 0;
    return int(engine_() % uint32_t(max));
}
int RandomSource::Next(int min, int max) {
    if (min >= max) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(uint64_t(engine_()) % span));
}
double RandomSource::NextDouble() {
    // The divisor is one more than the largest draw, which keeps 1 out; value() divides by the
    // largest draw and can return 1.
    return double(engine_()) / 4294967296.0;
}

}  // namespace kq
