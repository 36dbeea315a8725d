// CircleCollider2D: a circle of `radius` around the offset; it grows with the larger axis scale.
#pragma once

#include "engine/physics/Collider2D.h"

namespace kq {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float value);

  protected:
    void BuildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace kq
