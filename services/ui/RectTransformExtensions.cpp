// Anchor and pivot presets.
#include "services/ui/RectTransformExtensions.h"

namespace kq {
namespace {
// Translates between named placements and the anchor or pivot values of a UI rectangle, in both
// directions. AnchorsOf and PivotOf hold the values, with 0 for left or bottom and 1 for right or
// top. The setters apply those values, and the getters go through the presets and return the one
// whose values match. Matching uses this function, which takes points less than 0.00001 apart as
// equal (the squared distance is compared with 1e-10), so small float differences do not matter.
bool Same(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}
}  // namespace

// Equal min and max pin the element to one point of its parent; where they differ on an axis, the
// element stretches along it. When the result is false, min and max are left untouched.
bool RectTransformExtensions::AnchorsOf(AnchorPresets preset, Vector2& min, Vector2& max) {
    switch (preset) {
        case AnchorPresets::TopLeft:
            min = max = {0, 1};
            return true;
        case AnchorPresets::TopCenter:
            min = max = {0.5f, 1};
            return true;
        case AnchorPresets::TopRight:
            min = max = {1, 1};
            return true;
        case AnchorPresets::MiddleLeft:
            min = max = {0, 0.5f};
            return true;
        case AnchorPresets::MiddleCenter:
            min = max = {0.5f, 0.5f};
            return true;
        case AnchorPresets::MiddleRight:
            min = max = {1, 0.5f};
            return true;
        case AnchorPresets::BottomLeft:
            min = max = {0, 0};
            return true;
        case AnchorPresets::BottonCenter:
            min = max = {0.5f, 0};
            return true;
        case AnchorPresets::BottomRight:
            min = max = {1, 0};
            return true;
        case AnchorPresets::BottomStretch:
            return false;
        // Here x stays at the left edge while y runs from 0 to 1, so the height follows the
        // parent's.
        case AnchorPresets::VertStretchLeft:
            min = {0, 0};
            max = {0, 1};
            return true;
        case AnchorPresets::VertStretchRight:
            min = {1, 0};
            max = {1, 1};
            return true;
        case AnchorPresets::VertStretchCenter:
            min = {0.5f, 0};
            max = {0.5f, 1};
            return true;
        case AnchorPresets::HorStretchTop:
            min = {0, 1};
            max = {1, 1};
            return true;
        case AnchorPresets::HorStretchMiddle:
            min = {0, 0.5f};
            max = {1, 0.5f};
            return true;
        case AnchorPresets::HorStretchBottom:
            min = {0, 0};
            max = {1, 0};
            return true;
        case AnchorPresets::StretchAll:
            min = {0, 0};
            max = {1, 1};
            return true;
    }
    // Reached only with a value outside the enum, such as a cast integer.
    return false;
}

Vector2 RectTransformExtensions::PivotOf(PivotPresets preset) {
    switch (preset) {
        case PivotPresets::TopLeft:
            return {0, 1};
        case PivotPresets::TopCenter:
            return {0.5f, 1};
        case PivotPresets::TopRight:
            return {1, 1};
        case PivotPresets::MiddleLeft:
            return {0, 0.5f};
        case PivotPresets::MiddleCenter:
            return {0.5f, 0.5f};
        case PivotPresets::MiddleRight:
            return {1, 0.5f};
        case PivotPresets::BottomLeft:
            return {0, 0};
        case PivotPresets::BottomCenter:
            return {0.5f, 0};
        case PivotPresets::BottomRight:
            return {1, 0};
    }
    // A value outside the enum gets the centre.
    return {0.5f, 0.5f};
}

void RectTransformExtensions::SetAnchor(RectTransform* rect, AnchorPresets allign, int offsetX,
                                        int offsetY) {
    if (!rect) return;
    // Set before the preset is looked up, so BottomStretch takes the offset too. For example,
    // TopRight with -20 and -10 gives the position (-20, -10) and both anchors (1, 1).
    rect->set_anchoredPosition({float(offsetX), float(offsetY)});
    Vector2 min, max;
    if (!AnchorsOf(allign, min, max)) return;
    rect->set_anchorMin(min);
    rect->set_anchorMax(max);
}

void RectTransformExtensions::SetPivot(RectTransform* rect, PivotPresets preset) {
    if (rect) rect->set_pivot(PivotOf(preset));
}

AnchorPresets RectTransformExtensions::GetAnchor(const RectTransform* rect) {
    // Null gives the same answer as a real TopLeft or no match, so callers that need the
    // difference must test for it themselves.
    if (!rect) return AnchorPresets::TopLeft;
    // The stretch presets are tried horizontal first, then vertical, as the placement is read.
    static const AnchorPresets order[] = {
        AnchorPresets::TopLeft,          AnchorPresets::TopCenter,
        AnchorPresets::TopRight,         AnchorPresets::MiddleLeft,
        AnchorPresets::MiddleCenter,     AnchorPresets::MiddleRight,
        AnchorPresets::BottomLeft,       AnchorPresets::BottonCenter,
        AnchorPresets::BottomRight,      AnchorPresets::HorStretchTop,
        AnchorPresets::HorStretchMiddle, AnchorPresets::HorStretchBottom,
        AnchorPresets::VertStretchLeft,  AnchorPresets::VertStretchCenter,
        AnchorPresets::VertStretchRight, AnchorPresets::StretchAll,
    };
    // A new preset must also be added to the list above to be found here. The listed presets all
    // have different anchors, so at most one matches.
    for (AnchorPresets preset : order) {
        Vector2 min, max;
        // The result can be ignored because BottomStretch, the one preset without anchors, is not
        // in the list.
        AnchorsOf(preset, min, max);
        if (Same(min, rect->anchorMin()) && Same(max, rect->anchorMax())) return preset;
    }
    return AnchorPresets::TopLeft;
}

PivotPresets RectTransformExtensions::GetPivot(const RectTransform* rect) {
    if (!rect) return PivotPresets::TopLeft;
    // Relies on the enum counting up from TopLeft at 0 without gaps and ending with BottomRight. A
    // pivot of (0.5, 0), for instance, matches at 7, BottomCenter.
    for (int i = 0; i <= int(PivotPresets::BottomRight); ++i) {
        if (Same(PivotOf(PivotPresets(i)), rect->pivot())) return PivotPresets(i);
    }
    return PivotPresets::TopLeft;
}

}  // namespace kq
