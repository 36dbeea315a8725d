// RectTransform placement and its screen conversions.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kq {

// Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
// and converts between screen points and that rectangle. The anchored position is the lasting
// value, and the local position is derived from it through Sync, which also notices when other
// code has moved the transform and takes that move over. Sizes are not stored: rect() works them
// out from the parent chain at each call. Because a parent's resize does not reach its children by
// itself, getters and setters sync first, and the screen conversions sync the whole chain.
RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// Without a RectTransform parent the parent size is zero, so sizeDelta alone is the size. Under a
// parent 400 wide, anchors 0 to 1 with sizeDelta -20 give 380, and a pivot of 0.5 puts the left
// edge at -190. The origin is the pivot.
Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The point anchoredPosition is measured from, in the parent's space: the spot between the two
// anchors at the pivot's fraction. It does not depend on this element's own sizeDelta.
Vector2 RectTransform::AnchorOffset() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Sync() const {
    Vector3 lp = localPosition();
    // A local position other than the last one written means a move from outside. It is read
    // against the old offset, the one in force when it was written: with offset -200, a move from
    // -150 to -120 turns the anchored 50 into 80. This must happen before the offset is renewed,
    // or a parent's resize would be mistaken for part of the move.
    if (lp.x != writtenPos_.x || lp.y != writtenPos_.y) anchored_ = Vector2(lp) - writtenOffset_;
    Vector2 off = AnchorOffset();
    writtenOffset_ = off;
    Vector3 np{anchored_.x + off.x, anchored_.y + off.y, lp.z};
    // Writes only on a real change. The const_cast lets const getters bring the position up to
    // date.
    if (np.x != lp.x || np.y != lp.y) const_cast<RectTransform*>(this)->set_localPosition(np);
    writtenPos_ = Vector2(np);
}

void RectTransform::OnParentChanged() {
    // The world position was kept by SetParent: read the anchored position back against the new
    // parent.
    Vector3 lp = localPosition();
    if (lp.x == writtenPos_.x && lp.y == writtenPos_.y) {
        Sync();  // not moved (SetParent without keeping the world position): keep the anchored
                 // position
        return;
    }
    // Sync would not do here, as it subtracts the offset that belonged to the former parent.
    Vector2 off = AnchorOffset();
    anchored_ = Vector2(lp) - off;
    writtenOffset_ = off;
    writtenPos_ = Vector2(lp);
}

void RectTransform::ForceUpdateRectTransforms() {
    Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return {anchored_.x, anchored_.y, localPosition().z};
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    // Settles any outside move first. Otherwise the second Sync would still see it and overwrite
    // the new value with it.
    Sync();
    anchored_ = v;
    Sync();
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    set_anchoredPosition(Vector2(v));
    Vector3 lp = localPosition();
    set_localPosition({lp.x, lp.y, v.z});
}

// This and the next three setters keep the anchored position and change what it is measured
// against, so new anchors or a new pivot can move the element. The first Sync reads a pending
// outside move under the old values, the second applies the new ones.
void RectTransform::set_anchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    Sync();
}
void RectTransform::set_anchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Sync();
}
void RectTransform::set_pivot(Vector2 v) {
    Sync();
    pivot_ = v;
    Sync();
}
void RectTransform::set_sizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    Sync();
}

// Distance of the lower left corner from the lower left anchor. With anchored position 30,
// sizeDelta 100 and pivot 0.5 it is -20, and offsetMax is 80.
Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves one corner and holds the opposite one. Raising offsetMin from -20 to -10 in that example
// makes sizeDelta 90 and the anchored position 35, so offsetMax stays 35 + 45 = 80.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Sync();
    sizeDelta_ -= offset;
    anchored_ += Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Sync();
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Sync();
    sizeDelta_ += offset;
    anchored_ += Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
    Sync();
}

// Order: lower left, upper left, upper right, lower right, with y pointing up.
void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // Bring the chain up to date so corners read right after a parent changed size.
    std::vector<const RectTransform*> chain;
    // Each ancestor's position enters the matrix below, so all of them are synced before it is
    // read.
    for (const RectTransform* t = this; t; t = t->parentRect()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
    GetLocalCorners(out);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 sd = sizeDelta_;
    // The anchors already supply part of the size, and sizeDelta makes up the rest: for 200 under
    // a parent of 400 with anchors half the parent apart, it becomes 0.
    float ps = i == 0 ? parentSize.x : parentSize.y;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (i == 0 ? sd.x : sd.y) = size - ps * span;
    set_sizeDelta(sd);
}

// Collapses both anchors of one axis onto the given edge, so the size no longer follows the
// parent; the other axis is untouched. With inset 10, size 100 and pivot 0.5 the anchored value is
// 60 from the left edge and -60 from the right.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Sync();
    if (axis == 0) {
        anchorMin_.x = anchorMax_.x = anchorValue;
        sizeDelta_.x = size;
        anchored_.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchorValue;
        sizeDelta_.y = size;
        anchored_.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Sync();
}

// ---- screen conversions ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector3& world) {
    if (!rect) return false;
    Canvas* canvas = Canvas::RootOf(rect->gameObject());
    // Without a canvas, screen and world coordinates are taken as the same.
    world = canvas ? canvas->ScreenToWorld(screen) : Vector3(screen);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);  // brings positions up to date
    // The screen point is a ray along the view axis; where it meets the rect's plane is the point.
    // Dropping depth instead would stretch a rect turned about an axis in the screen's plane (a
    // card turned on its vertical axis looks narrower, so it must take fewer points, not more).
    Vector3 near = rect->InverseTransformPoint(world);
    Vector3 along = rect->InverseTransformPoint(world + Vector3(0, 0, 1)) - near;
    if (std::fabs(along.z) < 1e-6f) return false;  // seen edge on: the plane has no area on screen
    // Solves for the step that brings the local z to 0: with near.z 6 and along.z 0.5, t is -12.
    float t = -near.z / along.z;
    local = Vector2(near + along * t);
    return true;
}

// Tests in the rect's own space, so rotation and scale are respected. Points on the border count
// as inside.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    Rect r = rect->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, Vector3 world) {
    Canvas* canvas = rect ? Canvas::RootOf(rect->gameObject()) : nullptr;
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    // Inverted start values let the first corner replace all four. The result is the upright box
    // around the corners, so a rotated rect gets a box larger than itself.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vector2 s = WorldToScreenPoint(rect, p);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace kq
