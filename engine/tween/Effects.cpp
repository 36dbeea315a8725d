// Shakes, punches and the effect tween that plays them.
#include "engine/tween/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace kq {

// Moves a vector along a shape that is made only when the tween starts. Startup reads the start
// value through the getter and passes it to the maker; after that ApplyAt calls the shape with
// eased and plain progress and hands the result to the setter, so Startup has to run before
// ApplyAt. A shake draws its random points once per start and interpolates between them, while a
// punch is computed from progress alone.
Vector3Effect::Vector3Effect(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             float duration, ShapeMaker maker)
    : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), maker_(std::move(maker)) {
    ease_ = Ease::Linear;  // the shape carries the motion; an ease only bends its timing
}

void Vector3Effect::Startup() {
    start_ = get_();
    shape_ = maker_(start_);
}

void Vector3Effect::ApplyAt(int loop, double seconds, bool) {
    float linear = duration_ > 0 ? float(std::clamp(seconds / duration_, 0.0, 1.0)) : 1.0f;
    // Progress mirrors its own result on the way back, so the plain progress has to be mirrored
    // here to match it.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) linear = 1 - linear;
    set_(shape_(start_, Progress(loop, seconds), linear));
}

float Vector3Effect::Distance() const {
    return shape_ ? (shape_(start_, 1, 1) - start_).magnitude() : 0.0f;
}

namespace effects {

std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness) {
    // Vibrato 10 over 0.5 seconds gives 5 segments and 6 points. At least 2 segments are kept so
    // that one point lies between the two zero ends.
    int segments = std::max(2, int(std::lround(std::max(1, vibrato) * duration)));
    float deviation = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> points(size_t(segments) + 1);
    // Each move heads back roughly the other way, turned by up to `deviation` degrees.
    float angle = Random::Range(0.0f, 360.0f), depth = Random::value() < 0.5f ? 0.0f : 180.0f;
    for (int i = 1; i < segments; ++i) {
        angle += 180 + Random::Range(-deviation, deviation);
        depth += 180 + Random::Range(-deviation, deviation);
        float fade = 1.0f - float(i) / float(segments);
        Vector3 dir{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad),
                    std::cos(depth * Mathf::Deg2Rad)};
        points[size_t(i)] = Vector3::Scale(dir, strength) * fade;
    }
    return points;
}

Vector3Effect::ShapeMaker ShakeShape(float duration, Vector3 strength, int vibrato,
                                     float randomness) {
    return [=](Vector3) -> Vector3Effect::Shape {
        auto points = ShakePoints(duration, strength, vibrato, randomness);
        return [points](Vector3 start, float eased, float) {
            float f = Mathf::Clamp01(eased) * float(points.size() - 1);
            // At eased 1, f equals the last index, so i is held one lower; the fraction is then 1
            // and points[i + 1] stays in range.
            size_t i = std::min(size_t(f), points.size() - 2);
            return start + Vector3::LerpUnclamped(points[i], points[i + 1], f - float(i));
        };
    };
}

Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return Vector3::zero();
    float swing = std::sin(t * float(std::max(1, vibrato)) * Mathf::PI);
    // Elasticity weakens the backward swings only: 0 removes them, 1 keeps them at full height.
    if (swing < 0) swing *= Mathf::Clamp01(elasticity);
    return punch * (swing * (1 - t));
}

}  // namespace effects
}  // namespace kq
