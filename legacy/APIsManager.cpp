// The older root: start-up, the per-frame work, the connectivity watch, the loading panel, the
// back key, the quit question and the pop-ups. Registration is in APIsManagerRegistration.cpp,
// the legal pages in LegalPages.cpp.
#include "legacy/APIsManager.h"
#include "legacy/Panels.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/LegacyRules.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SoundPause.h"
#include "services/rtl/ArabicLineFixer.h"
#include "services/ui/CommanCanvas.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// Null stands both for a missing object and for an index past the last child, so callers can
// assign or test the result directly. A negative index is not checked; the calls here pass 0, 1 or
// 2.
GameObject* Child(GameObject* object, int index) {
    if (!object || index >= object->transform()->childCount()) return nullptr;
    return object->transform()->GetChild(index)->gameObject();
}

// Works on the field's text component, not on the field itself; a missing field or a field without
// that component is skipped.
void Align(const Ref<InputField>& field, TextAnchor anchor) {
    InputField* f = field.get();
    if (!f) return;
    if (Text* t = f->textComponent.get()) t->alignment = anchor;
}

}  // namespace

// Covers the static members only. Emptying instance_ lets the next root that wakes take the place;
// stored preferences and the members of a living root keep their values.
void APIsManager::ResetStatics() {
    instance_ = nullptr;
    interNetConnBool = false;
    currentTimescale = 1.0f;
    data_n_LogIn_Bool = false;
    tutorialSetBool = false;
    trainingBool = false;
    easyTrainingIndex = intermidiateTrainingIndex = advanceTrainingIndex = 0;
    levels_Rating.clear();
    fAQs = kq::FAQs{};
    countryRestricBool = false;
    adsType.clear();
    googleSignOuts = 0;
}

// Goes through pointers to the six fields, so one missing field does not stop the others from
// being aligned. The typed text is left alone.
void APIsManager::AlignInputFields() {
    const TextAnchor anchor = Rtl() ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    for (const Ref<InputField>* field : {&emailText, &passwordText, &confirmPasswordText,
                                         &loginEmailText, &loginPassword, &forgotPasswordEmailText})
        Align(*field, anchor);
}

// Reads the preference at each call, so a changed language counts from the next call on. Any
// stored value other than exactly "rtl" means left-to-right.
bool APIsManager::Rtl() const {
    return PlayerPrefs::GetString("languageDir") == "rtl";
}

// For text that goes straight into a label or through SigningResponseText. Text for ShowMessage
// must stay unshaped, because there the label's own right-to-left flag does the layout.
std::string APIsManager::Shaped(const std::string& text) const {
    return Rtl() ? text::ShapeArabic(text) : text;
}

int APIsManager::LanguageId() const {
    return PlayerPrefs::GetInt("language");
}

void APIsManager::Awake() {
    // Has to come before the connectivity check, which saves the running scale and then sets 0.
    // When the first root starts offline, 1 is what gets saved and later restored.
    Time::timeScale = 1.0f;
    InternetAvailabilityCheck();
    if (!instance_) {
        instance_ = this;
    } else {
        // A later scene brought a second root: the first one stays.
        if (GameObject* first = Child(gameObject(), 0)) first->SetActive(false);
        DontDestroyOnLoad(gameObject());
        Destroy(gameObject());
        // Leaves before the markers, the sound source and the token are looked up: the copy needs
        // none of them, and instance_ still points to the first root.
        return;
    }
    DontDestroyOnLoad(gameObject());
    // GameFirstStart stays 0 until a sign-in succeeds or the sign-in screen is opened by
    // ShowLogInPanel; up to then the root's first child is kept hidden.
    if (PlayerPrefs::GetInt("GameFirstStart") == 0)
        if (GameObject* first = Child(gameObject(), 0)) first->SetActive(false);
    // Relies on the order of children in the scene: child 1 of a field is its left-to-right
    // marker, child 2 its right-to-left one. Reordering them would show the wrong marker; a
    // missing child gives a null reference.
    auto markers = [](const Ref<InputField>& field, Ref<GameObject>& ltr, Ref<GameObject>& rtl) {
        if (InputField* f = field.get()) {
            ltr = Child(f->gameObject(), 1);
            rtl = Child(f->gameObject(), 2);
        }
    };
    markers(emailText, missedEmailObj, rtlMissedEmailObj);
    markers(passwordText, missedPassword, rtlMissedPassword);
    markers(confirmPasswordText, confirmPasswordObj, rtlConfirmPasswordObj);
    markers(loginEmailText, missedSignInObj, rtlMissedSignInObj);
    markers(loginPassword, missedSignPassObj, rtlMissedSignPassObj);
    buttonSoundSource = GetComponent<AudioSource>();
    // LogInInfoProcessing hands each new token to GlobalScript; reading it back here gives a new
    // root the session that was kept there.
    sessionToken = GlobalScript::SessionToken();
}

void APIsManager::OnEnable() {
    if (instance_.get() != this) return;  // a copy on its way out
    if (PlayerPrefs::GetInt("GameFirstStart") != 0)
        Show(firstPanels, false);
    else if (GameObject* first = Child(gameObject(), 0))
        first->SetActive(false);
    // The static flag tells the first enabling of the run from later ones. The first looks at
    // UserLogIn and opens either the menu or the sign-up start; each later one goes to the menu
    // without asking.
    if (data_n_LogIn_Bool) {
        if (!Shown(loadingPanel)) StartCoroutine(LoadingStatemetmentWait());
        Show(mainMenuPanel, true);
        Show(aPIDataPanel, false);
    } else {
        data_n_LogIn_Bool = true;
        if (PlayerPrefs::GetInt("UserLogIn") == 1) {
            sessionToken = GlobalScript::SessionToken();
            Back();
        } else {
            Show(aPIDataPanel, true);
            Show(firstSignUpPanel, true);
        }
    }
    AlignInputFields();
    backBool = true;
    StartCoroutine(TermsConditions(termsHeadingText, paragraphs));
    StartCoroutine(PrivacyPolicy(policyContent));
}

// Runs while a game covers the root too, since HideForGame turns off only the canvas: the
// connectivity watch goes on, and hiddenForGame_ keeps the back key for the game.
void APIsManager::Update() {
    // The games menu has back rules of its own, and a game's scene its own back key.
    if (Input::GetKey(KeyCode::Escape) && !hiddenForGame_ && !Shown(mainMenuPanel)) Back_InDepth();
    InternetAvailabilityCheck();
    // The sign-up form is checked again each frame while its panel is up, so the real and the
    // dummy button follow the typing without waiting for the end of a field.
    if (Shown(signUpPanel)) StartTrainingFormFill();
}

// Acts only when the connection changes, with interNetConnBool as the memory of the last state.
// With a scale of 1, the first offline frame saves 1 and sets 0; the next offline frames are
// skipped, otherwise they would save that 0 and the return of the network would restore it.
void APIsManager::InternetAvailabilityCheck() {
    const bool reachable = Reachability::IsReachable();
    // The current overlay, when a game launched from here made one, owns the paused time scale:
    // two watchers saving each other's 0 would leave the game frozen once the network is back.
    const bool overlayOwnsTime = CommanCanvas::Instance.get() != nullptr;
    if (!reachable && !interNetConnBool) {
        interNetConnBool = true;
        Show(internetConnectionPanel, true);
        if (!overlayOwnsTime) {
            currentTimescale = Time::timeScale;
            Time::timeScale = 0.0f;
        }
    } else if (reachable && interNetConnBool) {
        interNetConnBool = false;
        Show(internetConnectionPanel, false);
        if (!overlayOwnsTime) Time::timeScale = currentTimescale;
    }
    // Stands outside the change test, so it is applied at every check. It only ever pauses; a
    // setting of 1 lifts nothing here.
    if (PlayerPrefs::GetInt("app_sound") == 0) SoundPause::Set(true);
}

// Returns without waiting: while the translations are still loading, the panel comes up later.
// Calling it with the panel already up changes nothing, as the routine checks for that itself.
void APIsManager::LoadingPanelDisplay(const std::string&) {
    StartCoroutine(LoadingStatemetmentWait());
}

Routine APIsManager::LoadingStatemetmentWait() {
    // The statements below are read through app_Translation without a null test, so nothing may be
    // read before this wait is over.
    co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    const bool shown = Shown(loadingPanel);
    Debug::Log(std::string("loading panel  ") + (shown ? "True" : "False"));
    // Tested after the wait, not before it: another request may have opened the panel meanwhile,
    // and its text should not be replaced.
    if (shown) co_return;
    // Used as an index into the four statements below, so it has to stay within 0 to 3.
    const int statement = Random::Range(0, 4);
    if (Text* t = loadingText.get()) t->set_text(Shaped(PlayerPrefs::GetString("loadingText")));
    const LoadingStatments& s =
        AppTranslationManager::app_Translation->RegisterationPanels.Statements;
    if (Text* t = loadingStatmentText.get()) {
        const std::string* texts[] = {&s.text1, &s.text2, &s.text3, &s.text4};
        // Index 1 is text2. In right-to-left it goes to the line fixer unshaped, while the other
        // three go through Shaped.
        if (Rtl() && statement == 1)
            ArabicLineFixer::instance()->SetArabicText(t, s.text2, 8);
        else
            t->set_text(Shaped(*texts[statement]));
    }
    Show(loadingPanel, true);
    // The registration screens go away beneath the loading panel, canvas and panel both. A request
    // that fails has to bring back both for its screen, as SignUpCheck and LogInInfoProcessing do.
    if (Canvas* c = signUpCanvas.get()) c->set_enabled(false);
    if (Canvas* c = signInCanvas.get()) c->set_enabled(false);
    Show(signinPanel, false);
    Show(signUpPanel, false);
}

void APIsManager::Back() {
    const bool shown = Shown(loadingPanel);
    Debug::Log(std::string("loading panel  ") + (shown ? "True" : "False"));
    if (!shown) StartCoroutine(LoadingStatemetmentWait());
    Show(mainMenuPanel, true);
    Show(aPIDataPanel, false);
}

// Shows the first panel, then hides the second, and takes the loading panel down in any case. With
// the same panel given for both, the hiding comes last and wins; the signed-in case uses that to
// close the pop-up. Null panels or a null label are skipped.
void APIsManager::SigningResponseText(GameObject* activePanel, GameObject* deactivePanel,
                                      Text* responseText, const std::string& responseStatement) {
    if (activePanel) activePanel->SetActive(true);
    if (deactivePanel) deactivePanel->SetActive(false);
    if (responseText) {
        // Callers hand it shaped already.
        responseText->rightToLeft = false;
        responseText->set_text(responseStatement);
    }
    Show(loadingPanel, false);
}

void APIsManager::ShowMessage(GameObject* activePanel, GameObject* deactivePanel,
                              Text* responseText, const std::string& message) {
    // Must run before the flag is set below: it resets rightToLeft to false, so in the other order
    // a right-to-left message would lose its direction.
    SigningResponseText(activePanel, deactivePanel, responseText, message);
    // The label's own right-to-left path lays out a message of several lines in reading order.
    if (responseText) responseText->rightToLeft = Rtl();
}

// The references are taken by value because the routine goes on after its caller has returned; the
// label is looked up again after the wait.
Routine APIsManager::TurnOffPopUp(Ref<GameObject> deactivatePanel1,
                                  Ref<GameObject> deactivatePanel2, Ref<Text> popUpText) {
    co_await WaitForSeconds{2.0f};
    Show(deactivatePanel1, false);
    Show(deactivatePanel2, false);
    if (Text* t = popUpText.get()) t->set_text("");
}

void APIsManager::ButtonSoundPlay() {
    // A setting of 1 is required, so a preference with any other value keeps the buttons silent.
    if (PlayerPrefs::GetInt("app_sound") != 1) return;
    if (AudioSource* source = buttonSoundSource.get()) source->Play();
}

// One step back, chosen by BackCase from what is showing. With the loading panel up no step is
// taken, but the short lock at the end is still set.
void APIsManager::Back_InDepth() {
    if (!backBool) return;
    if (!Shown(loadingPanel)) {
        // Filled by position with seven plain truth values, so the order must match the fields of
        // BackPanels; the compiler would accept two swapped entries. It is read before any panel
        // changes.
        BackPanels panels{Shown(termsNConditionPanel),
                          Shown(privacyPolicyPanel),
                          Shown(signUpPanel),
                          Shown(signinPanel),
                          Shown(forgotPasswordPanel),
                          Shown(firstSignUpPanel),
                          Shown(quitPanel)};
        switch (BackCase(panels)) {
            case BackStep::CloseLegalPages:
                Show(termsNConditionPanel, false);
                Show(privacyPolicyPanel, false);
                break;
            case BackStep::SignUpToStart:
                Show(signUpPanel, false);
                Show(firstSignUpPanel, true);
                break;
            case BackStep::SignInToSignUp:
                Show(signinPanel, false);
                // SwitchScreen hides the start panel, which is why that panel is shown only after
                // this call.
                SignUpOption();
                Show(firstSignUpPanel, true);
                if (Canvas* c = signUpCanvas.get()) c->set_enabled(true);
                Show(signUpPanel, true);
                if (Canvas* c = signInCanvas.get()) c->set_enabled(false);
                Show(signinPanel, false);
                break;
            case BackStep::ForgotToSignIn:
                Show(forgotPasswordPanel, false);
                Show(signinPanel, true);
                if (Canvas* c = signUpCanvas.get()) c->set_enabled(false);
                Show(signUpPanel, false);
                // Empties the sign-up form but leaves the sign-in fields, so an address already
                // entered there is still present.
                LogInOption();
                if (Canvas* c = signInCanvas.get()) c->set_enabled(true);
                Show(signinPanel, true);
                break;
            case BackStep::AskToQuit:
                Show(quitPanel, true);
                break;
            case BackStep::CloseQuit:
                Show(quitPanel, false);
                break;
            case BackStep::Nothing:
                break;
        }
    }
    // Can stand before the flag is cleared below only because the routine first waits 0.2 seconds.
    // Without that wait it could set the flag before the clearing, and the back key would stay
    // locked.
    StartCoroutine(BackBoolReset());
    if (RectTransform* rest = panelNormalPos.get()) {
        if (RectTransform* p = signinPage.get()) p->set_anchoredPosition(rest->anchoredPosition());
        if (RectTransform* p = signUpPage.get()) p->set_anchoredPosition(rest->anchoredPosition());
    }
    backBool = false;
}

void APIsManager::BackForgotPassword() {
    Back_InDepth();
}

Routine APIsManager::BackBoolReset() {
    co_await WaitForSeconds{0.2f};
    backBool = true;
}

void APIsManager::QuitYes() {
    Application::Quit();
}

void APIsManager::QuitNo(GameObject* panel) {
    if (panel) panel->SetActive(false);
}

void APIsManager::TimeScale1() {
    Time::timeScale = 1.0f;
}

void APIsManager::Settings() {
    Show(aPIDataPanel, true);
    Show(signinPanel, false);
    Show(userDataPage, true);
    ButtonSoundPlay();
}

// Disables the canvas rather than the object, so the root stays active and its per-frame work
// continues during the game.
void APIsManager::HideForGame() {
    hiddenForGame_ = true;
    Show(loadingPanel, false);
    if (Canvas* c = GetComponent<Canvas>()) c->set_enabled(false);
}

void APIsManager::ShowAfterGame() {
    // Makes the call harmless when no game was launched from here: the time scale and the menu are
    // then left alone.
    if (!hiddenForGame_) return;
    hiddenForGame_ = false;
    Time::timeScale = 1.0f;
    // The game's quit put the current overlay's loading screen up; this menu has its own.
    Overlay::HideLoading();
    if (Canvas* c = GetComponent<Canvas>()) c->set_enabled(true);
    // As a later enabling does: straight to the menu, which opens afresh.
    Show(aPIDataPanel, false);
    // Hidden first so that showing it next is a real change from off to on, even if the menu had
    // stayed active beneath the game.
    Show(mainMenuPanel, false);
    Show(mainMenuPanel, true);
}

// Hides the parent of what it is given, not the object itself; a null or a top-level transform
// does nothing. It shares only its name with the Back that opens the menu.
void APIsManager::Back(Transform* currentPanel) {
    if (currentPanel && currentPanel->parent())
        currentPanel->parent()->gameObject()->SetActive(false);
}

}  // namespace kq
