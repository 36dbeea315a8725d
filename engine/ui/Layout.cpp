// Layout groups, fitters and the layout pass, following the familiar engine's arithmetic.
#include "engine/ui/Layout.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace kq {
namespace {
// Sizes and places UI rectangles one axis at a time, where axis 0 is horizontal and 1 is vertical.
// Sizes flow up: LayoutUtility asks the components of an object for their minimum, preferred and
// flexible size, and a group answers by adding up its own children. Positions flow down: a group's
// SetLayout splits its rectangle among the children, which then lay out their own. LayoutRebuilder
// ties the two together, fitting the deepest objects first, then placing from the root, and
// finishing the horizontal axis before it starts the vertical one. Nothing is cached here, so
// sizes are computed anew at each request.
bool Enabled(const Behaviour* b) {
    return b && b->enabled();
}

// The property of the first, highest-priority source that sets it (as the engine's layout does).
float Property(const RectTransform* rect, int axis, int which, float fallback) {
    // A missing rect yields the fallback, so callers may pass null.
    if (!rect) return fallback;
    GameObject* go = rect->gameObject();
    float value = fallback;
    // Starting at the lowest int lets a LayoutElement with a negative priority still replace the
    // fallback when it is the only source.
    int bestPriority = std::numeric_limits<int>::min();
    auto consider = [&](float v, int priority) {
        // Negative means "not set", so a source can stay silent on one size and still supply
        // another. Zero is a real value and does count.
        if (v < 0) return;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > value) {
            value = v;
        }
    };
    for (auto& c : go->components()) {
        if (!c->IsAlive()) continue;
        if (auto* le = dynamic_cast<LayoutElement*>(c.get())) {
            if (!Enabled(le)) continue;
            float v = which == 0   ? (axis == 0 ? le->minWidth : le->minHeight)
                      : which == 1 ? (axis == 0 ? le->preferredWidth : le->preferredHeight)
                                   : (axis == 0 ? le->flexibleWidth : le->flexibleHeight);
            consider(v, le->layoutPriority);
        } else if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) {
            if (!Enabled(g)) continue;
            float v = which == 0   ? g->LayoutMin(axis)
                      : which == 1 ? g->LayoutPreferred(axis)
                                   : g->LayoutFlexible(axis);
            // Groups and graphics have no priority of their own and compete at 0, below a
            // LayoutElement's default of 1.
            consider(v, 0);
        } else if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
            if (!Enabled(gr)) continue;
            // A graphic reports its content size as preferred only. Its minimum is 0, so a group
            // may shrink it, and its flexible size is left unset.
            float v = which == 0   ? 0
                      : which == 1 ? (axis == 0 ? gr->preferredWidth() : gr->preferredHeight())
                                   : -1;
            consider(v, 0);
        }
    }
    return value;
}

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Runs top-down: by the time a child's group runs, the parent has already given that child its
// size on this axis. An inactive object ends the descent for its whole subtree.
void Apply(RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy()) return;
    // The fitter goes before the group because the group divides the size the fitter has just set.
    if (auto* fitter = go->GetComponent<ContentSizeFitter>(); Enabled(fitter)) fitter->Fit(axis);
    if (auto* group = go->GetComponent<LayoutGroup>(); Enabled(group)) group->SetLayout(axis);
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) Apply(c, axis);
}

// Fitters deepest first, so that a group placing children it does not size reads sizes already
// fitted; otherwise each level of nested fitters would settle one pass (one frame) later.
void FitBottomUp(RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy()) return;
    // Children come before the object itself, since its own fit may add up their sizes.
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) FitBottomUp(c, axis);
    if (auto* fitter = go->GetComponent<ContentSizeFitter>(); Enabled(fitter)) fitter->Fit(axis);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect, axis, 0, 0);
}
// The preferred size never falls below the minimum: a minimum of 80 with a preferred 50 returns
// 80. The group code relies on this when it interpolates from minimum to preferred.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return std::max(Property(rect, axis, 0, 0), Property(rect, axis, 1, 0));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, axis, 2, 0);
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Inactive or dead children take no space, and the others close up as if they were not
        // there.
        if (!rt || !rt->gameObject()->activeInHierarchy() || !rt->gameObject()->IsAlive()) continue;
        auto* le = rt->gameObject()->GetComponent<LayoutElement>();
        // ignoreLayout counts only while its LayoutElement is enabled. Disabling the element
        // brings the child back into the layout.
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Reads the anchor as a cell in a 3 by 3 table, row by row, and returns 0, 0.5 or 1. A value of 5
// gives 5 % 3 = 2, so 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically. This depends on the
// numeric order of TextAnchor.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Returns the distance from the left or top edge to the content. With 200 available, content of
// 120 and padding of 10 on each side, the surplus is 60, so centred content starts at 10 + 30 =
// 40. The surplus may be negative, in which case centred content overflows on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = Get(rectTransform()->rect().size(), axis);
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Keeps the child's current size. It is read from rect(), not sizeDelta, because the placement
// collapses the anchors to one edge and a stretched child would otherwise lose its stretched part.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, Get(child->rect().size(), axis));
}

// The position counts from the left or the top edge, so a larger vertical value lies further down.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// ---- horizontal / vertical ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control,
                                                 bool expand, float& min, float& pref,
                                                 float& flex) const {
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child the group does not control has one fixed size, its sizeDelta, for both minimum
        // and preferred, so it neither shrinks nor grows.
        min = pref = Get(child->sizeDelta(), axis);
        flex = 0;
    }
    // Force expand gives each child at least one share of the spare space, while a larger flexible
    // size of its own is kept.
    if (expand) flex = std::max(flex, 1.0f);
}

// Adds the children up along the group's direction and takes the largest across it. Three children
// of 50 with spacing 10 and total padding 20 need 20 + 3 * 60 - 10 = 190 along the direction, but
// only 70 across it.
HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(
    int axis) const {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when the axis runs across the group's direction: the width of a vertical group or the
    // height of a horizontal one.
    bool alongOtherAxis = vertical_ ^ (axis == 1);
    Totals t{combinedPadding, combinedPadding, 0};
    auto children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float min, pref, flex;
        ChildSizes(children[i], axis, control, expand, min, pref, flex);
        float scale =
            (axis == 0 ? childScaleWidth : childScaleHeight)
                ? std::fabs(axis == 0 ? children[i]->localScale().x : children[i]->localScale().y)
                : 1.0f;
        min *= scale, pref *= scale, flex *= scale;
        if (alongOtherAxis) {
            t.min = std::max(min + combinedPadding, t.min);
            t.preferred = std::max(pref + combinedPadding, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += min + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // The loop added a gap after each child, and the last one has none. Without children nothing
    // was added, so nothing may be taken off.
    if (!alongOtherAxis && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::LayoutMin(int axis) const {
    return CalcAlongAxis(axis).min;
}
float HorizontalOrVerticalLayoutGroup::LayoutPreferred(int axis) const {
    return CalcAlongAxis(axis).preferred;
}
float HorizontalOrVerticalLayoutGroup::LayoutFlexible(int axis) const {
    return CalcAlongAxis(axis).flexible;
}

// Must agree with CalcAlongAxis on sizes, scale and spacing, because the totals from there decide
// how this method shares out the space.
void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = Get(rt->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = vertical_ ^ (axis == 1);
    auto children = rectChildren();
    // Reversal changes only the order of placement; the sums and maxima of the totals stay the
    // same.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) {
        return useScale ? std::fabs(axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f;
    };
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, pref, flex;
            ChildSizes(child, axis, control, expand, min, pref, flex);
            float s = scaleOf(child);
            // Across the direction each child is sized on its own. With 180 inside the padding, a
            // minimum of 40 and a preferred 100, a child without flexible size gets 100 and a
            // flexible one gets the full 180.
            float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required * s);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside the cell it would
                // have filled.
                float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell * s);
            }
        }
        return;
    }
    Totals t = CalcAlongAxis(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - t.preferred;
    // Spare space goes to one use only. If no child is flexible, the whole row shifts by the
    // alignment; otherwise the flexible children absorb it all. With size 300, preferred 240 and a
    // flexible total of 3, each share is worth 20.
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = GetStartOffset(
                axis, t.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexibleMultiplier = surplus / t.flexible;
    }
    // Between minimum and preferred, all children grow by the same fraction. A size of 150 between
    // 100 and 200 gives 0.5, so a child with minimum 30 and preferred 50 gets 40. Equal totals
    // would divide by zero, and there minimum and preferred agree anyway.
    float minMaxLerp =
        t.min != t.preferred ? Mathf::Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(child, axis, control, expand, min, pref, flex);
        float s = scaleOf(child);
        float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // The step uses the scaled size, as the totals do, although the size set on the child is
        // unscaled.
        pos += childSize * s + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::Counts(int& columns, int& rows) const {
    int n = int(rectChildren().size());
    Vector2 size = rectTransform()->rect().size();
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = n > 0 ? (n + columns - 1) / columns : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = n > 0 ? (n + rows - 1) / rows : 1;
    } else {
        // One spacing is added to the width because the last cell has no gap after it: 320 holds
        // three cells of 100 with spacing 10, as 330 / 110 = 3. The extra 0.001 keeps rounding
        // error from losing a column that fits exactly. At least one column remains, however
        // narrow the rectangle.
        columns =
            cellSize.x + spacing.x <= 0
                ? std::numeric_limits<int>::max()
                : std::max(1, int(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                             (cellSize.x + spacing.x))));
        rows = cellSize.y + spacing.y <= 0
                   ? std::numeric_limits<int>::max()
                   : std::max(1, int(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                (cellSize.y + spacing.y))));
    }
}

float GridLayoutGroup::LayoutMin(int axis) const {
    int n = int(rectChildren().size());
    if (axis == 0) {
        int cols = constraint == Constraint::FixedColumnCount ? constraintCount
                   : constraint == Constraint::FixedRowCount
                       ? (n + constraintCount - 1) / std::max(1, constraintCount)
                       : 1;
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    // The minimum height equals the preferred one: the cells have a fixed size and the row count
    // is settled, so there is nothing to shrink.
    return LayoutPreferred(1);
}

float GridLayoutGroup::LayoutPreferred(int axis) const {
    int n = int(rectChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        // Without a constraint the preferred width aims at a square: 10 children give ceil(3.16) =
        // 4 columns.
        int cols = constraint == Constraint::FixedColumnCount ? count
                   : constraint == Constraint::FixedRowCount  ? (n + count - 1) / count
                                                             : int(std::ceil(std::sqrt(double(n))));
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount)
        rows = (n + count - 1) / count;
    else if (constraint == Constraint::FixedRowCount)
        rows = count;
    else {
        // The row count depends on the current width, so the width must be final before the height
        // is asked for. At width 320 with cells of 100 and spacing 10, ten children make 4 rows
        // and need 430 plus padding.
        float width = rectTransform()->rect().width;
        int cellCountX =
            std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
        rows = (n + cellCountX - 1) / cellCountX;
    }
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = rectChildren();
    int n = int(children.size());
    // Leaving early keeps the clamps below from getting an upper limit of 0 under their lower
    // limit of 1.
    if (n == 0) return;
    int cellCountX, cellCountY;
    Counts(cellCountX, cellCountY);
    // Splits the corner into two flags, right and lower, which depends on the enum's numbers:
    // LowerRight is 3, giving 1 and 1.
    int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The actual counts cover the cells in use, not those that would fit, so alignment centres
        // or shifts the occupied block. Two children in a grid five cells wide count as two
        // columns.
        actualX = Mathf::Clamp(cellCountX, 1, n);
        actualY = Mathf::Clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, n);
        actualX = Mathf::Clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal)
            px = i % cellsPerMainAxis, py = i / cellsPerMainAxis;
        else
            px = i / cellsPerMainAxis, py = i % cellsPerMainAxis;
        // Starting from the right or the bottom mirrors the index within the used block: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        else
            SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

// ---- fitter and pass ----

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void LayoutRebuilder::SyncTree(RectTransform* root) {
    if (!root) return;
    // Writes the position again from the anchors, which a change in the parent's size leaves out
    // of date.
    root->ForceUpdateRectTransforms();
    for (Transform* child : root->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) SyncTree(c);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    SyncTree(root);
    FitBottomUp(root, 0);
    Apply(root, 0);
    // The vertical half starts only after widths are settled, since a grid's row count is derived
    // from its width.
    FitBottomUp(root, 1);
    Apply(root, 1);
    // Objects may have been resized after their children were placed, so positions are refreshed
    // once more before the caller reads them.
    SyncTree(root);
}

}  // namespace kq
