// The edge collider's segments.
#include "engine/physics/EdgeCollider2D.h"

namespace kq {

// Turns a row of points into separate body-space segments, one fewer than the points; under two
// points give none. New points rebuild a live collider.
void EdgeCollider2D::set_points(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    for (size_t i = 1; i < points_.size(); ++i)
        out.edges.emplace_back(toBody.Apply(points_[i - 1] + offset()),
                               toBody.Apply(points_[i] + offset()));
}

}  // namespace kq
