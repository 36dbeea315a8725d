// The settings tab.
#include "screens/menu/SettingsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "screens/menu/SettingsRules.h"
#include "services/ApiHandler.h"
#include "services/CommanMethods.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"
#include "services/SoundPause.h"
#include "services/SuccessAnswer.h"
#include "services/records/MenuRecords.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/LanguageSelectionBtn.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Runs the settings tab: its labels, the language choice, the sound switch, feedback, sharing, and
// the pages opened from it. Enabling the tab closes those pages and refreshes the stored values.
// OpenSubPage shows a page and puts its back step into GlobalScript::BackFromHader; that step
// hides the page and restores the plain title. Sound and feedback answers arrive later through
// callbacks, which check that the tab still exists before they touch its fields.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (object.get()) object->SetActive(on);
}

// Language numbers count from 1, while the buttons and the list positions count from 0. The result
// is null when no list is loaded or the number has no entry, so callers check it.
const LanguageData* Language(int languageInd) {
    if (!GlobalScript::languages) return nullptr;
    return menu::LanguageAt(GlobalScript::languages->data, languageInd);
}

// The screen texts, or empty ones before they are loaded.
const AppTranslation& Texts() {
    // A static object, because the function returns a reference that must outlive the call.
    // Callers can then read any text without a null check and get empty strings before loading.
    static const AppTranslation none{};
    return GlobalScript::app_Translation ? *GlobalScript::app_Translation : none;
}

void Put(const Ref<Text>& label, const std::string& text) {
    if (label.get()) kit::Show(label.get(), text);
}

}  // namespace

void SettingsHandler::Start() {
    SetAllText();
}

void SettingsHandler::OnEnable() {
    Setdata();
}

void SettingsHandler::OnDisable() {
    SetActive(Faq_Page, false);
}

// Runs from Start, so the labels are written once for this component, unlike the values in
// Setdata, which are refreshed each time the tab is enabled.
void SettingsHandler::SetAllText() {
    const Settings& s = Texts().mainMenuPanels.Settings;
    const Account& a = Texts().mainMenuPanels.Account;
    const RegisterationPanels& r = Texts().RegisterationPanels;
    Put(PreferencesTitleText, s.preferencesText);
    Put(Language_Text, s.languageText);
    Put(Sound_Text, s.soundsText);
    Put(NotificationTitle_Text, s.notificationSettingsText);
    Put(SendReminder_Text, s.sendReminderText);
    Put(otherSettings_Text, s.share_and_Feedback);
    Put(AboutGame_Text, s.aboutTheGameText);
    Put(GiveFeedback_Text, s.giveFeedbackText);
    Put(ShareApplication_Text, s.shareApplicationText);
    Put(Purpose_Text, s.purposeText);
    Put(RulesAndRegulations_Text, s.rulesAndRegulationsText);
    Put(FedbackTop_Text, s.writeUsAMessageHereText);
    Put(SendFeedback_Text, s.sendFeedbackText);
    Put(BackBottonText, r.Walk_through.backButton);
    Put(saveDateAndTime_Text, s.saveDateAndTimeText);
    Put(logOut_Text, a.logoutButtonText);
    Put(deleteAccount_Text, a.deleteAccountButtonText);
    if (FeedbackMessage_InputField.get())
        kit::SetPlaceholder(FeedbackMessage_InputField.get(), s.typeHereText);
    Put(legalDocument_Text, s.legalDocument_Text);
    // This label borrows a sign-up text and raises its first letter. OpenPrivacyPolicy builds its
    // title the same way, so a change here belongs there too.
    Put(privacyPolicy_Text, GlobalScript::UppercaseFirst(r.SignUpPanel.acceptTermsofusetext4));
    Put(EULA_Text, r.SignUpPanel.eulaTermstext);
    Put(termsAndConditions_Text, s.termsAndConditions_Text);
    Put(faq_Text, s.faq);
}

// Brings the tab back to its first view. The header title and the back step are not touched here.
// A device with no stored "app_sound" reads 0, so the switch shows off.
void SettingsHandler::Setdata() {
    for (const Ref<GameObject>* page :
         {&calenderPanel, &AboutUs_Page, &Feedback_Page, &LanguageSelectionPanel,
          &PrivacyPolicy_Page, &EULA_Page, &TermsAndConditions_Page, &Faq_Page, &LogOut_Page,
          &DeleteAccount_Page})
        SetActive(*page, false);
    // With no language list (or an index outside it) the row shows nothing.
    const LanguageData* language = Language(GlobalScript::LanguageInd());
    Put(Selected_Language_Text, !language                     ? std::string()
                                : GlobalScript::RightToLeft() ? language->language_change_text
                                                              : language->language_translated);
    // Set without notifying: showing the stored value is no change by the user.
    if (Toggle* sound = soundToggle.get())
        sound->SetIsOnWithoutNotify(PlayerPrefs::GetInt("app_sound", 0) == 1);
    AddAboutRows();
}

void SettingsHandler::AddAboutRows() {
    Transform* content = AboutUs_Content.get();
    // Setdata calls this on every enable, and the child count keeps the rows from being added
    // twice. When the about list was empty the content stays empty, so the next enable tries
    // again.
    if (!content || content->childCount() > 0 || !AboutTitle_Prefab || !AboutDes_Text_Prefab)
        return;
    for (const AboutAppDetail& about : GlobalScript::userGeneral.aboutApp) {
        GameObject* title = Instantiate(AboutTitle_Prefab, content);
        // The title's text sits in a child that must be named "text"; without it the row is still
        // made, but the heading is not written.
        if (Transform* label = title->transform()->Find("text"))
            if (Text* text = label->gameObject()->GetComponent<Text>())
                kit::Show(text, about.heading);
        // Here the first Text found below the prefab is used, whatever its name, and the true
        // argument includes inactive objects.
        GameObject* paragraph = Instantiate(AboutDes_Text_Prefab, content);
        if (Text* text = paragraph->GetComponentInChildren<Text>(true))
            kit::Show(text, menu::NormaliseParagraph(about.paragraph));
    }
}

// --- Header steps ---

void SettingsHandler::SetBackTitle() {
    DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention,
                                    Texts().mainMenuPanels.Profile.settingsText);
}

// The back step is one global slot, so the page opened last owns it. The member pointer lets each
// page supply its own way to close. The title and back step are set even when the page object is
// missing.
void SettingsHandler::OpenSubPage(const Ref<GameObject>& page, const std::string& title,
                                  void (SettingsHandler::*back)()) {
    DelegateHandler::SetHeaderTitle("Title_With_Back", DomainType::Attention, title);
    // The step stays in a global and can outlive this component, so it holds a Ref and does
    // nothing once the component is gone.
    Ref<SettingsHandler> self(this);
    GlobalScript::BackFromHader = [self, back] {
        if (SettingsHandler* h = self.get()) (h->*back)();
    };
    SetActive(page, true);
}

void SettingsHandler::BackTo(const Ref<GameObject>& page) {
    SetBackTitle();
    SetActive(page, false);
}

void SettingsHandler::BackFromLanguage() {
    BackTo(LanguageSelectionPanel);
}
void SettingsHandler::BackFromReminder() {
    BackTo(calenderPanel);
}
void SettingsHandler::BackFromAboutUs() {
    BackTo(AboutUs_Page);
}
void SettingsHandler::BackFromFeedback() {
    BackTo(Feedback_Page);
}
void SettingsHandler::BackFromShareApp() {
    SetBackTitle();
}
void SettingsHandler::BackFromOtherPage() {
    // The four pages share this step, which does not know which one is open, so it hides them all.
    for (const Ref<GameObject>* page :
         {&PrivacyPolicy_Page, &EULA_Page, &TermsAndConditions_Page, &Faq_Page})
        SetActive(*page, false);
    SetBackTitle();
}

// --- Language ---

void SettingsHandler::ClickToLanguage() {
    OpenSubPage(LanguageSelectionPanel, Texts().mainMenuPanels.Settings.languageText,
                &SettingsHandler::BackFromLanguage);
    // Starts again from the language in use, so a choice made earlier and not confirmed is
    // dropped.
    currentSelectedLangIndex = GlobalScript::LanguageInd();
    // The smaller of the two numbers counts: with 3 languages and 5 buttons, 3 buttons are filled
    // and 2 stay hidden; with 5 languages and 3 buttons, the last 2 languages are not offered.
    const size_t count = GlobalScript::languages ? std::min(GlobalScript::languages->data.size(),
                                                            languageButtons.size())
                                                 : 0;
    // Stops the appearances still pending from an earlier opening. Otherwise they could show
    // buttons that the loop below has just hidden, ahead of their new turn.
    Tweens::Kill(this);
    Ref<SettingsHandler> self(this);
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        LanguageSelectionBtn* button = languageButtons[i].get();
        if (!button) continue;
        // Done before the count check, so buttons without a language are reset and hidden as well.
        button->gameObject()->SetActive(false);
        button->Highlight(false);
        if (i >= count) continue;
        button->SetData(GlobalScript::languages->data[i], int(i));
        button->OnClickAction = [self](int index) {
            if (self.get()) self->OnLanguageBtnClicked(index);
        };
        // One after another: each appears after its own interval.
        Ref<GameObject> target(button->gameObject());
        // Each button has a sequence of its own, and the growing order comes from the delay for
        // its position. The target is held by Ref because the button may be destroyed before its
        // interval ends.
        Tweens::Sequence(this)
            ->AppendInterval(menu::LanguageButtonDelay(int(i)))
            ->AppendCallback([target] {
                if (target.get()) target->SetActive(true);
            });
    }
    if (proceedBtn.get()) proceedBtn->set_interactable(false);
    const LanguageData* current = Language(currentSelectedLangIndex);
    // The language in use may have no button: language 4 with a count of 3 stops here, before the
    // index below would point past the filled buttons.
    if (!current || size_t(currentSelectedLangIndex) > count) return;
    // Language 2 belongs to languageButtons[1], hence the minus one.
    if (LanguageSelectionBtn* button = languageButtons[size_t(currentSelectedLangIndex - 1)].get())
        button->OnClick();
    // Wording and the disabled proceed button are set here directly, so they hold even when the
    // button is not wired and whatever OnClick did to them.
    ShowLanguageWording(*current);
    if (proceedBtn.get()) proceedBtn->set_interactable(false);
}

void SettingsHandler::ShowLanguageWording(const LanguageData& language) {
    // The page speaks the language being chosen.
    if (Text* title = chooseYourLangText.get()) {
        // Only this title and the proceed caption follow the choice; the other labels of the tab
        // are left alone until the language is really changed.
        title->set_text(language.language_change_text);
    }
    if (Text* proceed = proceedText.get()) {
        proceed->set_text(language.proceedButtonText);
    }
}

void SettingsHandler::OnLanguageBtnClicked(int index) {
    // Button 0 stands for language 1.
    currentSelectedLangIndex = index + 1;
    if (const LanguageData* language = Language(currentSelectedLangIndex))
        ShowLanguageWording(*language);
    // LanguageSelection tests the same rule again, so the button's state and the action agree.
    if (proceedBtn.get())
        proceedBtn->set_interactable(
            menu::ProceedEnabled(currentSelectedLangIndex, GlobalScript::LanguageInd()));
}

void SettingsHandler::LanguageSelection() {
    // Kept in a local so that the comparison after ChangeLanguage is made with the language that
    // was asked for.
    const int index = currentSelectedLangIndex;
    const LanguageData* language = Language(index);
    if (!language || !menu::ProceedEnabled(index, GlobalScript::LanguageInd())) return;
    // Only the failure branch below takes this overlay down. On success the canvas resets the
    // app's loading, or the splash scene is loaded when there is no canvas.
    Overlay::ShowLoading();
    CommanMethods::ChangeLanguage(index, language->direction, language->languageLoadingText,
                                  GlobalScript::fileName, [](bool ok, const std::string& message) {
                                      if (ok) {
                                          if (CommanCanvas* overlay = CommanCanvas::Instance.get())
                                              overlay->ResetAppLoading();
                                          else
                                              SceneManager::LoadSceneAsync(kSplashScene);
                                          return;
                                      }
                                      Debug::LogWarning("Language change failed: " + message);
                                      Overlay::HideLoading();
                                      Overlay::ShowError("ERROR", message);
                                  });
    // The new language's loading statement while its texts come (unless it already failed).
    if (GlobalScript::LanguageInd() == index)
        if (CommanCanvas* overlay = CommanCanvas::Instance.get()) overlay->LangugesetAppLoading();
}

// --- Sound ---

void SettingsHandler::SetKivoSound() {
    // The switch takes effect on the device at once and the service is told afterwards. The
    // callback undoes the change if the service does not take it.
    Toggle* sound = soundToggle.get();
    if (!sound) return;
    const bool on = sound->isOn();
    Debug::Log(std::string("settting     soundToggle.isOn    ") + (on ? "True" : "False"));
    PlayerPrefs::SetInt("app_sound", on ? 1 : 0);
    // SoundPause works the other way round from the switch: sound on means pause false.
    SoundPause::Set(!on);
    Debug::Log(on ? "Kivo Sounds are turned on" : "Kivo Sounds are turned off");
    ApiHandler* api = ApiHandler::Instance();
    // Without the service object the choice stays on this device, with nothing to undo it.
    if (!api) return;
    Ref<SettingsHandler> self(this);
    api->ApiKivoSetSettings("app_sound", on, [self, on](bool ok, const std::string& body) {
        // Both parts are needed: the request can go through and the answer still be a refusal. The
        // log further down tells the two cases apart.
        if (ok && SaysSuccess(body)) return;
        // The service kept the old value: so does the device, and the player is told.
        Debug::LogWarning("update-user-setting app_sound not taken; the switch goes back");
        // When the tab is gone there is no switch to correct, but the stored value and the pause
        // state are still put back.
        SettingsHandler* h = self.get();
        Toggle* sound = h ? h->soundToggle.get() : nullptr;
        // A later change of the switch has its own answer coming.
        if (sound && sound->isOn() != on) return;
        // Notifying here would report the way back as a new change of the switch.
        if (sound) sound->SetIsOnWithoutNotify(!on);
        // If turning the sound on was refused, on is true: the switch goes off, 0 is stored and
        // the sound is paused again.
        PlayerPrefs::SetInt("app_sound", on ? 0 : 1);
        SoundPause::Set(on);
        Debug::Log("update-user-setting: " + std::string(ok ? "refused" : "no connection"));
        Overlay::ShowError("ERROR",
                           GlobalScript::RightToLeft()
                               ? "تعذر حفظ إعداد الصوت. يرجى المحاولة مرة أخرى."
                               : "The sound setting could not be saved. Please try again.");
    });
}

// --- Reminders, about, legal pages, FAQ ---

void SettingsHandler::ClickToReminder() {
    // The reminders panel is the scene's (calenderPanel); showing it refreshes it.
    OpenSubPage(calenderPanel, Texts().mainMenuPanels.Settings.sendReminderText,
                &SettingsHandler::BackFromReminder);
    // OpenSubPage skips a missing panel without a word, so this log is what explains why only the
    // header changed.
    if (!calenderPanel.get()) Debug::Log("Reminders: no reminders panel in this scene");
}

void SettingsHandler::ClickToAboutUs() {
    OpenSubPage(AboutUs_Page, Texts().mainMenuPanels.Settings.aboutTheGameText,
                &SettingsHandler::BackFromAboutUs);
}

void SettingsHandler::OpenPrivacyPolicy() {
    // The title repeats the label's wording from SetAllText. Like the other legal pages and the
    // FAQ, this page closes through BackFromOtherPage.
    OpenSubPage(
        PrivacyPolicy_Page,
        GlobalScript::UppercaseFirst(Texts().RegisterationPanels.SignUpPanel.acceptTermsofusetext4),
        &SettingsHandler::BackFromOtherPage);
}

void SettingsHandler::OpenEula() {
    OpenSubPage(EULA_Page, Texts().RegisterationPanels.SignUpPanel.eulaTermstext,
                &SettingsHandler::BackFromOtherPage);
}

void SettingsHandler::OpenTermsAndConditions() {
    OpenSubPage(TermsAndConditions_Page, Texts().mainMenuPanels.Settings.termsAndConditions_Text,
                &SettingsHandler::BackFromOtherPage);
}

void SettingsHandler::OpenFaq() {
    OpenSubPage(Faq_Page, Texts().mainMenuPanels.Settings.faq, &SettingsHandler::BackFromOtherPage);
}

// --- Feedback ---

void SettingsHandler::ClickToFeedback() {
    OpenSubPage(Feedback_Page, Texts().mainMenuPanels.Settings.giveFeedbackText,
                &SettingsHandler::BackFromFeedback);
    // Hides a result still showing from an earlier message. Text left in the field is not cleared.
    SetActive(Feedback_StatusBar, false);
}

void SettingsHandler::SendFeedBack() {
    InputField* field = FeedbackMessage_InputField.get();
    if (!field || field->text().empty()) return;
    ApiHandler* api = ApiHandler::Instance();
    // Checked before the loading overlay goes up, because without a request no answer would come
    // to take it down.
    if (!api) {
        Overlay::ShowError("ERROR", "The connection to the server is not set up");
        return;
    }
    Overlay::ShowLoading();
    Ref<SettingsHandler> self(this);
    api->ApiUserFeedback(json::ToJson(UserFeedback{field->text()}),
                         [self](bool ok, const std::string& body) {
                             // Comes before the check on the tab: the overlay does not belong to
                             // it and would stay up if the tab were gone when the answer came.
                             Overlay::HideLoading();
                             // A failed request is reported by the error overlay alone. The status
                             // bar is kept for answers that arrived, whether they accept or
                             // refuse.
                             if (!ok) {
                                 Overlay::ShowError("ERROR", body);
                                 return;
                             }
                             SettingsHandler* h = self.get();
                             if (!h) return;
                             // A refusal or an unreadable answer keeps the typed text.
                             const bool success = SaysSuccess(body);
                             Debug::Log(success ? "Feedback Success" : "Feedback Not Success");
                             if (success && h->FeedbackMessage_InputField.get())
                                 h->FeedbackMessage_InputField->set_text("");
                             h->SetFeedbackStatusBar(success);
                         });
}

// Fills the bar and shows it for a short time. Its parts are found by the child names "text" and
// "right_icon", and a missing part or sprite leaves the rest working.
void SettingsHandler::SetFeedbackStatusBar(bool success) {
    GameObject* bar = Feedback_StatusBar.get();
    if (!bar) return;
    if (Image* image = bar->GetComponent<Image>(); image && CommanResources::Instance)
        if (SpritePtr sprite = success ? CommanResources::Instance->completedBarSprite
                                       : CommanResources::Instance->incompletedBarSprite)
            image->sprite = sprite;
    if (Transform* label = bar->transform()->Find("text"))
        if (Text* text = label->gameObject()->GetComponent<Text>())
            kit::Show(text, success ? "\u201CThank you for sharing this with us\u201D"
                                    : "\u201CSomething went wrong\u201D");
    if (Transform* icon = bar->transform()->Find("right_icon"))
        icon->gameObject()->SetActive(success);
    bar->SetActive(true);
    // A newer result keeps the bar for its own two seconds.
    const int token = ++feedbackBarToken_;
    Ref<SettingsHandler> self(this);
    Ref<GameObject> target(bar);
    Tweens::DelayedCall(
        menu::kResultBarSeconds,
        [self, target, token] {
            // If a second result arrives while the first is showing, the counter goes from 1 to 2.
            // The first call then finds 2 instead of its own 1 and leaves the bar, and the second
            // call hides it.
            if (self.get() && self->feedbackBarToken_ == token && target.get())
                target->SetActive(false);
        },
        false, bar);
}

// --- Share ---

void SettingsHandler::ClickToShareApplication() {
    // Share sends whatever shareMessage holds, so it has to be set first. The methods for single
    // apps below do not set it themselves.
    shareMessage = GlobalScript::androidAppUrl;
    Share("");
}

void SettingsHandler::Share(const std::string& targetPackage) {
    kits::ShareRequest request;
    request.subject = "Kivoquest";
    request.text = shareMessage;
    request.targetPackage = targetPackage;
    kits::Kits::Share().Share(request, [](kits::ShareResult result, const std::string& target) {
        // The result is used as an index, so the names must stand in the order of the ShareResult
        // values, and a new value there needs a name here.
        const char* names[] = {"Unknown", "Shared", "NotShared"};
        Debug::Log(std::string("Share result: ") + names[int(result)] +
                   ", selected app: " + target);
    });
}

void SettingsHandler::WhatsAppShare() {
    Debug::Log("WhatsAppShare");
    // The three direct shares differ only in the Android package name they pass on.
    Share("com.whatsapp");
}
void SettingsHandler::FacebookShare() {
    Debug::Log("FacebookShare");
    Share("com.facebook.katana");
}
void SettingsHandler::InstagramShare() {
    Debug::Log("InstagramShare");
    Share("com.instagram.android");
}

// --- Log-out and deletion pages ---

void SettingsHandler::ClickToLogout() {
    // Shown without OpenSubPage, so the header keeps its title and back step. Setdata hides this
    // page and the deletion page when the tab is next enabled.
    SetActive(LogOut_Page, true);
}
void SettingsHandler::ClickToDeleteAccount() {
    SetActive(DeleteAccount_Page, true);
}

}  // namespace kq
