// EdgeCollider2D: an open line of segments through `points`, solid from both sides.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace kq {

class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> points);

  protected:
    void BuildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace kq
