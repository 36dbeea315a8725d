// Language buttons.
#include "services/ui/LanguageSelectionBtn.h"

#include "engine/core/GameObject.h"
#include "engine/text/Case.h"
#include "engine/tween/Tweens.h"

namespace kq {

void LanguageSelectionBtn::SetData(const LanguageData& language, int languageIndex) {
    data = language;
    LanguageIndex = languageIndex;
    Selected = false;
}

void LanguageSelectionBtn::UpdateUI() {
    Tweens::Kill(this);
    if (displayText) {
        Ref<Text> label = displayText;
        Tweens::To<Color>([label] { return label ? label->color : Color{}; },
                          [label](Color c) {
                              if (label) label->color = c;
                          },
                          Selected ? selectedClr : unSelectedClr, 0.2f, this);
        bool rtl = data.direction == "rtl";
        label->rightToLeft = rtl;
        label->set_text(rtl ? data.language_translated
                            : text::UppercaseFirst(data.language_translated));
    }
    if (selectionBG) {
        Ref<Image> bg = selectionBG;
        Tweens::To<float>([bg] { return bg ? bg->color.a : 0.0f; },
                          [bg](float a) {
                              if (bg) bg->color.a = a;
                          },
                          Selected ? 1.0f : 0.0f, 0.2f, this);
    }
}

void LanguageSelectionBtn::OnEnable() {
    UpdateUI();
}

void LanguageSelectionBtn::OnClick() {
    if (LanguageSelectionBtn* previous = currentSelectedBtn.get()) {
        previous->Selected = false;
        previous->UpdateUI();
    }
    currentSelectedBtn = this;
    Selected = true;
    UpdateUI();
    if (OnClickAction) OnClickAction(LanguageIndex);
}

void LanguageSelectionBtn::Highlight(bool select) {
    Selected = select;
    UpdateUI();
}

}  // namespace kq
