// AnimationCurve: a float over time through keyframes with tangents (cubic Hermite), as clips use.
#pragma once

#include <limits>
#include <vector>

namespace kq {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight lines between the points.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve LinearKeys(const std::vector<std::pair<float, float>>& points);
    // Holds each value until the next key (sprites, active flags).
    static AnimationCurve Constant(const std::vector<std::pair<float, float>>& points);
    // Flat tangents at both ends: eases in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    static constexpr float kStep = std::numeric_limits<float>::infinity();

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    // Clamped to the first and last key outside their range.
    float Evaluate(float time) const;
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace kq
