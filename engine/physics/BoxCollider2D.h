// BoxCollider2D: a rectangle of `size` centred on the offset, in the object's local space.
#pragma once

#include "engine/physics/Collider2D.h"

namespace kq {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 value);

  protected:
    void BuildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace kq
