// Draws a LineRenderer whose points are in camera world units inside the screen's UI canvas, in
// the canvas's drawing order: the traced segments sit over the board's cells and under the
// panels above them (a world renderer would be drawn under the whole canvas).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace kq {

class LineRenderer;

class CanvasLine : public Graphic {
  public:
    CanvasLine() { raycastTarget = false; }
    void DrawGraphic(DrawContext& dc, float alpha) override;
    bool Raycast(Vector2) const override { return false; }
};

// A segment object under `parent`: a two-point line renderer (kept out of the world pass) and
// its canvas drawing. Returns the renderer.
LineRenderer* CreateCanvasLine(const std::string& name, Transform* parent);

// Draws a segment out: its end point moves to `to` (world units) in `seconds` of real time,
// linearly, then `done` runs. The tween lives with the renderer.
class Tween;
Tween* DrawSegmentTo(LineRenderer* line, Vector3 to, float seconds, std::function<void()> done);

// Camera world point of a UI object's position on the screen canvas, and back.
Vector3 UiToWorld(Vector3 uiPosition);
Vector3 WorldToUi(Vector3 world);

}  // namespace kq
