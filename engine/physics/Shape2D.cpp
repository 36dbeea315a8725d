// Plane geometry for the collider shapes.
#include "engine/physics/Shape2D.h"

#include <cmath>

namespace kq {

// Supplies the plane maths for collider shapes: composing, inverting and comparing affine maps,
// and cleaning, testing and splitting point loops. Loops are closed implicitly, the last point
// joining the first. Cross gives the turn direction on which IsConvex, InTriangle and Triangulate
// rest, and SignedArea2 tells the winding, which Triangulate makes counter-clockwise before it
// cuts ears.
Affine2 Affine2::Rigid(Vector2 position, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, position.x, position.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Holds only for a rotation and a move: with a scale of 2 the transpose would scale by 2 again,
// not by one half.
Affine2 Affine2::RigidInverse() const {
    // The transpose of the rotation, applied to the negated move.
    return {a, c, b, d, -(a * tx + b * ty), -(c * tx + d * ty)};
}

float Affine2::MaxScale() const {
    return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

// The tolerance grows with the value: with eps 0.001, a 0 may differ by 0.001 and a 999 by 1.
bool Affine2::Near(const Affine2& o, float eps) const {
    auto close = [eps](float x, float y) {
        return std::fabs(x - y) <= eps * (1.0f + std::fabs(x));
    };
    return close(a, o.a) && close(b, o.b) && close(c, o.c) && close(d, o.d) && close(tx, o.tx) &&
           close(ty, o.ty);
}

float SignedArea2(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        s += u.x * v.y - v.x * u.y;
    }
    return s;
}

static float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool IsConvex(const std::vector<Vector2>& p) {
    size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float z = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // Flat corners have no say; if all are flat, sign stays 0 and the result is false.
        if (std::fabs(z) < 1e-9f) continue;
        int s = z > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return sign != 0;
}

// Compares with the last point kept: with eps 0.1, x values 0, 0.06, 0.12 keep 0 and 0.12. The end
// is then checked against the start.
std::vector<Vector2> WeldPoints(const std::vector<Vector2>& points, float eps) {
    std::vector<Vector2> out;
    for (const Vector2& p : points)
        if (out.empty() || (p - out.back()).sqrMagnitude() > eps * eps) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= eps * eps) out.pop_back();
    return out;
}

// Border points count as inside, for either winding, so a point touching a candidate ear blocks
// the cut.
static bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    if (p.size() < 3) return out;
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0, n = idx.size(); i < n; ++i) {
            Vector2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
            if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                size_t k = idx[j];
                if (k == idx[(i + n - 1) % n] || k == idx[i] || k == idx[(i + 1) % n]) continue;
                if (InTriangle(p[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut so far
    }
    // A loop of n points takes n - 3 cuts plus this last triangle, so 5 points give 3 triangles.
    if (idx.size() == 3) {
        std::vector<Vector2> last = {p[idx[0]], p[idx[1]], p[idx[2]]};
        if (SignedArea2(last) > 1e-9f) out.push_back(last);
    }
    return out;
}

}  // namespace kq
