// Snapping page scrollers.
#include "screens/registration/TransitionPoints.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "screens/registration/PageSnap.h"

namespace kq {

// Moves a horizontal scroller to whole pages, working in normalised positions from 0 to 1. A drag
// records where it began, and its end starts a short wait that picks the nearest point as targetH
// and sets LerpH; GoToPage sets the same two directly. Update then glides towards the target until
// it arrives. Point indices run left to right, and PageOf turns them into page numbers for
// ScrollStop. WelcomeTrainingPanel does its own simpler snapping in Update.
void TransitionPoints::Awake() {
    InputField::touchOutsideKeyboardReachesApp = true;
    InputField::hideKeyboardInputLine = true;
    targetH = 0;
}

void TransitionPoints::FitPagesToScreen() {
    if (!content || !canvas) return;
    const Rect screen = canvas->rect();
    // Update calls this each frame, so an unchanged canvas size returns before any layout work.
    if (screen.width <= 0 || (screen.width == fittedWidth_ && screen.height == fittedHeight_))
        return;
    fittedWidth_ = screen.width;
    fittedHeight_ = screen.height;
    // The page in view stays in view: the position is kept as a share of the scroll.
    const float at = Position();
    int count = 0, i = 0;
    for (Transform* child : content->children())
        if (dynamic_cast<RectTransform*>(child)) ++count;
    for (Transform* child : content->children())
        if (auto* page = dynamic_cast<RectTransform*>(child)) {
            // With four pages laid out right to left, child 0 gets slot 3 and child 3 gets slot 0.
            const int slot = rightToLeft ? count - 1 - i : i;
            page->set_sizeDelta({screen.width, screen.height});
            page->set_anchoredPosition({screen.width * float(slot), page->anchoredPosition().y});
            ++i;
        }
    if (auto* rt = dynamic_cast<RectTransform*>(content.get()))
        rt->set_sizeDelta({screen.width * float(count), rt->sizeDelta().y});
    // Restored last, because the new content width changes what a normalised position means in
    // pixels.
    if (scroll) scroll->set_horizontalNormalizedPosition(at);
}

void TransitionPoints::Start() {
    FitPagesToScreen();
    if (screens >= 1) {
        points = PagePoints(screens);
        // Four screens have three gaps, so a step is 1/3; a single screen takes 1 to avoid
        // dividing by zero.
        stepSize = screens > 1 ? 1.0f / float(screens - 1) : 1.0f;
    } else if (!points.empty()) {
        points[0] = 0;
    }
}

float TransitionPoints::Position() const {
    return scroll ? scroll->horizontalNormalizedPosition() : 0;
}

void TransitionPoints::OnBeginDrag(PointerEventData&) {
    scrollStartPos = Position();
    LerpH = false;
}

void TransitionPoints::OnEndDrag(PointerEventData&) {
    StartCoroutine(SettleAfterDrag());
}

Routine TransitionPoints::SettleAfterDrag() {
    // Gives the scroller a moment to move on after release, so the nearest page is judged from
    // where it is by then.
    co_await WaitForSeconds{0.15f};
    if (scroll && scroll->horizontal && snapInH) {
        // FindNearest also stores its result in output, which the report below reads.
        targetH = points.empty() ? 0 : points[size_t(FindNearest(Position(), points))];
        LerpH = true;
    }
    if (ScrollStop) ScrollStop(PageOf(output));
}

int TransitionPoints::PageOf(int index) const {
    // The mapping is its own inverse, so GoToPage can use it to turn a page into a point index:
    // with four points, 0 becomes 3 and 3 becomes 0.
    return rightToLeft ? int(points.size()) - 1 - index : index;
}

void TransitionPoints::LayOutForDirection(bool rtl) {
    rightToLeft = rtl;
    if (!content) return;
    float width = canvas ? canvas->rect().width : 1080.0f;
    if (width <= 0) width = 1080.0f;
    int count = 0;
    for (Transform* child : content->children())
        if (dynamic_cast<RectTransform*>(child)) ++count;
    int i = 0;
    for (Transform* child : content->children())
        if (auto* page = dynamic_cast<RectTransform*>(child)) {
            int slot = rtl ? count - 1 - i : i;
            page->set_anchoredPosition({width * float(slot), page->anchoredPosition().y});
            ++i;
        }
    LerpH = false;
    // Right to left, the first page lies at the far right: four pages of 1080 shift the content by
    // -3240.
    if (auto* rt = dynamic_cast<RectTransform*>(content.get()))
        rt->set_anchoredPosition(
            {rtl ? -width * float(count - 1) : 0.0f, rt->anchoredPosition().y});
}

int TransitionPoints::FindNearest(float position, const std::vector<float>& pagePoints) {
    output = FindNearestPage(position, pagePoints, stepSize, scrollStartPos);
    return output;
}

void TransitionPoints::GoToPage(int page) {
    if (points.empty()) return;
    page = std::max(0, std::min(page, int(points.size()) - 1));
    output = PageOf(page);
    targetH = points[size_t(output)];
    LerpH = true;
    // Reports at once, before the glide has finished.
    if (ScrollStop) ScrollStop(page);
}

void TransitionPoints::Update() {
    // A window that changes shape changes the canvas: the pages keep its width.
    FitPagesToScreen();
    if (!LerpH || !scroll) return;
    // LerpH stays set during a drag, so the glide waits instead of being dropped.
    if (scroll->dragging()) return;
    scroll->StopMovement();
    GlideStep step =
        GlideTowards(Position(), targetH, scroll->elasticity * 100.0f, Time::deltaTime);
    scroll->set_horizontalNormalizedPosition(step.position);
    if (step.arrived) {
        LerpH = false;
        PrevPoint = targetH;
    }
}

void TransitionPoints::QuitApp() {
    Debug::Log("Quit asked");
}

void WelcomeTrainingPanel::OnEndDrag(PointerEventData&) {
    dragged = true;
}

void WelcomeTrainingPanel::Update() {
    if (!scroll) return;
    // Waits until the fling has slowed below 500 before choosing a page.
    if (dragged && std::fabs(scroll->velocity().x) < 500) {
        float p = scroll->horizontalNormalizedPosition();
        scrollCurrentPos = p;
        dotNumber = WelcomePageOf(p);
        // Three pages sit at 0, 0.5 and 1.
        desiredPosition = dotNumber * 0.5f;
        dragged = false;
        moveSlowly = true;
    }
    if (moveSlowly) {
        float p = scroll->horizontalNormalizedPosition();
        p += p < desiredPosition ? 0.05f : -0.05f;
        // The tolerance is wider than the 0.05 step, so the glide cannot swing past the target
        // forever: from 0.62 towards 0.5 it goes to 0.57, then 0.52, which snaps to 0.5.
        if (std::fabs(desiredPosition - p) < 0.06f) {
            p = desiredPosition;
            if (currentDot && size_t(dotNumber) < dotPos.size() && dotPos[size_t(dotNumber)])
                currentDot->set_position(dotPos[size_t(dotNumber)]->position());
            moveSlowly = false;
        }
        scroll->set_horizontalNormalizedPosition(p);
    }
}

}  // namespace kq
