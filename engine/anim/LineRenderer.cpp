// Line geometry: segment quads, joins and caps.
#include "engine/anim/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace kq {
namespace {

using Vertex = DrawContext::Vertex;

// Turns a polyline into a flat list of coloured triangles in the XY plane: a quad per segment, a
// fan filling the wedge at joints between segments, and optional half discs at the ends. Fan draws
// bevels, round corners and caps alike, from an arc in radians. BuildTriangles works on a copy of
// the points, so the stored positions stay as set, and Draw rebuilds the triangles on each call.
void Fan(std::vector<Vertex>& out, Vector3 center, float radius, float from, float to, int segments,
         Color c) {
    segments = std::max(segments, 1);
    for (int i = 0; i < segments; ++i) {
        float a = from + (to - from) * float(i) / float(segments);
        float b = from + (to - from) * float(i + 1) / float(segments);
        out.push_back({center, c, {}});
        out.push_back({center + Vector3(std::cos(a), std::sin(a), 0) * radius, c, {}});
        out.push_back({center + Vector3(std::cos(b), std::sin(b), 0) * radius, c, {}});
    }
}

}  // namespace

// An index out of range is ignored rather than growing the line, so set the position count first.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && size_t(index) < positions_.size()) positions_[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && size_t(index) < positions_.size() ? positions_[size_t(index)] : Vector3();
}

std::vector<DrawContext::Vertex> LineRenderer::BuildTriangles() const {
    std::vector<Vertex> out;
    if (positions_.empty()) return out;
    std::vector<Vector3> pts = positions_;
    if (!useWorldSpace && gameObject()) {
        Matrix4x4 m = transform()->localToWorldMatrix();
        for (Vector3& p : pts) p = m.MultiplyPoint(p);
    }
    // Closing the line repeats its first point, so a loop has at least four points from here on;
    // the cap test below relies on that. Two points stay an open line.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    // Width and colour run from start to end along the length.
    std::vector<float> along(pts.size(), 0.0f);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
    float total = along.back();
    // Points at distances 0, 1 and 4 get 0, 0.25 and 1. A line without length uses the start width
    // and colour throughout.
    auto at = [&](size_t i) { return total > 0 ? along[i] / total : 0.0f; };
    auto width = [&](float t) { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; };
    auto color = [&](float t) { return Color::Lerp(startColor, endColor, t) * materialColor; };

    auto dirOf = [&](size_t i) {  // direction of segment i -> i+1
        Vector2 d = Vector2(pts[i + 1]) - Vector2(pts[i]);
        // Coinciding points have no direction, and normalizing would divide by almost zero.
        return d.magnitude() > 1e-6f ? d.normalized() : Vector2(1, 0);
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 d = dirOf(i);
        // The direction turned a quarter to the left; both edges lie half a width away along it.
        Vector3 n{-d.y, d.x, 0};
        float t0 = at(i), t1 = at(i + 1);
        float h0 = width(t0) * 0.5f, h1 = width(t1) * 0.5f;
        Color c0 = color(t0), c1 = color(t1);
        Vertex a{pts[i] + n * h0, c0, {}}, b{pts[i] - n * h0, c0, {}};
        Vertex c{pts[i + 1] + n * h1, c1, {}}, e{pts[i + 1] - n * h1, c1, {}};
        out.insert(out.end(), {a, b, c, c, b, e});
        // The join with the next segment: a round fan or a bevel over the outer side.
        if (i + 2 < pts.size()) {
            Vector2 d2 = dirOf(i + 1);
            // Angles of this segment's left normal and the next one's, the latter being (-d2.y,
            // d2.x).
            float a1 = std::atan2(n.y, n.x), a2 = std::atan2(d2.x, -d2.y);
            float turn = d.x * d2.y - d.y * d2.x;
            if (turn > 0) {  // turning left: the outer side is the right (-n)
                a1 += Mathf::PI;
                a2 += Mathf::PI;
            }
            // Folds the sweep into half a turn either way so the fan takes the short side: from
            // 170 to -170 degrees it becomes 20, not -340.
            float delta = std::remainder(a2 - a1, 2 * Mathf::PI);
            if (numCornerVertices > 0)
                Fan(out, pts[i + 1], h1, a1, a1 + delta, numCornerVertices, c1);
            else
                Fan(out, pts[i + 1], h1, a1, a1 + delta, 1, c1);
        }
    }
    if (numCapVertices > 0 && !(loop && pts.size() > 3)) {
        Vector2 d0 = pts.size() > 1 ? dirOf(0) : Vector2(1, 0);
        // Half a turn from the left normal passes behind the start. For a line going right, this
        // cap runs from 90 to 270 degrees and the end cap from -90 to 90.
        float start = std::atan2(d0.x, -d0.y);  // the normal on the left
        Fan(out, pts.front(), width(0) * 0.5f, start, start + Mathf::PI, numCapVertices, color(0));
        Vector2 d1 = pts.size() > 1 ? dirOf(pts.size() - 2) : Vector2(1, 0);
        float end = std::atan2(-d1.x, d1.y);  // the normal on the right
        Fan(out, pts.back(), width(1) * 0.5f, end, end + Mathf::PI, numCapVertices, color(1));
    }
    return out;
}

void LineRenderer::Draw(DrawContext& context) {
    std::vector<Vertex> triangles = BuildTriangles();
    if (!triangles.empty()) context.DrawTriangles(triangles);
}

}  // namespace kq
