// Selectables: state transitions, navigation, buttons and toggles.
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kq {
namespace {
// Keeps a list of the constructed selectables and turns pointer, selection and move events into
// tints, focus changes and callbacks. Pointer and selection handlers store a flag and then call
// UpdateState, which derives the tint from the flags. A move searches the list for the best
// neighbour and selects it. Button and Toggle act on clicks and submits, and a toggle being
// switched on has its ToggleGroup switch the others off. The list is a function-local static, so
// it exists as soon as the first constructor needs it.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

Selectable::Selectable() {
    Registry().push_back(this);
}
Selectable::~Selectable() {
    auto& r = Registry();
    r.erase(std::find(r.begin(), r.end(), this));
}

// Returns a copy, so the caller can loop over it while selectables are created or destroyed.
std::vector<Selectable*> Selectable::allSelectablesArray() {
    std::vector<Selectable*> out;
    for (Selectable* s : Registry())
        if (s->IsAlive() && s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the one on the same object.
    if (!targetGraphic.get()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateState(true);
}
void Selectable::OnDisable() {
    // Clears the pointer flags so that a press or hover does not reappear on the next enable;
    // selected_ is left to OnDeselect.
    pressed_ = hovered_ = false;
    UpdateState(true);
}

void Selectable::set_interactable(bool value) {
    interactable_ = value;
    // An element that stops being interactable gives up the focus.
    if (!value && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    UpdateState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && UISystem::GroupsAllowInteraction(gameObject());
}

void Selectable::UpdateState(bool instant) {
    Graphic* g = targetGraphic.get();
    if (transition != Transition::ColorTint || !g) return;
    // The order is the priority: a button that is both hovered and pressed gets pressedColor, and
    // a disabled one ignores the other flags.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
              : selected_       ? colors.selectedColor
                                : colors.normalColor;
    c = c * colors.colorMultiplier;
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::Select() {
    // Drops a request made while another selection change is still running, which would otherwise
    // nest.
    if (EventSystem::current()->alreadySelecting()) return;
    EventSystem::current()->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    Select();
    pressed_ = true;
    UpdateState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked here, so a press is still cleared if the element was disabled
    // while held down.
    if (e.button != 0) return;
    pressed_ = false;
    UpdateState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateState(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateState(false);
}
void Selectable::OnSelect() {
    selected_ = true;
    UpdateState(false);
}
void Selectable::OnDeselect() {
    selected_ = false;
    UpdateState(false);
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return nullptr;
    Vector2 from = RectTransformUtility::ScreenRect(rt).center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : allSelectablesArray()) {
        if (s == this || !s->IsInteractable()) continue;
        auto* srt = dynamic_cast<RectTransform*>(s->transform());
        if (!srt) continue;
        Vector2 d = RectTransformUtility::ScreenRect(srt).center() - from;
        float dot = Vector2::Dot(dir, d);
        // Skips candidates behind or exactly sideways, and those with the same centre, whose zero
        // distance would be divided by below.
        if (dot <= 0) continue;
        // For a unit dir this is the cosine of the angle divided by the distance, so near and
        // well-aligned candidates win. With dir (1, 0), an offset of (100, 0) scores 0.01 and (60,
        // 80) scores 0.006. On a tie the earlier one in the list stays.
        float score = dot / d.sqrMagnitude();
        if (score > bestScore) bestScore = score, best = s;
    }
    return best;
}

void Selectable::OnMove(Vector2 direction) {
    if (Selectable* next = FindSelectable(direction)) next->Select();
}

// ---- Button ----

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

void Button::OnSubmit() {
    Press();
}

// ---- Toggle ----

Toggle::~Toggle() = default;

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins over the group's current one, without callbacks.
        if (isOn_) group->NotifyToggleOn(this, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group_.get();
    // A group that may not be empty keeps its last toggle on.
    if (!value && isOn_ && g && !g->allowSwitchOff && g->isActiveAndEnabled()) {
        bool others = false;
        for (Toggle* t : g->ActiveToggles()) others |= t != this;
        if (!others) return;
    }
    // Setting the current value again runs no callback.
    if (isOn_ == value) return;
    // Stored before the group is told, so callbacks of the toggles being switched off already see
    // this one on. Their callbacks run before this toggle's own.
    isOn_ = value;
    if (value && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.get()) gr->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) set_isOn(!isOn_);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references to destroyed toggles.
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return !t.get() || t.get() == toggle; }),
        toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, because a callback may add or remove toggles.
    for (auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = ref.get();
        if (!t || t == toggle || !t->isOn_) continue;
        // Writes the flag directly: Set would apply the rule about keeping the last toggle on.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t.get() && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t.get() && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Lifted for the loop, since otherwise Set would refuse to switch off the last toggle.
    allowSwitchOff = true;
    for (auto& ref : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = ref.get()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

}  // namespace kq
