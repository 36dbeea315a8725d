// Layout: layout elements and groups (horizontal, vertical, grid), the content size fitter, and the
// pass that applies them (every frame before drawing, or now with LayoutRebuilder).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace kq {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Overrides the sizes that layout groups read from an element (-1: not set).
class LayoutElement : public Behaviour {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;
};

class LayoutGroup : public Behaviour {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes this group asks for along an axis (0: horizontal, 1: vertical).
    virtual float LayoutMin(int axis) const = 0;
    virtual float LayoutPreferred(int axis) const = 0;
    virtual float LayoutFlexible(int axis) const = 0;
    // Places and sizes the children along an axis.
    virtual void SetLayout(int axis) = 0;

    // Active children taking part in layout.
    std::vector<RectTransform*> rectChildren() const;
    RectTransform* rectTransform() const;

  protected:
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    float LayoutMin(int axis) const override;
    float LayoutPreferred(int axis) const override;
    float LayoutFlexible(int axis) const override;
    void SetLayout(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    Totals CalcAlongAxis(int axis) const;
    void ChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min,
                    float& pref, float& flex) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float LayoutMin(int axis) const override;
    float LayoutPreferred(int axis) const override;
    float LayoutFlexible(int) const override { return -1; }
    void SetLayout(int axis) override;

  private:
    void Counts(int& columns, int& rows) const;
};

class ContentSizeFitter : public Behaviour {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit(int axis);
};

struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
    static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }
};

struct LayoutRebuilder {
    // Runs fitters and groups in the subtree of `root` now (horizontal first, then vertical),
    // settled in one call: nested fitters are sized deepest first before groups place them.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Layout runs every frame; kept for code that asks for a later rebuild.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Brings every RectTransform of the subtree up to date with its parent, top-down.
    static void SyncTree(RectTransform* root);
};

}  // namespace kq
