// The snapping pickers.
#include "legacy/StepScrollPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyRules.h"

namespace kq {

// Turns the end of a drag into a glide towards a snap point. The drag handlers record where the
// drag began and, after a short delay, pick a target and raise LerpV; each picker's Update then
// calls Approach, which moves the list a fraction closer per frame until it is near enough to
// settle. Both pickers must first wait for their list to load, since ScrollStepsStart fills the
// points and the settling distance.
void SnapPickerBase::OnBeginDrag(PointerEventData&) {
    if (ScrollRect* s = scroll.get()) scrollStartPos = s->verticalNormalizedPosition();
    // Ends a glide still under way, so it does not pull against the new drag.
    LerpV = false;
}

void SnapPickerBase::OnEndDrag(PointerEventData&) {
    StartCoroutine(DragDelay());
}

// Waits 0.15 s before reading the position, so the choice uses where the list has got to by then,
// not where the pointer let go. With no scroll, no points or snapping off, LerpV stays down.
Routine SnapPickerBase::DragDelay() {
    co_await WaitForSeconds{0.15f};
    ScrollRect* s = scroll.get();
    if (!s || !snapInV || points.empty()) co_return;
    // Horizontal lists never snap: the choice measures the vertical drag only.
    if (!s->vertical) co_return;
    int index = FindNearest(s->verticalNormalizedPosition(), points);
    // A negative index means no choice; it must not reach the size_t cast below.
    if (index < 0) co_return;
    targetV = points[size_t(index)];
    LerpV = true;
}

int SnapPickerBase::FindNearest(float scrollPos, const std::vector<float>& snapPoints) {
    output = kq::FindNearest(scrollPos, snapPoints, stepSize, scrollStartPos);
    return output;
}

void SnapPickerBase::ComputePoints(int count) {
    points = SnapPoints(count);
    stepSize = StepSizeOf(count);
}

// Covers the fraction k of the remaining distance per call, and does nothing while Gate is closed.
void SnapPickerBase::Approach(float k) {
    ScrollRect* s = scroll.get();
    if (!s || !Gate()) return;
    if (LerpV) {
        float v = s->verticalNormalizedPosition();
        v += (targetV - v) * k;
        s->set_verticalNormalizedPosition(v);
        // Settles exactly on the target once the rest is below step: from 0.2 towards 0.5 with k
        // 0.5, v becomes 0.35, and a step of 0.16 ends the glide there. A step of 0 or less
        // settles on the first frame.
        if (std::fabs(v - targetV) < step || step <= 0) {
            LerpV = false;
            s->set_verticalNormalizedPosition(targetV);
            PrevPoint = targetV;
        }
    }
    if (LerpH) {
        float h = s->horizontalNormalizedPosition();
        h += (targetH - h) * k;
        s->set_horizontalNormalizedPosition(h);
        if (std::fabs(h - targetH) < 0.01f) {
            LerpH = false;
            s->set_horizontalNormalizedPosition(targetH);
            PrevPoint = targetH;
        }
    }
}

void StepScrollPanel::Start() {
    scroll = GetComponent<ScrollRect>();
    targetH = 0;
}

void StepScrollPanel::OnEnable() {
    StartCoroutine(ScrollStepsStart());
}

Routine StepScrollPanel::ScrollStepsStart() {
    auto shown = [](const Ref<GameObject>& o) { return o.get() && o->activeInHierarchy(); };
    Debug::Log(std::string("step 1 ") + (shown(languagePanel) ? "True" : "False") + "   " +
               (shown(countryPanel) ? "True" : "False"));
    if (shown(languagePanel))
        co_await WaitUntil{[] { return LanguageCountrySelectionPanels::langsPanelLoadedBool; }};
    else if (shown(countryPanel))
        co_await WaitUntil{[] { return LanguageCountrySelectionPanels::countryPanelLoadedBool; }};
    Debug::Log("step 2 ");
    ComputePoints(screens);
    Debug::Log(name() + "          " + std::to_string(points.size()));
    Debug::Log("points are assigned");
    // The settling distance is a share of the point spacing: a stepSize of 0.5 with 4 screens
    // gives 0.125. The test keeps a count of 0 from dividing.
    step = screens > 0 ? stepSize / float(screens) : 0;
}

void StepScrollPanel::Update() {
    ScrollRect* s = scroll.get();
    Approach(ApproachFactor(speed, s ? s->elasticity : 0, Time::deltaTime));
}

// Open only while a panel is both loaded and visible, so no glide moves a hidden or unfilled list.
bool StepScrollPanel::Gate() const {
    auto shown = [](const Ref<GameObject>& o) { return o.get() && o->activeInHierarchy(); };
    return (LanguageCountrySelectionPanels::langsPanelLoadedBool && shown(languagePanel)) ||
           (LanguageCountrySelectionPanels::countryPanelLoadedBool && shown(countryPanel));
}

// Does not look up the ScrollRect as StepScrollPanel does, so scroll has to be set from outside;
// without it drags and glides do nothing.
void CountrySelectiomScrollPanel::Start() {
    targetH = 0;
}

void CountrySelectiomScrollPanel::OnEnable() {
    StartCoroutine(ScrollStepsStart());
}

Routine CountrySelectiomScrollPanel::ScrollStepsStart() {
    co_await WaitUntil{[] { return LanguageCountrySelectionPanels::langsPanelLoadedBool; }};
    // Read only after the wait, because the number of languages is taken from the loaded list.
    screens = AvailableLanguages_Countries::totalAvailableLanguages;
    ComputePoints(screens);
    Debug::Log(std::to_string(points.size()));
    step = stepSize / 3.0f;
}

void CountrySelectiomScrollPanel::Update() {
    ScrollRect* s = scroll.get();
    Approach(ApproachFactor(100.0f, s ? s->elasticity : 0, Time::deltaTime));
}

bool CountrySelectiomScrollPanel::Gate() const {
    return LanguageCountrySelectionPanels::langsPanelLoadedBool;
}

}  // namespace kq
