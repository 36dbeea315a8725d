// The older menu's settings page: six switches mirrored with the server, the questions pages,
// the legal pages and the log-out.
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/APIsManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/Panels.h"
#include "services/SoundPause.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

using legacy::Show;

namespace {

void SetLabel(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->set_text(value);
}

void SetSwitch(const Ref<Toggle>& toggle, bool on) {
    if (Toggle* t = toggle.get()) t->set_isOn(on);
}

}  // namespace

// Checks the whole parent chain, so a page that is active under a hidden parent counts as not
// showing. The switch handlers below return early when this is false, so a switch that changes
// while the page is hidden neither stores nor sends anything.
bool GameSelectionMenu::SettingsShowing() const {
    const GameObject* page = settingsPanel.get();
    return page && page->activeInHierarchy();
}

// Puts the page into its opening state first and asks for the questions last. The page is
// therefore visible before the answer arrives, and without an APIsManager it still opens with
// whatever question texts the labels already hold.
void GameSelectionMenu::SettingsButton() {
    ActivateDeactivatePanels(settingsPanel.get(), accountPanel.get(), nullptr, nullptr);
    ActivateDeactivatePanels(profilePanel.get(), personalInfoPanel.get(),
                             personalInfoPanelRTL.get(), changePasswordPanel.get());
    const bool rtl = Rtl();
    Show(rtlSettingsPage, rtl);
    Show(ltrSettingsPage, !rtl);
    AllEditableCanvasOff();
    ClosePasswordPanel();
    PersonalInfoTextSave();
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    // The answer can arrive after this menu is gone, so the callback keeps a Ref and does nothing
    // once it no longer resolves.
    Ref<GameSelectionMenu> self(this);
    api->StartCoroutine(api->FAQs([self] {
        if (GameSelectionMenu* m = self.get()) m->FAQText();
    }));
}

// Sets the left-to-right and the right-to-left switch of each setting from the same stored number,
// so both layouts agree whichever one is open. Only a stored 1 turns a switch on; 0 or any other
// number shows it off.
void GameSelectionMenu::GettingSettings() {
    // These keys are also the names the handlers below pass to KivoSetSettings, so a key has to be
    // changed in both places.
    const std::pair<const char*, std::pair<Ref<Toggle>*, Ref<Toggle>*>> keys[] = {
        {"daily_training", {&dailyTrainingToggle, &rtlDailyTrainingToggle}},
        {"game_version", {&gameVersionToggle, &rtlGameVersionToggle}},
        {"app_version", {&appVersionToggle, &rtlAppVersionToggle}},
        {"new_game", {&newGameToggle, &rtlNewGameToggle}},
        {"app_sound", {&soundToggle, &rtlSoundToggle}},
        {"tutorials", {&tutorialToggle, &rtlTutorialToggle}},
    };
    for (const auto& [key, pair] : keys) {
        const bool on = PlayerPrefs::GetInt(key) == 1;
        SetSwitch(*pair.first, on);
        SetSwitch(*pair.second, on);
    }
}

// Reads only the switch of the current reading direction. The stored value and the pause are set
// before the server is told, so they take effect even without an APIsManager.
void GameSelectionMenu::SetKivoSound() {
    if (!SettingsShowing()) return;
    const Toggle* t = (Rtl() ? rtlSoundToggle : soundToggle).get();
    if (!t) return;
    const bool on = t->isOn();
    PlayerPrefs::SetInt("app_sound", on ? 1 : 0);
    // The argument is the opposite of the switch: sound on stores 1 and calls Set(false).
    SoundPause::Set(!on);
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(api->KivoSetSettings("app_sound", on));
}

// Follows the same path as the sound switch, but has no immediate effect beyond the stored number
// and the server request.
void GameSelectionMenu::SetKivoTutorialStatus() {
    if (!SettingsShowing()) return;
    const Toggle* t = (Rtl() ? rtlTutorialToggle : tutorialToggle).get();
    if (!t) return;
    const bool on = t->isOn();
    PlayerPrefs::SetInt("tutorials", on ? 1 : 0);
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(api->KivoSetSettings("tutorials", on));
}

// Shared path of the four notification switches. The caller passes the switch itself, so unlike
// the sound and tutorial handlers it needs no choice by reading direction.
void GameSelectionMenu::Notification(const char* key, Toggle* notificationToggle) {
    if (!SettingsShowing() || !notificationToggle) return;
    const bool on = notificationToggle->isOn();
    Debug::Log(std::string("daily notification    ") + (on ? "True" : "False"));
    // Stored on the device only by the next start-up's settings request.
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(api->KivoSetSettings(key, on));
}

void GameSelectionMenu::NotificationDailyTraining(Toggle* notificationToggle) {
    Notification("daily_training", notificationToggle);
}
void GameSelectionMenu::NotificationGameVr(Toggle* notificationToggle) {
    Notification("game_version", notificationToggle);
}
void GameSelectionMenu::NotificationAppVr(Toggle* notificationToggle) {
    Notification("app_version", notificationToggle);
}
void GameSelectionMenu::NotificationNewGame(Toggle* notificationToggle) {
    Notification("new_game", notificationToggle);
}

void GameSelectionMenu::GetNotificationSettings(const std::string& notificationType,
                                                Toggle* notificationToggle) {
    if (!notificationToggle) return;
    // The reverse of the start-up's reading: on while the stored value is 0.
    notificationToggle->set_isOn(PlayerPrefs::GetInt(notificationType) == 0);
    Debug::Log(notificationType + " " + (notificationToggle->isOn() ? "True" : "False"));
}

// Only picks the layout. The texts come from FAQText, which runs when the request started by
// SettingsButton calls back.
void GameSelectionMenu::FAQsButton() {
    Event("FAQ");
    const bool rtl = Rtl();
    Show(rtlFAQs, rtl);
    Show(ltrFAQs, !rtl);
}

// Copies the shared FAQ record into the labels of the current reading direction only, so after a
// change of direction it has to run again to fill the other set.
void GameSelectionMenu::FAQText() {
    const kq::FAQs& f = APIsManager::fAQs;
    const std::string* questions[] = {&f.question_1, &f.question_2, &f.question_3, &f.question_4,
                                      &f.question_5, &f.question_6, &f.question_7, &f.question_8,
                                      &f.question_9, &f.question_10};
    const std::string* answers[] = {&f.answer_1, &f.answer_2, &f.answer_3, &f.answer_4,
                                    &f.answer_5, &f.answer_6, &f.answer_7, &f.answer_8,
                                    &f.answer_9, &f.answer_10};
    if (Rtl()) {
        SetLabel(rtl_faq_text, f.faq_text1 + "\n" + f.faq_text2 + "\n" + f.faq_text3);
        ArabicLineFixer* wrap = ArabicLineFixer::instance();
        for (size_t i = 0; i < 10; ++i) {
            // The scene's lists may hold fewer than ten labels; a missing one becomes null here
            // and is skipped below.
            Text* q = i < rtl_question.size() ? rtl_question[i].get() : nullptr;
            Text* a = i < rtl_answer.size() ? rtl_answer[i].get() : nullptr;
            // The first two questions are set directly, the others go through the line fixer. With
            // no fixer instance, questions three to ten and the answers keep their previous text.
            if (q && i < 2)
                q->set_text(*questions[i]);
            else if (q && wrap)
                wrap->SetArabicText(q, *questions[i], 12);
            if (a && wrap) wrap->SetArabicText(a, *answers[i], 12);
        }
        return;
    }
    SetLabel(faq_text, f.faq_text1 + "\n" + f.faq_text2 + "\n" + f.faq_text3);
    for (size_t i = 0; i < 10; ++i) {
        if (i < question.size()) SetLabel(question[i], *questions[i]);
        if (i < answer.size()) SetLabel(answer[i], *answers[i]);
    }
}

void GameSelectionMenu::PrivacyPolicyButton() {
    Event("Privacy_Policy");
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    if (GameObject* p = api->privacyPolicyPanel.get()) {
        // Siblings are drawn in order, so the last place puts this panel over the others under the
        // same parent.
        p->transform()->SetAsLastSibling();
        p->SetActive(true);
    }
    // Lays the panel out at once instead of at the end of the frame.
    Canvas::ForceUpdateCanvases();
}

void GameSelectionMenu::TermsConditionButton() {
    Event("Terms_And_Condition");
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    if (GameObject* p = api->termsNConditionPanel.get()) {
        p->transform()->SetAsLastSibling();
        p->SetActive(true);
    }
}

// The log-out starts at once, while the switch to the training tab follows 0.05 seconds later and
// happens even when there is no APIsManager.
void GameSelectionMenu::LogOut() {
    Event("LogOut");
    Show(logOutPanel, false);
    Ref<GameSelectionMenu> self(this);
    Invoke(
        [self] {
            if (GameSelectionMenu* m = self.get()) m->TrainingButton();
        },
        0.05f);
    if (APIsManager* api = APIsManager::instance()) api->LogOut();
}

}  // namespace kq
