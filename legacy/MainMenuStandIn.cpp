// The older games menu's stand-in.
#include "legacy/MainMenuStandIn.h"

#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/AppTranslationManager.h"

namespace kq {

// Every enabling opens a new one-second window for Update.
void MainMenuStandIn::OnEnable() {
    pendingFor = 1.0f;
}

void MainMenuStandIn::Update() {
    // Guards the app_Translation read below, and also holds the countdown: the second starts
    // running only once the translation is there.
    if (!AppTranslationManager::mainAppTranslationDone) return;
    if (pendingFor > 0) {
        pendingFor -= Time::unscaledDeltaTime;
        if (GameObject* loading = loadingPanel.get(); loading && loading->activeSelf()) {
            loading->SetActive(false);
            // Ends the window at the first panel taken down, so a loading panel put up later is
            // left alone until the menu is enabled again.
            pendingFor = 0;
        }
    }
    if (Text* t = greeting.get()) {
        const std::string& text =
            AppTranslationManager::app_Translation->mainMenuPanels.welcomePanel.welcomeText;
        t->set_text(PlayerPrefs::GetString("languageDir") == "rtl" ? text::ShapeArabic(text)
                                                                   : text);
    }
}

void AfterSelectionPanel::OnEnable() {
    if (PlayerPrefs::GetInt("GameFirstStart") == 0) return;
    if (Transform* first = transform()->parent()) first->gameObject()->SetActive(false);
}

}  // namespace kq
