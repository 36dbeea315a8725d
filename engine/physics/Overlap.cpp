// The overlap test of trigger pairs: plain cases answered at once, near contacts by Box2D.
#include "engine/physics/Overlap.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kq {
namespace {

// A band around touching, wide enough to cover the rounding of either way of computing it at
// coordinates up to `scale`; inside the band Box2D decides.
float Band(float scale) {
    return 1e-4f * (1.0f + scale);
}

float Largest(b2Vec2 v) {
    return std::max(std::fabs(v.x), std::fabs(v.y));
}

Overlap Circles(const b2CircleShape* a, const b2CircleShape* b, const b2Transform& xfA,
                const b2Transform& xfB) {
    b2Vec2 ca = b2Mul(xfA, a->m_p), cb = b2Mul(xfB, b->m_p);
    float reach = a->m_radius + b->m_radius;
    float band = Band(std::max(Largest(ca), Largest(cb)) + reach);
    float dist2 = (cb - ca).LengthSquared();
    if (reach > band && dist2 < (reach - band) * (reach - band)) return Overlap::Yes;
    if (dist2 > (reach + band) * (reach + band)) return Overlap::No;
    return Overlap::Unsure;
}

Overlap CircleAndPolygon(const b2CircleShape* circle, const b2PolygonShape* poly,
                         const b2Transform& xfC, const b2Transform& xfP) {
    // The centre in the polygon's frame. Its greatest distance out of a side's line is a lower
    // bound of its distance to the polygon (below zero: the centre is inside); its distance to
    // that side is an upper bound, and the same where the side is the nearest feature.
    b2Vec2 world = b2Mul(xfC, circle->m_p);
    b2Vec2 c = b2MulT(xfP, world);
    float separation = -FLT_MAX, extent = 0;
    int32 side = 0;
    for (int32 i = 0; i < poly->m_count; ++i) {
        float s = b2Dot(poly->m_normals[i], c - poly->m_vertices[i]);
        if (s > separation) separation = s, side = i;
        extent = std::max(extent, Largest(poly->m_vertices[i]));
    }
    float reach = circle->m_radius + poly->m_radius;
    float band = Band(std::max({Largest(world), Largest(xfP.p) + extent, Largest(c)}) + reach);
    if (separation < -band) return Overlap::Yes;
    if (separation > reach + band) return Overlap::No;
    b2Vec2 v1 = poly->m_vertices[side];
    b2Vec2 e = poly->m_vertices[side + 1 < poly->m_count ? side + 1 : 0] - v1;
    float len2 = e.LengthSquared();
    float t = len2 > 0 ? std::clamp(b2Dot(c - v1, e) / len2, 0.0f, 1.0f) : 0.0f;
    float upper2 = (c - (v1 + t * e)).LengthSquared();
    if (reach > band && upper2 < (reach - band) * (reach - band)) return Overlap::Yes;
    return Overlap::Unsure;
}

// Shapes whose boxes lie apart by more than the band do not overlap.
Overlap Boxes(const b2Shape* a, int32 childA, const b2Shape* b, int32 childB,
              const b2Transform& xfA, const b2Transform& xfB) {
    b2AABB boxA, boxB;
    a->ComputeAABB(&boxA, xfA, childA);
    b->ComputeAABB(&boxB, xfB, childB);
    float band = Band(std::max({Largest(boxA.lowerBound), Largest(boxA.upperBound),
                                Largest(boxB.lowerBound), Largest(boxB.upperBound)}));
    b2Vec2 gap = b2Max(boxB.lowerBound - boxA.upperBound, boxA.lowerBound - boxB.upperBound);
    return gap.x > band || gap.y > band ? Overlap::No : Overlap::Unsure;
}

}  // namespace

Overlap QuickOverlap(const b2Shape* a, int32 childA, const b2Shape* b, int32 childB,
                     const b2Transform& xfA, const b2Transform& xfB) {
    b2Shape::Type ta = a->GetType(), tb = b->GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
        return Circles(static_cast<const b2CircleShape*>(a), static_cast<const b2CircleShape*>(b),
                       xfA, xfB);
    if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon)
        return CircleAndPolygon(static_cast<const b2CircleShape*>(a),
                                static_cast<const b2PolygonShape*>(b), xfA, xfB);
    if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
        return CircleAndPolygon(static_cast<const b2CircleShape*>(b),
                                static_cast<const b2PolygonShape*>(a), xfB, xfA);
    return Boxes(a, childA, b, childB, xfA, xfB);
}

bool ShapesOverlap(const b2Shape* a, int32 childA, const b2Shape* b, int32 childB,
                   const b2Transform& xfA, const b2Transform& xfB) {
    Overlap quick = QuickOverlap(a, childA, b, childB, xfA, xfB);
    if (quick != Overlap::Unsure) return quick == Overlap::Yes;
    return b2TestOverlap(a, childA, b, childB, xfA, xfB);
}

}  // namespace kq
