// EventSystem: turns the frame's pointer and key input into UI events. A pointer event goes to the
// topmost raycast target under it (UI graphics of every canvas, and 2D colliders through the
// physics raycaster hook), then bubbles up to the first object with a handler for it; every
// handler component of that object receives it.
//
// Components receive events by deriving from the handler interfaces below, for example
//   class Card : public Behaviour, public IPointerClickHandler {
//       void OnPointerClick(PointerEventData& e) override { ... }
//   };
// Colliders also get Component::OnMouseDown/OnMouseDrag/OnMouseUp (not blocked by UI above them).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;  // null for a physics hit
    Vector3 worldPosition;
};

struct PointerEventData {
    Vector2 position;  // screen pixels from the bottom-left
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int button = 0;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool used = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData&) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData&) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};
struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(Vector2 direction) = 0;
};

// Hook through which the physics module reports the collider under a world point (the topmost by
// its sorting), without the UI depending on physics. Null when nothing is hit.
using PhysicsRaycaster = std::function<GameObject*(Vector2 world)>;

class EventSystem {
  public:
    static EventSystem* current();

    static void SetPhysicsRaycaster(PhysicsRaycaster raycaster);

    // Hits under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    GameObject* RaycastTop(Vector2 screenPoint) const;
    // Whether the pointer is over a UI element (not a collider).
    bool IsPointerOverGameObject() const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold = 10;
    // Send/handle no events while false.
    bool sendNavigationEvents = true;

    // One frame's step: the UI's Input-phase hook calls it after Input has been updated.
    void Process();
    // Forgets the pointer state (press, drag, hover) and the selection (tests, scene loads).
    void Reset();

    // Delivers to the handler components of the first object from `start` upwards that has one;
    // returns that object.
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn);
    template <class Handler, class Fn>
    static bool Execute(GameObject* target, Fn&& fn);
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start);

  private:
    void PointerDown(Vector2 pos, int button);
    void PointerUp(Vector2 pos, int button);
    void PointerMove(Vector2 pos);
    void UpdateHover(GameObject* hit);
    void Navigate();

    PointerEventData data_;
    bool pressed_ = false;
    Ref<GameObject> hovered_;
    Ref<GameObject> selected_;
    Ref<GameObject> mouseTarget_;  // collider pressed (OnMouseDown/Drag/Up)
    bool selecting_ = false;
};

template <class Handler, class Fn>
bool EventSystem::Execute(GameObject* target, Fn&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Handler*> handlers;
    for (auto& c : target->components()) {
        if (!c->IsAlive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
    }
    for (Handler* h : handlers) {
        auto* comp = dynamic_cast<Component*>(h);
        if (comp && !comp->IsAlive()) continue;
        Engine::Guarded("UI event", comp, [&] { fn(*h); });
    }
    return !handlers.empty();
}

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (GameObject* go = start; go;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (!go->IsAlive()) return nullptr;
        for (auto& c : go->components()) {
            if (!c->IsAlive()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (dynamic_cast<Handler*>(c.get())) return go;
        }
    }
    return nullptr;
}

template <class Handler, class Fn>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace kq
