// The first-start language panel.
#include "screens/registration/LanguageFirstHandler.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "screens/registration/FirstScreensRules.h"
#include "services/GlobalScript.h"

namespace kq {

// Fills the language buttons each time the panel is enabled, reveals them one by one and remembers
// the tapped index until Proceed stores it. Entry returns null for a missing list or an index
// outside it, and ShowWording and LanguageSelection then do nothing. A tap comes back through the
// button's OnClickAction and changes the panel's wording at once, while the settings are written
// in LanguageSelection alone.
const LanguageData* LanguageFirstHandler::Entry(int index) const {
    if (!GlobalScript::languages || index < 0 || index >= int(GlobalScript::languages->data.size()))
        return nullptr;
    return &GlobalScript::languages->data[size_t(index)];
}

void LanguageFirstHandler::ShowWording(int index) {
    const LanguageData* entry = Entry(index);
    if (!entry) return;
    // Each text lays out in its own direction: the wording of the language shown.
    if (chooseYourLangText) chooseYourLangText->set_text(entry->language_change_text);
    if (proceedText) proceedText->set_text(entry->proceedButtonText);
}

void LanguageFirstHandler::OnEnable() {
    size_t count = GlobalScript::languages ? GlobalScript::languages->data.size() : 0;
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        LanguageSelectionBtn* button = languageButtons[i];
        if (!button) continue;
        // Hidden before the count is checked, so spare buttons stay hidden: with five buttons and
        // three languages, the last two are never scheduled to appear.
        button->gameObject()->SetActive(false);
        if (i >= count) continue;
        button->SetData(GlobalScript::languages->data[i], int(i));
        Ref<LanguageFirstHandler> self(this);
        button->OnClickAction = [self](int index) {
            if (self) self->OnLanguageBtnClicked(index);
        };
        // The first three buttons appear after 1.0, 1.3 and 1.6 seconds.
        EnableLanguageBtns(button->gameObject(), LanguageButtonDelay(int(i)));
    }
    currentSelectedLangIndex = 0;
    if (!languageButtons.empty() && languageButtons[0] && count > 0) languageButtons[0]->OnClick();
    // Called on its own as well, so the first language's wording shows even when there is no first
    // button to click.
    ShowWording(currentSelectedLangIndex);
}

void LanguageFirstHandler::EnableLanguageBtns(GameObject* object, float delay) {
    Ref<GameObject> target(object);
    Tweens::DelayedCall(
        delay,
        [target] {
            if (target) target->SetActive(true);
        },
        false, this);
}

void LanguageFirstHandler::OnLanguageBtnClicked(int index) {
    currentSelectedLangIndex = index;
    ShowWording(index);
}

void LanguageFirstHandler::LanguageSelection() {
    const LanguageData* entry = Entry(currentSelectedLangIndex);
    if (!entry) return;
    // The stored number counts from 1, so the button at index 0 is saved as 1.
    GlobalScript::SetLanguageInd(currentSelectedLangIndex + 1);
    GlobalScript::SetLanguageDir(entry->direction);
    PlayerPrefs::SetString("loadingText", entry->languageLoadingText);
    // Comes last, because the receiver hides this panel and starts the translation check for the
    // language just stored.
    if (languageSelectionDone) languageSelectionDone();
}

}  // namespace kq
