// Tweener<T>: a tween of one value (float, Vector2, Vector3, Color) through a getter and setter.
// Any module tweens its own properties with it (alpha, fill amount, anchored position...).
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace kq {

namespace tween_detail {
inline float Magnitude(float v) {
    return std::fabs(v);
}
inline float Magnitude(Vector2 v) {
    return v.magnitude();
}
inline float Magnitude(Vector3 v) {
    return v.magnitude();
}
inline float Magnitude(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}
inline float ShortestAngle(float change) {
    return Mathf::DeltaAngle(0, change);
}
inline Vector3 ShortestAngle(Vector3 c) {
    return {ShortestAngle(c.x), ShortestAngle(c.y), ShortestAngle(c.z)};
}
}  // namespace tween_detail

template <class T>
class Tweener : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), endValue_(endValue) {}

    // Starts at `from` (an offset from the present value when relative) and goes to the present
    // value; the start is applied at once, as the tween library does.
    Tweener* From(T from) {
        end_ = get_();
        start_ = relative_ ? end_ + from : from;
        fromSet_ = true;
        set_(start_);
        return this;
    }
    // Starts at the end value given at creation and goes to the present value.
    Tweener* From() { return From(endValue_); }
    // Angles (degrees) that take the short way round, each axis within 180 degrees of the start.
    Tweener* SetShortestAngles(bool shortest = true) {
        shortestAngles_ = shortest;
        return this;
    }

    T startValue() const { return start_; }
    T endValue() const { return start_ + change_; }

  protected:
    void Startup() override {
        if (!fromSet_) {
            start_ = get_();
            end_ = relative_ ? start_ + endValue_ : endValue_;
        }
        change_ = end_ - start_;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector3>)
            if (shortestAngles_) change_ = tween_detail::ShortestAngle(change_);
    }
    void ApplyAt(int loop, double seconds, bool) override {
        T base = loopType_ == LoopType::Incremental ? start_ + change_ * float(loop) : start_;
        set_(base + change_ * Progress(loop, seconds));
    }
    float Distance() const override { return tween_detail::Magnitude(change_); }

    Getter get_;
    Setter set_;
    T endValue_;  // as given: absolute, or an offset when relative
    T start_{}, end_{}, change_{};
    bool fromSet_ = false;
    bool shortestAngles_ = false;
};

}  // namespace kq
