// The circle collider's shape.
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace kq {

// Keeps a radius and emits one circle in body space: radius -2 under axis scales 1 and 3 gives 6.
void CircleCollider2D::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    out.circles.push_back({toBody.Apply(offset()), std::fabs(radius_) * toBody.MaxScale()});
}

}  // namespace kq
