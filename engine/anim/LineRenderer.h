// LineRenderer: a thick polyline through its points (local or world space) with a width and colour
// from start to end, a material tint, round caps and corners, drawn as a world renderer.
#pragma once

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace kq {

class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    Color materialColor = Color::white();  // the tint of the line's material
    int numCapVertices = 0;                // round ends from this many vertices (0: square ends)
    int numCornerVertices = 0;             // round corners (0: bevelled)
    bool loop = false;

    int positionCount() const { return int(positions_.size()); }
    void set_positionCount(int count) { positions_.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }
    void set_startColor(Color c) { startColor = c; }
    void set_endColor(Color c) { endColor = c; }
    void set_colors(Color c) { startColor = endColor = c; }
    void set_widths(float w) { startWidth = endWidth = w; }

    // The line as world-space triangles (three vertices each), as Draw hands them over.
    std::vector<DrawContext::Vertex> BuildTriangles() const;
    void Draw(DrawContext& context) override;

  private:
    std::vector<Vector3> positions_;
};

}  // namespace kq
