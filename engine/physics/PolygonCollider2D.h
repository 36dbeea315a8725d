// PolygonCollider2D: one or more closed paths of points (convex or not) in the object's local
// space.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace kq {

class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D();
    const std::vector<Vector2>& points() const { return paths_.front(); }
    void set_points(std::vector<Vector2> points);
    int pathCount() const { return int(paths_.size()); }
    void set_pathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const { return paths_.at(size_t(index)); }
    void SetPath(int index, std::vector<Vector2> points);

  protected:
    void BuildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace kq
