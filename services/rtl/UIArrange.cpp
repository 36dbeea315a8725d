// Direction-dependent placement of a UI element.
#include "services/rtl/UIArrange.h"

#include "engine/core/GameObject.h"
#include "services/GlobalScript.h"

namespace kq {

// Takes the element's rect and its optional label once, then applies one of two complete
// placements each time the element is enabled. Awake has to come first: without a rect, SetData
// returns and changes nothing, the label included.
void UIArrange::Awake() {
    rectTransform = dynamic_cast<RectTransform*>(transform());
    _text = GetComponent<Text>();
}

void UIArrange::SetData() {
    if (!rectTransform) return;
    const bool rtl = GlobalScript::RightToLeft();
    const Vector3 pos = rtl ? rtlAnchorPos : ltrAnchorPos;
    RectTransformExtensions::SetAnchor(rectTransform, rtl ? rtlAnchorPreset : ltrAnchorPreset, 0,
                                       0);
    RectTransformExtensions::SetPivot(rectTransform, rtl ? rtlPivotPreset : ltrPivotPreset);
    // Written after the anchor and pivot, because an anchored position is measured from the one to
    // the other.
    rectTransform->set_anchoredPosition({pos.x, pos.y});
    rectTransform->set_localScale(rtl ? rtlScale : ltrScale);
    if (Text* label = _text.get()) label->alignment = rtl ? rtlTextAlignment : ltrTextAlignment;
}

}  // namespace kq
