// Places a UI element by the reading direction: one anchor, pivot, position, scale and label
// alignment for left-to-right languages and another for right-to-left ones.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "services/ui/RectTransformExtensions.h"

namespace kq {

class UIArrange : public Behaviour {
  public:
    AnchorPresets ltrAnchorPreset = AnchorPresets::MiddleCenter;
    PivotPresets ltrPivotPreset = PivotPresets::MiddleCenter;
    Vector3 ltrAnchorPos;
    Vector3 ltrScale = Vector3::one();
    TextAnchor ltrTextAlignment = TextAnchor::MiddleLeft;
    AnchorPresets rtlAnchorPreset = AnchorPresets::MiddleCenter;
    PivotPresets rtlPivotPreset = PivotPresets::MiddleCenter;
    Vector3 rtlAnchorPos;
    Vector3 rtlScale = Vector3::one();
    TextAnchor rtlTextAlignment = TextAnchor::MiddleRight;
    RectTransform* rectTransform = nullptr;  // taken in Awake
    Ref<Text> _text;                         // the label on the same element, if any

    // Applies the placement of the stored reading direction.
    void SetData();

    void Awake() override;
    void OnEnable() override { SetData(); }
};

}  // namespace kq
