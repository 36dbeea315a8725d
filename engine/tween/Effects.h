// Vector3Effect: a tween whose value follows a shape drawn when it starts (shakes, punches, jumps).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace kq {

class Vector3Effect : public Tween {
  public:
    // The value at eased progress `eased` and plain progress `linear` (both 0..1).
    using Shape = std::function<Vector3(Vector3 start, float eased, float linear)>;
    // Makes the shape once the start value is known.
    using ShapeMaker = std::function<Shape(Vector3 start)>;

    Vector3Effect(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  float duration, ShapeMaker maker);

  protected:
    void Startup() override;
    void ApplyAt(int loop, double seconds, bool fire) override;
    float Distance() const override;

  private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    ShapeMaker maker_;
    Shape shape_;
    Vector3 start_;
};

namespace effects {
// Offsets from the start that a shake passes through, evenly spaced in time; the first and the
// last are zero, so a shake begins and ends at its start value.
std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness);
// A shake following those points.
Vector3Effect::ShapeMaker ShakeShape(float duration, Vector3 strength, int vibrato,
                                     float randomness);
// The offset of a punch at progress t: out towards `punch` first, swinging back to zero at t = 1.
Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity);
}  // namespace effects

}  // namespace kq
