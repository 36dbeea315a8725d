// Scrolling maths: bounds, rubber-band offsets, inertia and normalised positions.
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kq {
namespace {
// Moves a content rectangle under a view rectangle and keeps two scrollbars in step with it.
// Pointer and wheel handlers turn input into a new anchored position, while LateUpdate springs or
// glides the content when no drag is on and then reports changes. UpdateBounds measures both
// rectangles in view space, and the clamping, normalised positions and scrollbar sizes are worked
// out from it. Velocity is measured during a drag and used up after it. The Scrollbar half keeps a
// value from 0 to 1, shows it through the handle's anchors and sends it back through its event.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows with the pull but stays below viewSize: with a view of 200, a pull of 100
    // gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

// One step of a critically damped spring. The velocity is written back so that the next frame
// carries on from it. dt must be above zero because the overshoot branch divides by it; LateUpdate
// checks that first.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x by a polynomial: it is 1 at x = 0 and falls towards 0 as x grows.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that would pass the target ends on it at rest, so the content doesn't swing over the
    // edge and back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Without content or a view the bounds equal the view, so nothing counts as hidden and no offset
// results.
void ScrollRect::UpdateBounds(Rect& view, Rect& bounds) const {
    RectTransform* vr = viewRect();
    RectTransform* c = content.get();
    view = vr ? vr->rect() : Rect{};
    if (!c || !vr) {
        bounds = view;
        return;
    }
    // Going through world space takes in the content's own scale and rotation; the result is the
    // axis-aligned box around the four corners.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : corners) {
        Vector3 l = vr->InverseTransformPoint(p);
        x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x),
        y1 = std::max(y1, l.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view is treated as the view's size, placed by the content's pivot.
    Vector2 pivot = c->pivot();
    // Padding keeps the later maths free of negative hidden lengths. With a view 300 high, content
    // 100 high and pivot.y 1, the excess of 200 goes below, so the content's top stays where it
    // is.
    if (bounds.width < view.width) {
        float excess = view.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        float excess = view.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = view.height;
    }
}

// Returns the correction that, added after a move by delta, makes the content cover the view
// again. With the view at y 0..300, content at -200..300 and delta.y -50, the top falls to 250 and
// offset.y becomes 50. A disabled axis gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, b;
    UpdateBounds(view, b);
    float minX = b.x + delta.x, maxX = b.xMax() + delta.x;
    float minY = b.y + delta.y, maxY = b.yMax() + delta.y;
    if (horizontal) {
        if (minX > view.x)
            offset.x = view.x - minX;
        else if (maxX < view.xMax())
            offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < view.yMax())
            offset.y = view.yMax() - maxY;
        else if (minY > view.y)
            offset.y = view.y - minY;
    }
    return offset;
}

// A disabled axis keeps its current coordinate here, so the callers can compute both axes without
// checking which may scroll.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->set_anchoredPosition(p);
}

// Not clamped: content pulled past an edge gives values below 0 or above 1. With view.x 0, view
// width 200, b.x -150 and content width 500 the result is 150 / 300 = 0.5.
float ScrollRect::horizontalNormalizedPosition() const {
    Rect view, b;
    UpdateBounds(view, b);
    // Nothing is hidden, so the division would be by about zero; the answer is then just one end
    // or the other.
    if (b.width <= view.width + 1e-4f) return view.x > b.x ? 1.0f : 0.0f;
    return (view.x - b.x) / (b.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view, b;
    UpdateBounds(view, b);
    if (b.height <= view.height + 1e-4f) return view.y > b.y ? 1.0f : 0.0f;
    return (view.y - b.y) / (b.height - view.height);
}

// Each call measures the bounds afresh, so the second axis works from the position the first one
// left.
void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Writes the anchored position directly, so it also moves an axis that is disabled for dragging.
// The value isn't clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    RectTransform* vr = viewRect();
    if (!c || !vr) return;
    Rect view, b;
    UpdateBounds(view, b);
    float hidden = axis == 0 ? b.width - view.width : b.height - view.height;
    float boundsMin = axis == 0 ? b.x : b.y;
    float viewMin = axis == 0 ? view.x : view.y;
    // A larger value pushes the content's minimum edge further below the view's: value 0.5 with
    // 300 hidden and viewMin 0 puts it at -150.
    float target = viewMin - value * hidden;
    float deltaLocal = target - boundsMin;  // in view space
    // View space and content's parent space differ by scale only in practice.
    Vector3 a = vr->TransformPoint({0, 0, 0});
    // The shift is carried over as the difference of two transformed points, so the translation of
    // both spaces cancels and only the movement is left.
    Vector3 d =
        vr->TransformPoint(axis == 0 ? Vector3{deltaLocal, 0, 0} : Vector3{0, deltaLocal, 0});
    Transform* parent = c->parent();
    Vector3 pa = parent ? parent->InverseTransformPoint(a) : a;
    Vector3 pd = parent ? parent->InverseTransformPoint(d) : d;
    Vector2 ap = c->anchoredPosition();
    At(ap, axis) += axis == 0 ? pd.x - pa.x : pd.y - pa.y;
    // Tiny differences are ignored. A real move stops the glide on this axis alone, or it would
    // carry the content away from the requested place.
    if (std::fabs(At(ap, axis) - At(c->anchoredPosition(), axis)) > 0.001f) {
        c->set_anchoredPosition(ap);
        velocity_ = axis == 0 ? Vector2{0, velocity_.y} : Vector2{velocity_.x, 0};
    }
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate refresh the scrollbars and store its state without invoking
    // onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // A press stops a running glide even if no drag follows.
    if (e.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content.get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local))
        return;
    // OnDrag measures from these two start values, not from the last event, so rounding and
    // rubber-band resistance don't build up over a drag.
    pointerStartLocal_ = local;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content.get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local))
        return;
    // The pointer moved in view space; the content moves as much in its parent's space.
    RectTransform* vr = viewRect();
    Transform* parent = content->parent();
    Vector3 a = vr->TransformPoint(pointerStartLocal_), b = vr->TransformPoint(local);
    Vector3 pa = parent ? parent->InverseTransformPoint(a) : a,
            pb = parent ? parent->InverseTransformPoint(b) : b;
    Vector2 position = contentStartPosition_ + Vector2(pb - pa);
    // The offset first brings the wanted position back to the edge; in elastic mode a damped part
    // of the overshoot is then given back. A pull 100 past the edge of a 200 wide view ends about
    // 43 past it.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, bounds;
        UpdateBounds(view, bounds);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // The velocity is left alone: LateUpdate takes it from here as the starting speed of the glide
    // or spring.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content.get()) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    // When one axis scrolls alone, the larger wheel movement of the other axis drives it, so a
    // sideways wheel can still scroll a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = content->anchoredPosition() + delta * (scrollSensitivity * 20.0f);
    // Only the clamped mode is corrected at once. Elastic content may pass the edge here and is
    // pulled back by LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    // Scrollbars set in a scene after the component was added are hooked up here.
    auto hook = [this](Scrollbar* s, Scrollbar*& hooked, int axis) {
        // The remembered pointer keeps the listener from being added again each frame.
        if (!s || s == hooked) return;
        hooked = s;
        // The listener holds a Ref and checks it, since the scrollbar may outlive this object.
        Ref<ScrollRect> self(this);
        s->onValueChanged.AddListener([self, axis](float v) {
            ScrollRect* r = self.get();
            if (r && !r->updatingScrollbars_) r->SetNormalizedPosition(v, axis);
        });
    };
    hook(horizontalScrollbar.get(), hookedH_, 0);
    hook(verticalScrollbar.get(), hookedV_, 1);
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // With no movement asked for, this is how far the content lies out of bounds right now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring comes before inertia, so overshot content returns even when inertia is
            // off. Each axis is handled alone: one can spring while the other glides.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                float smooth = elasticity;
                At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis),
                                                At(c->anchoredPosition(), axis) + At(offset, axis),
                                                speed, smooth, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends the measured speed in by a share of dt * 10, 16% for a 0.016 s frame, so one jerky
    // frame doesn't set the release speed. It must run before prevPosition_ is overwritten below.
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (newVelocity - velocity_) * Mathf::Clamp01(dt * 10);
    }
    Rect view, bounds;
    UpdateBounds(view, bounds);
    Vector2 pos = c->anchoredPosition();
    // Scrollbars are updated before the event, so listeners find them current. The stored values
    // were read before the event too; if a listener moves the content, the next frame sees a
    // change and reports it.
    if (!hasPrev_ || view != prevView_ || bounds != prevContent_ || pos != prevPosition_) {
        UpdateScrollbars();
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevView_ = view;
        prevContent_ = bounds;
        prevPosition_ = pos;
        hasPrev_ = true;
    }
}

void ScrollRect::UpdateScrollbars() {
    if (updatingScrollbars_) return;
    // While this flag is set, the scrollbar listeners ignore values, so showing a position can't
    // set it again.
    updatingScrollbars_ = true;
    Rect view, b;
    UpdateBounds(view, b);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // The handle covers the visible share: a view of 200 over content of 500 gives 0.4.
        h->set_size(b.width > 0 ? Mathf::Clamp01(view.width / b.width) : 1);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->set_size(b.height > 0 ? Mathf::Clamp01(view.height / b.height) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

// ---- Scrollbar ----

void Scrollbar::set_size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateHandle();
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced values with both ends included: 5 steps turn 0.6 into round(2.4) / 4
    // = 0.5. A count of 1 or less leaves the value continuous.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Compared after the snapping, so a drag within one step sends no event.
    bool changed = v != value_;
    value_ = v;
    UpdateHandle();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateHandle() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float v = reverse ? 1 - value_ : value_;
    // The handle travels only the part of the track it doesn't cover: size 0.2 and value 0.5 give
    // anchors 0.4 to 0.6, and value 1 gives 0.8 to 1.
    float lo = v * (1 - size_), hi = lo + size_;
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    if (vertical)
        mn.y = lo, mx.y = hi, mn.x = 0, mx.x = 1;
    else
        mn.x = lo, mx.x = hi, mn.y = 0, mx.y = 1;
    h->set_anchorMin(mn);
    h->set_anchorMax(mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    dragOffset_ = 0;
    (void)e;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer has to be measured in that
    // same rectangle.
    auto* track =
        handleRect.get() ? handleRect->parentRect() : dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!track ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, local))
        return;
    Rect r = track->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float span = (vertical ? r.height : r.width) * (1 - size_);
    float along = vertical ? local.y - r.y : local.x - r.x;
    float handleHalf = (vertical ? r.height : r.width) * size_ * 0.5f;
    // Centres the handle on the pointer: on a track of 200 with size 0.2, a pointer at 100 gives
    // (100 - 20) / 160 = 0.5. A handle that fills the track has no span and gives 0. Values
    // outside 0..1 are clamped by Set.
    float v = span > 0 ? (along - handleHalf) / span : 0;
    set_value(reverse ? 1 - v : v);
}

}  // namespace kq
