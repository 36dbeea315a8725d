// Legal pages.
#include "services/ui/LegalPages.h"

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/LegalTexts.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// The loaded screen texts, or empty ones (labels then stay empty) while none are loaded.
const AppTranslation& ScreenTexts() {
    // Static because the function returns a reference, which must outlive the call.
    static const AppTranslation none{};
    return GlobalScript::app_Translation ? *GlobalScript::app_Translation : none;
}
}  // namespace

void LegalPage::OpenScreen() {
    gameObject()->SetActive(true);
}
void LegalPage::CloseScreen() {
    gameObject()->SetActive(false);
}

void LegalPage::OnEnable() {
    // The page kind's own hook runs first, so its texts are set before the layout pass starts.
    OnShown();
    StartCoroutine(Relayout());
}

Routine LegalPage::Relayout() {
    // Held as a Ref because the label can be destroyed while the routine waits; that is why it is
    // tested again after the wait.
    Ref<Text> label = msgText;
    if (!label) co_return;
    label->gameObject()->SetActive(true);
    co_await WaitForEndOfFrame{};
    if (!label) co_return;
    Transform* parent = label->transform()->parent();
    if (!parent) co_return;
    // Switching the parent off and on makes the layout run again. The parent here is the scroll
    // content: if it were the page itself, this would trigger OnEnable and start another Relayout
    // each time.
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
}

void TermsAndCondition::Awake() {
    // The first page to wake takes the place; later ones leave it alone.
    if (!LegalPages::terms) LegalPages::terms = this;
}
void TermsAndCondition::OnDestroy() {
    // Only the registered page clears the entry, so destroying another terms page does not
    // unregister it.
    if (LegalPages::terms.get() == this) LegalPages::terms = nullptr;
}

void TermsAndCondition::OnShown() {
    kit::SetText(title, ScreenTexts().mainMenuPanels.Settings.termsAndConditions_Text);
}

// GlobalScript::termsCondition must be filled before this call, as the message comes from there.
void TermsAndCondition::SetData(const std::string&) {
    kit::SetText(msgText, TermsMessage(GlobalScript::termsCondition));
}

void EulaTermsConditionsPresenter::Awake() {
    if (!LegalPages::eula) LegalPages::eula = this;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // The callback captures nothing of the page, so it may run after the page is gone. It only
    // stores the paragraphs; they reach a label when SetAllText runs after that.
    api->ApiEULA([](bool ok, const std::string& body) {
        if (!ok) return;
        // Parsed into a local list, so an answer that does not parse leaves the stored paragraphs
        // as they were.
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
    // While no paragraphs are loaded, EulaMessage returns false and the label keeps its present
    // text.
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

GameObject* LegalPageRoot(const std::string& name, Transform* parent) {
    GameObject* root = kit::Panel(name, parent, kit::Palette::page);
    // Parts are placed for left-to-right reading; the mirror turns them when the page is enabled
    // in a right-to-left language.
    root->AddComponent<kit::DirectionMirror>();
    root->SetActive(false);
    return root;
}

void BuildLegalPageParts(LegalPage* page, const std::string& name, float height, bool closable) {
    using namespace kit;
    Transform* root = page->transform();
    page->title = Label(name + "Title", root, "", 56, Palette::brandDark, TextAnchor::MiddleCenter,
                        Spot::At({0.5f, 1}, {0, -90}, {740, 110}));
    page->title->fontStyle = FontStyle::Bold;
    ShrinkToFit(page->title.get(), 30);  // long titles ("End-user licence agreement") stay whole
    // The message scrolls from below the title to near the bottom.
    ScrollRect* scroll =
        ui::CreateScrollView(root, name + "Scroll", {960, height - 420}, {0, -60}, {960, 6000});
    scroll->horizontal = false;
    // The offset of 3000 is half the label's height of 6000, which is also the content's height,
    // so the three numbers belong together.
    page->msgText = Label(name + "Message", scroll->content, "", 34, Palette::ink,
                          TextAnchor::UpperLeft, Spot::At({0.5f, 1}, {0, -3000}, {920, 6000}));
    // A page built without the button has to be closed by its owner through CloseScreen.
    if (!closable) return;
    Button* close = Link(name + "Close", root, "X", 56, Spot::At({1, 1}, {-90, -90}, {120, 120}));
    Bind(close, page, &LegalPage::CloseScreen);
}

void LegalPages::OpenTerms() {
    // Does nothing while no terms page is registered.
    if (terms) terms->OpenScreen();
}
void LegalPages::OpenEula() {
    if (eula) eula->OpenScreen();
}

}  // namespace kq
