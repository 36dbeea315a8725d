// Form layout aids.
#include "screens/registration/FormLayoutAids.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "screens/registration/PageSnap.h"

namespace kq {

// Raises a form while one of its fields has focus and lowers it after the focus has been gone for
// eleven frames, a step per frame in both directions. The state is published in the static
// upPosBool, a single flag shared by all sliding forms, which SiginPageLayout reads in its own
// Update to hide the social buttons and move the greeting. The drop-down dimmer and the keyboard
// setting work on their own.
void InputFieldSlidingControl::Awake() {
    normalCount = 0;
}

void InputFieldSlidingControl::Update() {
    PostionAdjustment();
}

void InputFieldSlidingControl::PostionAdjustment() {
    bool editing = false;
    for (auto& field : slideInputFields)
        if (field && field->isFocused()) editing = true;
    if (editing) {
        UpPosition();
        upPosBool = true;
        normalCount = 0;
        return;
    }
    ++normalCount;
    // Frames 1 to 10 without focus leave the form where it is and frame 11 starts the way down, so
    // going from one field to another within that time keeps it raised.
    if (normalCount >= 11) {
        NormalPosition();
        upPosBool = false;
    }
}

void InputFieldSlidingControl::MoveTowards(Transform* target) {
    if (!upPanel || !target) return;
    Vector3 p = upPanel->position(), t = target->position();
    float f = SlideFraction(Time::deltaTime);
    upPanel->set_position({p.x + (t.x - p.x) * f, p.y + (t.y - p.y) * f, p.z + (t.z - p.z) * f});
}

void InputFieldSlidingControl::UpPosition() {
    MoveTowards(upPosition);
}
void InputFieldSlidingControl::NormalPosition() {
    MoveTowards(normalPos);
}

void SiginPageLayout::Update() {
    bool up = InputFieldSlidingControl::upPosBool;
    if (socialLoginButtons) socialLoginButtons->SetActive(!up);
    Transform* to = up ? helloDownPos.get() : helloNormalPos.get();
    if (helloKivoOjbect && to) helloKivoOjbect->set_position(to->position());
}

// The engine's drop-down reports no select events; the open list is watched instead.
void CountriedDropDownSelect::Update() {
    bool open = dropdown && dropdown->IsExpanded();
    // The dimming panel is switched just when the open state changes; with wasOpen_ false at
    // first, it is left untouched until the list opens once.
    if (open != wasOpen_ && blackPanel) blackPanel->SetActive(open);
    wasOpen_ = open;
}

void DemoIF::Awake() {
    InputField::touchOutsideKeyboardReachesApp = true;
}

}  // namespace kq
