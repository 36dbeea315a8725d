// Language buttons.
#include "services/ui/LanguageSelectionBtn.h"

#include "engine/core/GameObject.h"
#include "engine/text/Case.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

namespace kq {

// Builds language buttons and keeps one marked as the chosen one. SetData stores the language and
// clears the mark without redrawing; the look follows at the next UpdateUI, which OnEnable,
// OnClick and Highlight call. The buttons share the static currentSelectedBtn, through which a
// click unmarks the button clicked before it.
void LanguageSelectionBtn::SetData(const LanguageData& language, int languageIndex) {
    data = language;
    LanguageIndex = languageIndex;
    Selected = false;
}

void LanguageSelectionBtn::UpdateUI() {
    // Ends the fades of an earlier call, started with the same `this`, so that two fades do not
    // write one colour.
    Tweens::Kill(this);
    if (displayText) {
        // The fades hold their own Ref and test it at each step, because the label can go away
        // before they end.
        Ref<Text> label = displayText;
        Tweens::To<Color>([label] { return label ? label->color : Color{}; },
                          [label](Color c) {
                              if (label) label->color = c;
                          },
                          Selected ? selectedClr : unSelectedClr, 0.2f, this);
        bool rtl = data.direction == "rtl";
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
    // A second click on the same button unmarks it here and marks it again below, so it ends up
    // selected.
    if (LanguageSelectionBtn* previous = currentSelectedBtn.get()) {
        previous->Selected = false;
        previous->UpdateUI();
    }
    currentSelectedBtn = this;
    Selected = true;
    UpdateUI();
    // Called last, so the handler already finds the new selection in place.
    if (OnClickAction) OnClickAction(LanguageIndex);
}

// Changes this button's mark only: currentSelectedBtn stays as it is and OnClickAction is not
// called.
void LanguageSelectionBtn::Highlight(bool select) {
    Selected = select;
    UpdateUI();
}

LanguageSelectionBtn* CreateLanguageButton(const std::string& name, Transform* parent,
                                           const kit::Spot& spot) {
    using namespace kit;
    Image* border = Fill(name, parent, Palette::fieldBorder, spot);
    // Eight less in each direction leaves a border four wide on every side.
    const Vector2 inner = spot.size - Vector2{8, 8};
    Image* face = Fill("Face", border->transform(), Palette::card, Spot::Centre({}, inner));
    face->raycastTarget = false;
    Image* highlight =
        Fill("Highlight", border->transform(), Palette::brand, Spot::Centre({}, inner));
    highlight->color.a = 0;
    highlight->raycastTarget = false;
    Text* label = Label("Name", border->transform(), "", 48, Palette::ink, TextAnchor::MiddleCenter,
                        Spot::Centre({}, spot.size - Vector2{60, 20}));
    auto* button = border->gameObject()->AddComponent<Button>();
    button->targetGraphic = border;
    auto* language = border->gameObject()->AddComponent<LanguageSelectionBtn>();
    language->displayText = label;
    language->selectionBG = highlight;
    language->selectedClr = Color::white();
    language->unSelectedClr = Palette::ink;
    Bind(button, language, &LanguageSelectionBtn::OnClick);
    border->gameObject()->SetActive(false);
    return language;
}

}  // namespace kq
