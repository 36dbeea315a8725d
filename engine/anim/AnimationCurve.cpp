// Curve evaluation.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace kq {

// Builds keyframe lists in time order and evaluates them as cubic Hermite segments. The factories
// encode a curve's shape in its tangents: the slope for straight lines, zero for easing and
// infinity for steps. Evaluate reads those tangents back to decide whether to hold a value or
// interpolate. Its binary search needs sorted keys, which the constructor gets by sorting and
// AddKey by inserting at the right place.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return LinearKeys({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::LinearKeys(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    // Giving both ends of a segment its own slope turns the cubic into a straight line: (0, 0) to
    // (2, 6) gets 3 on both sides.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (auto& [t, v] : points) keys.push_back({t, v, kStep, kStep});
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with an already used time goes after the existing ones, matching the stable sort.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The clamps above leave a time strictly inside the range, so hi is neither begin nor end and
    // hi - 1 exists.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    // An infinite tangent would ruin the polynomial, so a step holds the earlier value.
    if (dt <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // Tangents are per second, hence the dt factor. Easing from 0 to 10 gives 1.5625 at s = 0.25
    // and 5 at s = 0.5.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace kq
