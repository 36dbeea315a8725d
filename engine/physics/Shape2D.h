// Plane geometry the colliders build their shapes with: 2D affine maps and polygon splitting.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kq {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty (column-major, like the 2D part of a Matrix4x4).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromMatrix(const Matrix4x4& m) {
        return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
    }
    // A rotation by `radians` then a move to `position`.
    static Affine2 Rigid(Vector2 position, float radians);
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    Affine2 RigidInverse() const;               // inverse when this is a rotation and a move
    float det() const { return a * d - b * c; }
    // The larger of the two axis scales: how a circle's radius grows.
    float MaxScale() const;
    bool Near(const Affine2& o, float eps) const;
};

// Twice the signed area; positive for counter-clockwise points.
float SignedArea2(const std::vector<Vector2>& points);
bool IsConvex(const std::vector<Vector2>& points);
// Splits a simple polygon (either winding) into triangles by ear clipping; empty when degenerate.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> points);
// Drops points that repeat their neighbour within `eps`.
std::vector<Vector2> WeldPoints(const std::vector<Vector2>& points, float eps);

}  // namespace kq
