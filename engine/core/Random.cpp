// The process generator behind Random.
#include "engine/core/Random.h"

#include <cmath>

namespace kq {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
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
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace kq
