// The polygon collider's shapes.
#include "engine/physics/PolygonCollider2D.h"

namespace kq {

// The familiar default: a pentagon of radius 0.5.
PolygonCollider2D::PolygonCollider2D()
    : paths_{{{0.0f, 0.5f},
              {-0.4755f, 0.1545f},
              {-0.2939f, -0.4045f},
              {0.2939f, -0.4045f},
              {0.4755f, 0.1545f}}} {}

void PolygonCollider2D::set_points(std::vector<Vector2> points) {
    SetPath(0, std::move(points));
}

// At least one path is kept, because points() reads the front one: a count of 0 or -3 leaves 1.
void PolygonCollider2D::set_pathCount(int count) {
    paths_.resize(size_t(std::max(count, 1)));
    ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting index 3 while 1 path exists adds empty paths 1 and 2 in between.
    if (size_t(index) >= paths_.size()) paths_.resize(size_t(index) + 1);
    paths_[size_t(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    for (const auto& path : paths_) {
        std::vector<Vector2> body;
        body.reserve(path.size());
        // The offset is added before the map, so it is in the object's local space and turns and
        // scales with it.
        for (Vector2 p : path) body.push_back(toBody.Apply(p + offset()));
        out.AddPolygon(body);
    }
}

}  // namespace kq
