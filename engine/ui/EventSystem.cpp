// Raycasting of canvases and colliders, and delivery of pointer, selection and key events.
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace kq {
namespace {
// Empty until SetPhysicsRaycaster supplies one; callers test it before use, and colliders get no
// hits without it.
PhysicsRaycaster& Physics() {
    static PhysicsRaycaster raycaster;
    return raycaster;
}

// Visits objects in the order DrawTree draws them and overwrites the result at each hit, so what
// remains is the topmost graphic under the point.
void Walk(GameObject* go, const Canvas* drawing, bool blocked, Vector2 screen, GameObject*& top) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>();
        c && c != drawing && c->enabled() && c->overrideSorting)
        return;
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
        blocked = (g->ignoreParentGroups ? false : blocked) || !g->blocksRaycasts;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    auto* mask = go->GetComponent<Mask>();
    auto* rectMask = go->GetComponent<RectMask2D>();
    bool clipping = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
    // Outside a mask's rectangle nothing below it is visible, so the whole subtree is passed over.
    if (clipping && rt && !RectTransformUtility::RectangleContainsScreenPoint(rt, screen)) return;
    if (!blocked)
        for (auto& comp : go->components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->IsAlive() || !g->enabled() || !g->raycastTarget) continue;
            if (g->Raycast(screen)) {
                top = go;
                break;
            }
        }
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), drawing, blocked, screen, top);
}

bool IsOverlay(const Canvas* c) {
    return c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay || !c->viewCamera();
}

template <class F>
void SendToAll(GameObject* go, F&& f) {
    if (!go || !go->IsAlive()) return;
    // The components are listed before the first call, so a handler that adds or removes
    // components does not disturb the loop.
    std::vector<Component*> comps;
    for (auto& c : go->components())
        if (c->IsAlive()) comps.push_back(c.get());
    for (Component* c : comps) Engine::Guarded("mouse event", c, [&] { f(c); });
}
}  // namespace

EventSystem* EventSystem::current() {
    static EventSystem system;
    return &system;
}

void EventSystem::SetPhysicsRaycaster(PhysicsRaycaster raycaster) {
    Physics() = std::move(raycaster);
}

// Lists hits front to back: overlays, then world canvases with at most one collider among them.
// Each canvas contributes only its topmost object.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> overlays, world;
    auto canvases = Canvas::CanvasesInDrawOrder();
    // The draw order runs back to front, so it is read in reverse.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        GameObject* top = nullptr;
        // Only the groups above the canvas object are asked here; Walk applies the object's own
        // group.
        bool blocked = !UISystem::GroupsBlockRaycasts(
            c->transform()->parent() ? c->transform()->parent()->gameObject() : nullptr);
        Walk(c->gameObject(), c, blocked, screen, top);
        if (!top) continue;
        RaycastResult r{top, c, c->ScreenToWorld(screen)};
        (IsOverlay(c) ? overlays : world).push_back(r);
    }
    std::vector<RaycastResult> out = overlays;
    GameObject* hit = nullptr;
    Vector3 worldPoint;
    if (Physics()) {
        if (Camera* cam = Camera::main()) {
            worldPoint = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            hit = Physics()(Vector2(worldPoint));
        }
    }
    // A collider goes before world-space canvases that sort below its renderer.
    int hitLayer = 0, hitOrder = 0;
    if (hit)
        if (auto* r = hit->GetComponent<Renderer>())
            hitLayer = SortingLayer::Rank(r->sortingLayerName), hitOrder = r->sortingOrder;
    bool placed = false;
    for (auto& r : world) {
        if (hit && !placed) {
            int l = SortingLayer::Rank(r.canvas->sortingLayerName), o = r.canvas->sortingOrder;
            // On one layer, a collider of order 5 among canvases of order 10, 5 and 0 lands before
            // the last: a tie leaves the canvas in front.
            if (hitLayer > l || (hitLayer == l && hitOrder > o)) {
                out.push_back({hit, nullptr, worldPoint});
                placed = true;
            }
        }
        out.push_back(r);
    }
    // No world canvas sorts below the collider, so it comes last.
    if (hit && !placed) out.push_back({hit, nullptr, worldPoint});
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    auto all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front().gameObject;
}

// True only if a canvas is the frontmost hit. A collider's result has a null canvas and does not
// count.
bool EventSystem::IsPointerOverGameObject() const {
    auto all = RaycastAll(Vector2(Input::mousePosition()));
    return !all.empty() && all.front().canvas != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that tries to change the selection while it is changing is ignored, which keeps
    // the deselect and select calls from nesting.
    if (selecting_) return;
    GameObject* old = selected_.get();
    if (old == object) return;
    selecting_ = true;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Changed between the two calls: OnDeselect still finds the old object selected, OnSelect the
    // new one.
    selected_ = object;
    if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

// Drops all pointer and selection state without telling any handler.
void EventSystem::Reset() {
    data_ = PointerEventData{};
    pressed_ = false;
    hovered_ = nullptr;
    selected_ = nullptr;
    mouseTarget_ = nullptr;
    selecting_ = false;
}

void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = hovered_.get();
    // Exit and enter are compared handler by handler of their own kind: an object that only
    // listens for enter hears it once when the pointer comes over it, not on every move.
    GameObject* oldExit = old ? GetEventHandler<IPointerExitHandler>(old) : nullptr;
    GameObject* newExit = hit ? GetEventHandler<IPointerExitHandler>(hit) : nullptr;
    GameObject* oldEnter = old ? GetEventHandler<IPointerEnterHandler>(old) : nullptr;
    GameObject* newEnter = hit ? GetEventHandler<IPointerEnterHandler>(hit) : nullptr;
    // Stored before the handlers run, so they already see the new object under the pointer.
    hovered_ = hit;
    data_.pointerEnter = hit;
    // Exit goes out before enter. Moving between two children of one handler resolves to the same
    // object on both sides and sends neither.
    if (oldExit && oldExit != newExit)
        Execute<IPointerExitHandler>(oldExit,
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    if (newEnter && newEnter != oldEnter)
        Execute<IPointerEnterHandler>(newEnter,
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

// Updates the hover first, then starts or continues a drag if the button is down and the press
// found a drag handler.
void EventSystem::PointerMove(Vector2 pos) {
    data_.delta = pos - data_.position;
    data_.position = pos;
    auto hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(hit);
    GameObject* drag = data_.pointerDrag.get();
    if (!pressed_ || !drag) return;
    float threshold = float(pixelDragThreshold);
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    if (!data_.dragging && (!data_.useDragThreshold ||
                            (pos - data_.pressPosition).sqrMagnitude() >= threshold * threshold)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        GameObject* press = data_.pointerPress.get();
        // A drag that belongs to another object, such as a scroll area around a button, takes the
        // press over: the button gets its pointer-up now and no click on release.
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
    }
    // Read again because the handlers above may have destroyed the dragged object. A pointer that
    // did not move sends no OnDrag.
    if (data_.dragging && data_.delta.sqrMagnitude() > 0)
        if (GameObject* d = data_.pointerDrag.get())
            Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerDown(Vector2 pos, int button) {
    GameObject* lastPress = data_.pointerPress.get();
    float lastClick = data_.clickTime;
    int lastCount = data_.clickCount;
    data_.position = pos;
    data_.pressPosition = pos;
    data_.delta = {};
    data_.button = button;
    data_.eligibleForClick = true;
    data_.dragging = false;
    // Restored for every press; the OnInitializePotentialDrag handlers called below can clear it
    // to have the drag begin at once.
    data_.useDragThreshold = true;
    data_.used = false;
    auto hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    data_.pointerPressRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data_.pointerCurrentRaycast = data_.pointerPressRaycast;
    GameObject* selectHandler = GetEventHandler<ISelectHandler>(hit);
    // Pressing anything but the selected object clears the selection. The newly pressed object is
    // not selected here; that is left to its handlers.
    if (selectHandler != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that only listens for clicks has no pointer-down handler, so it is looked up here
    // and can still be clicked on release.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime;
    data_.clickCount =
        pressed && pressed == lastPress && now - lastClick < 0.3f ? lastCount + 1 : 1;
    data_.clickTime = now;
    data_.pointerPress = pressed;
    data_.rawPointerPress = hit;
    // May be an ancestor of the pressed object; which of the two gets the gesture is settled in
    // PointerMove once the drag starts.
    data_.pointerDrag = GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = data_.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    pressed_ = true;

    // The mouse messages follow a path of their own: the raycaster is asked again, so a collider
    // gets OnMouseDown even with a canvas in front of it.
    mouseTarget_ = nullptr;
    if (Physics())
        if (Camera* cam = Camera::main()) {
            GameObject* target = Physics()(Vector2(cam->ScreenToWorldPoint({pos.x, pos.y, 0})));
            mouseTarget_ = target;
            SendToAll(target, [](Component* c) { c->OnMouseDown(); });
        }
}

// The order is pointer-up, click, drop, end of drag, then OnMouseUp on the collider.
void EventSystem::PointerUp(Vector2 pos, int) {
    data_.position = pos;
    GameObject* hit = RaycastTop(pos);
    GameObject* press = data_.pointerPress.get();
    if (press)
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares handlers and not raw hits, so releasing over another child of the same button still
    // clicks it.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && data_.eligibleForClick)
        Execute<IPointerClickHandler>(press,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    GameObject* drag = data_.pointerDrag.get();
    if (drag && data_.dragging) {
        // The drop target hears first, while the drag is still in progress. The dragged object is
        // then read again, as the drop may have destroyed it.
        ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data_); });
        if ((drag = data_.pointerDrag.get()))
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared only after the handlers above, which read these fields through the event data.
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
    pressed_ = false;
    // Goes to the object that got OnMouseDown, wherever the pointer is now.
    if (GameObject* t = mouseTarget_.get()) SendToAll(t, [](Component* c) { c->OnMouseUp(); });
    mouseTarget_ = nullptr;
}

// Keys go to the selected object, at most one direction per call, with left tested first and y
// pointing up.
void EventSystem::Navigate() {
    GameObject* sel = selected_.get();
    if (!sel || !sendNavigationEvents) return;
    Vector2 dir;
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        dir = {-1, 0};
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        dir = {1, 0};
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        dir = {0, 1};
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        dir = {0, -1};
    if (dir.sqrMagnitude() > 0) Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(dir); });
    if (Input::GetKeyDown(KeyCode::Return))
        if ((sel = selected_.get()))
            Execute<ISubmitHandler>(sel, [](ISubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::Process() {
    // Loops over a copy, so the input's list may change while handlers run.
    for (const PointerEvent& e : std::vector<PointerEvent>(Input::pointerEvents())) {
        switch (e.kind) {
            case PointerEvent::Kind::Move:
                PointerMove(e.position);
                break;
            case PointerEvent::Kind::Down:
                // Moving first brings the hover and position up to date, which matters when a
                // touch lands away from the last position. Other buttons only move the pointer.
                PointerMove(e.position);
                if (e.button == 0) PointerDown(e.position, e.button);
                break;
            case PointerEvent::Kind::Up:
                PointerMove(e.position);
                // The move before it delivers the last stretch of a drag. The check on pressed_
                // drops a release whose press was never seen or was wiped by Reset.
                if (e.button == 0 && pressed_) PointerUp(e.position, e.button);
                break;
        }
    }
    // Sent once per call while the button is held, even if the pointer rests.
    if (pressed_)
        if (GameObject* t = mouseTarget_.get())
            SendToAll(t, [](Component* c) { c->OnMouseDrag(); });
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.sqrMagnitude() > 0 && hovered_.get()) {
        // A copy, so the scroll amount does not linger in the data that later pointer events
        // share.
        PointerEventData d = data_;
        d.scrollDelta = scroll;
        ExecuteHierarchy<IScrollHandler>(hovered_.get(), [&](IScrollHandler& h) { h.OnScroll(d); });
    }
    // Runs after the pointer events, so keys reach the selection those events left behind.
    Navigate();
}

}  // namespace kq
