// Legal pages.
#include "screens/registration/LegalPages.h"

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "screens/registration/LegalTexts.h"
#include "screens/registration/ScreenTexts.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Shows the legal pages with texts taken from the lists in GlobalScript. The terms page and the
// EULA presenter register themselves in LegalPages when they awake, which lets OpenTerms, OpenEula
// and the download callbacks reach them without a reference. Enabling a LegalPage runs OnShown
// first and then lays the text out anew at the end of the frame.
void LegalPage::OpenScreen() {
    gameObject()->SetActive(true);
}
void LegalPage::CloseScreen() {
    gameObject()->SetActive(false);
}

void LegalPage::OnEnable() {
    OnShown();
    StartCoroutine(Relayout());
}

Routine LegalPage::Relayout() {
    Ref<Text> label = msgText;
    if (!label) co_return;
    label->gameObject()->SetActive(true);
    co_await WaitForEndOfFrame{};
    // The page may be destroyed during the wait, so the label is tested a second time.
    if (!label) co_return;
    Transform* parent = label->transform()->parent();
    if (!parent) co_return;
    // Switching the parent off and on makes its layout run again, now that the text has its
    // content.
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
}

void TermsAndCondition::Awake() {
    // The first page to awake stays registered and later ones don't replace it.
    if (!LegalPages::terms) LegalPages::terms = this;
}
void TermsAndCondition::OnDestroy() {
    // The comparison keeps a second, unregistered page from clearing the first one's entry when it
    // is destroyed.
    if (LegalPages::terms.get() == this) LegalPages::terms = nullptr;
}

void TermsAndCondition::OnShown() {
    kit::SetText(title, ScreenTexts().mainMenuPanels.Settings.termsAndConditions_Text);
}

void TermsAndCondition::SetData(const std::string&) {
    kit::SetText(msgText, TermsMessage(GlobalScript::termsCondition));
}

void EulaTermsConditionsPresenter::Awake() {
    if (!LegalPages::eula) LegalPages::eula = this;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // The reply touches the shared list alone and captures nothing of the page, so it may arrive
    // after the page is gone.
    api->ApiEULA([](bool ok, const std::string& body) {
        if (!ok) return;
        std::vector<EULAData> list;
        if (json::FromJson(body, list)) GlobalScript::eulaDatas = list;
    });
}

void EulaTermsConditionsPresenter::OnDestroy() {
    if (LegalPages::eula.get() == this) LegalPages::eula = nullptr;
}

namespace {
void SetEulaTexts(Text* title, Text* msg) {
    kit::SetText(title, GlobalScript::UppercaseFirst(
                            ScreenTexts().RegisterationPanels.SignUpPanel.eulaTermstext));
    std::string message;
    // When EulaMessage returns false the message label keeps the text it had; the title is set
    // either way.
    if (EulaMessage(GlobalScript::eulaDatas, message)) kit::SetText(msg, message);
}
}  // namespace

void EulaTermsConditionsPresenter::Start() {
    SetAllText();
}
void EulaTermsConditionsPresenter::SetAllText() {
    SetEulaTexts(title, msgText);
}
void EulaHandler::Start() {
    SetAllText();
}
void EulaHandler::SetAllText() {
    SetEulaTexts(title, msgText);
}

void PrivacyPolicyHandler::Start() {
    kit::SetText(title, GlobalScript::UppercaseFirst(
                            ScreenTexts().RegisterationPanels.SignUpPanel.acceptTermsofusetext4));
    SetData();
}

void PrivacyPolicyHandler::SetData() {
    kit::SetText(msgText, PrivacyMessage(GlobalScript::privacyPolicyDatas));
}

void LegalPages::OpenTerms() {
    if (terms) terms->OpenScreen();
}
void LegalPages::OpenEula() {
    if (eula) eula->OpenScreen();
}

}  // namespace kq
