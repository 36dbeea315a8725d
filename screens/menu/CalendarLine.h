// Draws a line renderer whose points lie in its own object's local space inside a UI canvas, in
// the canvas's drawing order, so that a line can join cells of a grid laid out on the canvas.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace kq {

class LineRenderer;

class CalendarLine : public Graphic {
  public:
    CalendarLine() { raycastTarget = false; }
    void DrawGraphic(DrawContext& dc, float alpha) override;
    bool Raycast(Vector2) const override { return false; }
};

// A line object under `parent` scaled by `unit` reference pixels per line unit: a two-point line
// renderer in local space (kept out of the world pass) and its canvas drawing.
LineRenderer* CreateCalendarLine(const std::string& name, Transform* parent, float unit);

}  // namespace kq
