// The games menu's settings tab: language, sound, reminders, the about and feedback pages, sharing,
// the legal pages, FAQ, log-out and account deletion; each sub-page puts its back step into the
// shared header.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class LanguageSelectionBtn;
struct LanguageData;

class SettingsHandler : public Behaviour {
  public:
    // Fixed labels, filled from the screen texts before the first frame.
    Ref<Text> PreferencesTitleText, Language_Text, Sound_Text, NotificationTitle_Text,
        SendReminder_Text, otherSettings_Text, AboutGame_Text, GiveFeedback_Text,
        ShareApplication_Text, Purpose_Text, RulesAndRegulations_Text, FedbackTop_Text,
        SendFeedback_Text, BackBottonText;
    Ref<Text> chooseYourLangText, proceedText;
    Ref<Text> saveDateAndTime_Text, legalDocument_Text, privacyPolicy_Text, EULA_Text,
        termsAndConditions_Text, faq_Text, logOut_Text, deleteAccount_Text;
    Ref<InputField> FeedbackMessage_InputField;
    Ref<Text> Selected_Language_Text;
    std::vector<Ref<LanguageSelectionBtn>> languageButtons;
    Ref<Button> proceedBtn;
    Ref<Toggle> soundToggle;
    // The reminder calendar's panel; shown by ClickToReminder, hidden by every enabling.
    Ref<GameObject> calenderPanel;
    Ref<GameObject> AboutUs_Page, Feedback_Page, LanguageSelectionPanel;
    // Children "text" (label) and "right_icon".
    Ref<GameObject> Feedback_StatusBar;
    // Row templates of the about page: a heading (with a child "text") and a paragraph.
    Prefab AboutTitle_Prefab, AboutDes_Text_Prefab;
    Ref<GameObject> LogOut_Page, DeleteAccount_Page;
    Ref<Transform> AboutUs_Content;
    // The pages the scene's settings rows open besides the above (legal pages, FAQ).
    Ref<GameObject> PrivacyPolicy_Page, EULA_Page, TermsAndConditions_Page, Faq_Page;

    int currentSelectedLangIndex = 0;
    std::string shareMessage;

    void Start() override;
    void OnEnable() override;
    // Leaving the tab leaves its pages outside the settings page too (the FAQ page).
    void OnDisable() override;

    void SetAllText();
    void Setdata();
    void ClickToLanguage();
    void OnLanguageBtnClicked(int index);
    void LanguageSelection();
    void SetKivoSound();
    void ClickToReminder();
    void ClickToAboutUs();
    void ClickToFeedback();
    void SendFeedBack();
    void SetFeedbackStatusBar(bool success);
    void ClickToShareApplication();
    void WhatsAppShare();
    void FacebookShare();
    void InstagramShare();
    void ClickToLogout();
    void ClickToDeleteAccount();
    void ClickToPrivacyPolicy() {}
    void ClickToTermsAndCondi() {}
    void BackFromLanguage();
    void BackFromReminder();
    void BackFromAboutUs();
    void BackFromFeedback();
    void BackFromShareApp();
    // Closes the legal pages and the FAQ page.
    void BackFromOtherPage();
    // The legal pages and the FAQ page as the scene's rows open them, each with its back step.
    void OpenPrivacyPolicy();
    void OpenEula();
    void OpenTermsAndConditions();
    void OpenFaq();

  private:
    void OpenSubPage(const Ref<GameObject>& page, const std::string& title,
                     void (SettingsHandler::*back)());
    void BackTo(const Ref<GameObject>& page);
    void SetBackTitle();
    void ShowLanguageWording(const LanguageData& language);
    void Share(const std::string& targetPackage);
    void AddAboutRows();
    int feedbackBarToken_ = 0;
};

}  // namespace kq
