// Snap points and the nearest-point search of snapping scroll views; the snapping picker.
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kq {

// Rests a vertical list on one of its panels. Setup lays the panels out so that one step between
// snap points equals one panel height, and starts on the chosen panel. Drags, taps and wheel steps
// then go through Select, which sets a target that Update glides to. Positions here run from 0 at
// the top to 1 at the bottom, the reverse of the scroll view's own, and Position and SetPosition
// do the flip.
std::vector<float> SnapPoints(int count) {
    if (count < 1) return {};
    std::vector<float> points(size_t(count), 0.0f);
    for (int i = 1; i < count; ++i) points[size_t(i)] = float(i) / float(count - 1);
    return points;
}

float SnapStepSize(int count) {
    return count < 2 ? 0.0f : 1.0f / float(count - 1);
}

// Distances are sorted in a copy, and the chosen one is then looked up in the unsorted list to
// recover its index; the exact comparison works because the value was copied from there.
int FindNearestSnap(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition) {
    if (points.empty()) return -1;
    std::vector<float> distance(points.size());
    for (size_t i = 0; i < points.size(); ++i) distance[i] = std::fabs(points[i] - position);
    std::vector<float> sorted = distance;
    std::sort(sorted.begin(), sorted.end());
    float chosen = sorted[0];
    // A resting point's neighbour lies exactly one step away: rounding of the points must not
    // make it look nearer, or a tap without a drag would move the view.
    const float tolerance = 1e-4f;
    // With points 0.25 apart, a drag from 0.25 to 0.3 has distances 0.05 and 0.2, so the second
    // wins and the view moves on to 0.5. At rest on 0.25 the second distance is a full 0.25 and
    // the view stays.
    if (sorted.size() > 1 && sorted[1] < stepSize - tolerance &&
        std::fabs(position - dragStartPosition) < stepSize * 0.5f)
        chosen = sorted[1];
    for (size_t i = 0; i < distance.size(); ++i)
        if (distance[i] == chosen) return int(i);
    return 0;
}

void ScrollSnap::Awake() {
    if (!scrollRect.get()) scrollRect = gameObject()->GetComponent<ScrollRect>();
}

void ScrollSnap::Start() {
    Setup();
}

std::vector<GameObject*> ScrollSnap::Panels() const {
    std::vector<GameObject*> out;
    ScrollRect* scroll = scrollRect.get();
    if (!scroll || !scroll->content.get()) return out;
    // Objects no longer alive are skipped, so indices count living panels only and can shift when
    // one goes.
    for (Transform* child : scroll->content->children())
        if (child->gameObject()->IsAlive()) out.push_back(child->gameObject());
    return out;
}

void ScrollSnap::Setup() {
    ScrollRect* scroll = scrollRect.get();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (content && view) {
        // The snap moves the content itself: no inertia, no wheel scrolling of its own.
        scroll->horizontal = false;
        scroll->vertical = true;
        scroll->inertia = false;
        scroll->scrollSensitivity = 0;
        const std::vector<GameObject*> panels = Panels();
        // With a view 300 high and 3 visible panels, h and margin are both 100. Five panels then
        // make content 700 high with 400 hidden, four panel heights for four snap steps.
        const float h = view->rect().height / float(std::max(1, visiblePanels));
        const float margin = h * float(std::max(1, visiblePanels) - 1) / 2;
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->set_sizeDelta({0, margin * 2 + h * float(panels.size())});
        content->set_anchoredPosition({0, 0});
        for (size_t i = 0; i < panels.size(); ++i)
            if (auto* rt = dynamic_cast<RectTransform*>(panels[i]->transform())) {
                rt->set_anchorMin({0, 1});
                rt->set_anchorMax({1, 1});
                rt->set_pivot({0.5f, 0.5f});
                rt->set_sizeDelta({0, h});
                // Places the panel's centre: the first lies at -150 in that example, the middle of
                // the view when the content is at its top.
                rt->set_anchoredPosition({0, -margin - h * (float(i) + 0.5f)});
            }
        const int count = int(panels.size());
        if (count > 0) {
            // Needs the sizes set above, since the position depends on the hidden height. The
            // start panel is shown without a glide and without onPanelSelected.
            selected_ = std::clamp(startingPanel, 0, count - 1);
            target_ = count > 1 ? float(selected_) / float(count - 1) : 0;
            SetPosition(target_);
        }
    }
    // Reached even without a scroll view or panels, so listeners waiting for set-up are still
    // told.
    setupDone_ = true;
    onSetupComplete.Invoke();
}

float ScrollSnap::Position() const {
    ScrollRect* scroll = scrollRect.get();
    return scroll ? 1.0f - scroll->verticalNormalizedPosition() : 0.0f;
}

void ScrollSnap::SetPosition(float position) {
    if (ScrollRect* scroll = scrollRect.get()) scroll->set_verticalNormalizedPosition(1 - position);
}

void ScrollSnap::Select(int index) {
    const int count = NumberOfPanels();
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    // Set before the check for an unchanged index, so a drag that ends on the same panel still
    // glides back to its resting point.
    target_ = count > 1 ? float(index) / float(count - 1) : 0;
    gliding_ = true;
    if (index == selected_) return;
    selected_ = index;
    onPanelSelected.Invoke(index);
}

void ScrollSnap::GoToPanel(int index) {
    Select(index);
}

void ScrollSnap::Update() {
    ScrollRect* scroll = scrollRect.get();
    // A drag has priority over the glide.
    if (!gliding_ || !scroll || scroll->dragging()) return;
    scroll->StopMovement();
    float p = Position();
    // Covers a share of the remaining way: 12 * 0.016 is about 19% per frame. The upper limit of 1
    // keeps a long frame from overshooting.
    p += (target_ - p) * std::clamp(snapSpeed * Time::unscaledDeltaTime, 0.0f, 1.0f);
    // The steps shrink without quite arriving, so a near enough position is set exactly and the
    // glide ends.
    if (std::fabs(target_ - p) < 0.002f) {
        p = target_;
        gliding_ = false;
    }
    SetPosition(p);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    // Kept for OnEndDrag, where the length of the drag decides between the nearest point and the
    // neighbour.
    dragStart_ = Position();
    gliding_ = false;
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    const int count = NumberOfPanels();
    if (count == 0) return;
    int nearest = FindNearestSnap(Position(), SnapPoints(count), SnapStepSize(count), dragStart_);
    Select(nearest < 0 ? 0 : nearest);
}

void ScrollSnap::OnPointerClick(PointerEventData& e) {
    if (e.dragging) return;  // the end of a drag, not a tap
    ScrollRect* scroll = scrollRect.get();
    Transform* content = scroll && scroll->content.get() ? scroll->content.get() : nullptr;
    // Climbs from the object that was hit to the direct child of the content, so a tap on a label
    // inside a panel counts for that panel. A hit outside the content selects nothing.
    for (GameObject* go = e.pointerPressRaycast.gameObject; go && content;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (go->transform()->parent() != content) continue;
        const std::vector<GameObject*> panels = Panels();
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i] == go) Select(int(i));
        return;
    }
}

void ScrollSnap::OnScroll(PointerEventData& e) {
    // Until set-up has found a panel, selected_ is -1 and there is nothing to step from. At either
    // end Select clamps the index.
    if (e.scrollDelta.y == 0 || selected_ < 0) return;
    Select(selected_ + (e.scrollDelta.y > 0 ? -1 : 1));
}

}  // namespace kq
