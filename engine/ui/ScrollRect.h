// ScrollRect: content dragged inside a viewport, with elasticity, inertia and normalised positions
// (0: left/bottom, 1: right/top); Scrollbar: a handle that shows and sets a position.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace kq {

// Lets a view scroll its content by drag, wheel, code or scrollbar, and lets a scrollbar show and
// set the position. The two are tied by events: ScrollRect listens to a bar's onValueChanged and
// writes back through SetValueWithoutNotify, which keeps them from answering each other. Handlers
// change the content at once, while gliding, springing and change reports wait for LateUpdate.
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    // Unrestricted content is never pulled back, Elastic content may pass an edge and springs
    // home, and Clamped content stops at the edge.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rectangle when null
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring in seconds; smaller values pull back faster.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    // Multiplied by 20 to give the distance for one unit of wheel movement.
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Invoked from LateUpdate, also when only the view's or content's size changed.
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnEnable() override;

    RectTransform* viewRect() const;
    // Content and view bounds in the view's local space (min corner and size).
    void UpdateBounds(Rect& view, Rect& contentBounds) const;

  private:
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void UpdateScrollbars();

    // In anchored-position units per second.
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // State at the end of the last LateUpdate, valid only while hasPrev_ is true; it serves both
    // change detection and drag speed.
    Vector2 prevPosition_;
    Rect prevView_, prevContent_;
    bool hasPrev_ = false;
    bool updatingScrollbars_ = false;
    // Used only for comparison, never dereferenced.
    Scrollbar* hookedH_ = nullptr;
    Scrollbar* hookedV_ = nullptr;
};

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    // Notifies listeners only if the clamped and stepped value differs from the old one.
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s);
    int numberOfSteps = 0;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  private:
    void Set(float v, bool notify);
    void UpdateHandle();
    // Both stay within 0..1; size_ is the handle's share of the track.
    float value_ = 0, size_ = 0.2f;
    float dragOffset_ = 0;
};

}  // namespace kq
