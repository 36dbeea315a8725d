// Bounds: an axis-aligned box in world space (center and size), as colliders report it.
#pragma once

#include "engine/core/Math.h"

namespace kq {

struct Bounds {
    Vector3 center;
    Vector3 size;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}
    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
};

}  // namespace kq
