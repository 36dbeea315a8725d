// Anchor and pivot presets of UI rectangles, as named placements that can be set and read back.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace kq {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

struct RectTransformExtensions {
    // Anchored position := (offsetX, offsetY), then the preset's anchors (BottomStretch keeps
    // the anchors it has).
    static void SetAnchor(RectTransform* rect, AnchorPresets allign, int offsetX = 0,
                          int offsetY = 0);
    static void SetPivot(RectTransform* rect, PivotPresets preset);
    // The first preset whose anchors are the element's; TopLeft when none is.
    static AnchorPresets GetAnchor(const RectTransform* rect);
    static PivotPresets GetPivot(const RectTransform* rect);

    // The anchors of a preset (false for BottomStretch, which has none of its own).
    static bool AnchorsOf(AnchorPresets preset, Vector2& min, Vector2& max);
    static Vector2 PivotOf(PivotPresets preset);
};

}  // namespace kq
