// The language panel of the first start: one button per server language, appearing one after
// another; Proceed stores the language, its direction and its loading text.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "services/ui/LanguageSelectionBtn.h"

namespace kq {

class LanguageFirstHandler : public Behaviour {
  public:
    std::vector<Ref<LanguageSelectionBtn>> languageButtons;
    Ref<Text> chooseYourLangText;
    Ref<Text> proceedText;
    std::function<void()> languageSelectionDone;
    int currentSelectedLangIndex = 0;

    void OnEnable() override;
    void OnLanguageBtnClicked(int index);
    void LanguageSelection();
    void EnableLanguageBtns(GameObject* object, float delay);

  private:
    const LanguageData* Entry(int index) const;
    void ShowWording(int index);
};

}  // namespace kq
