// The box collider's shape.
#include "engine/physics/BoxCollider2D.h"

namespace kq {

// Keeps a box size and gives its four corners, mapped into body space, as one polygon; a new size
// rebuilds a live collider's shapes.
void BoxCollider2D::set_size(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    Vector2 h = size_ * 0.5f, o = offset();
    out.AddPolygon({toBody.Apply(o + Vector2(-h.x, -h.y)), toBody.Apply(o + Vector2(h.x, -h.y)),
                    toBody.Apply(o + Vector2(h.x, h.y)), toBody.Apply(o + Vector2(-h.x, h.y))});
}

}  // namespace kq
