// A language button of both shells' language lists: shows the language's own name and highlights
// the one chosen last.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/AppTranslation.h"
#include "services/ui/UiKit.h"

namespace kq {

class LanguageSelectionBtn : public Behaviour {
  public:
    int LanguageIndex = 0;
    static inline Ref<LanguageSelectionBtn> currentSelectedBtn;
    std::function<void(int)> OnClickAction;
    bool Selected = false;
    Ref<Text> displayText;
    Color selectedClr{1, 1, 1, 1}, unSelectedClr{0.13f, 0.12f, 0.2f, 1};
    Ref<Image> selectionBG;
    LanguageData data;

    void SetData(const LanguageData& language, int languageIndex);
    void UpdateUI();
    void OnClick();
    void Highlight(bool select);
    void OnEnable() override;
};

// A language button in the app's look (bordered card, highlight, the language's name), hidden
// until its page shows it; a click selects it.
LanguageSelectionBtn* CreateLanguageButton(const std::string& name, Transform* parent,
                                           const kit::Spot& spot);

}  // namespace kq
