// RectTransform: a rectangle placed in its parent's rectangle by anchors, pivot, anchored position
// and size delta (the UI's transform).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace kq {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void set_anchorMin(Vector2 v);
    void set_anchorMax(Vector2 v);
    // Changing the pivot keeps the anchored position, so the rectangle moves (as in the editor
    // without the pivot tool).
    void set_pivot(Vector2 v);
    void set_sizeDelta(Vector2 v);
    void set_anchoredPosition(Vector2 v);
    void set_anchoredPosition3D(Vector3 v);

    // Edges relative to the anchors: offsetMin is the lower-left corner's, offsetMax the
    // upper-right's.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places the rectangle `inset` from it with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the local position up to date with the parent's rectangle now (the layout pass does
    // this for every element each frame).
    void ForceUpdateRectTransforms();
    RectTransform* parentRect() const;

    void OnParentChanged() override;

  private:
    Vector2 AnchorOffset() const;
    void Sync() const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f},
        sizeDelta_{100, 100};
    // The anchored position is kept; the local position follows from it and the parent's rectangle.
    // A local position written from outside (a move by world position) is read back into it.
    mutable Vector2 anchored_;
    mutable Vector2 writtenPos_;
    mutable Vector2 writtenOffset_;
};

// Conversions between screen points and rectangles (screen: pixels from the bottom-left).
class Canvas;
struct RectTransformUtility {
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    // Where a world point of the element's canvas is on the screen.
    static Vector2 WorldToScreenPoint(const RectTransform* rect, Vector3 world);
    // The element's screen rectangle (bounding box of its corners).
    static Rect ScreenRect(const RectTransform* rect);
};

}  // namespace kq
