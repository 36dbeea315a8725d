// The older registration screens of APIsManager: screen switches, the sign-up form and its
// checks, sign-in, social sign-in, the reset by e-mail and log-out.
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/FacebookManager.h"
#include "legacy/LegacyMessages.h"
#include "legacy/LegacyRequest.h"
#include "legacy/LegacyRules.h"
#include "legacy/Panels.h"
#include "services/FirebaseHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/records/OlderClientRecords.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// A missing field reads as empty text, so the form checks treat it like a field nobody has filled
// in.
std::string TextOf(const Ref<InputField>& field) {
    InputField* f = field.get();
    return f ? f->text() : "";
}

void SetField(const Ref<InputField>& field, const std::string& text) {
    if (InputField* f = field.get()) f->set_text(text);
}

// Sets the text only and leaves the label's direction flag as it is; messages that need a
// direction go through ShowMessage.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set_text(text);
}

void Event(const std::string& name) {
    if (FirebaseHandler* f = FirebaseHandler::Instance()) f->CustomEventNoParameters(name);
}

// Switches the canvas, which is separate from the panel's own active state. The loading panel
// turns off both, so a returning screen needs this and Show together.
void Layer(const Ref<Canvas>& canvas, bool on) {
    if (Canvas* c = canvas.get()) c->set_enabled(on);
}

// Null as long as no translations are there. Callers then fall back to an empty text, so the
// pop-up and the markers still appear.
const RegisterationPanels* Texts() {
    auto& t = AppTranslationManager::app_Translation;
    return t ? &t->RegisterationPanels : nullptr;
}

}  // namespace

void APIsManager::GoogleSignOut() {
    ++googleSignOuts;
    Debug::Log("Google sign-out");
}

// What both screen switches do: the four sign-in and sign-up pop-ups go, the pages rest.
void APIsManager::SwitchScreen(bool toSignUp) {
    for (auto* p : {&signInSuccessResponseObj, &signInfailResponseObj, &signUpSuccessResponseObj,
                    &signUpFailResponseObj})
        Show(*p, false);
    // Empties the form that is being left, not the one being opened. Going to sign-in therefore
    // keeps the sign-in fields, and ShowLogInPanel relies on that when it fills in the address
    // before switching.
    if (toSignUp) {
        SetLabel(signInResponseText, "");
        SetField(loginEmailText, "");
        SetField(loginPassword, "");
    } else {
        SetLabel(signUpResponseText, "");
        SetField(emailText, "");
        SetField(passwordText, "");
        SetField(confirmPasswordText, "");
    }
    Show(firstSignUpPanel, false);
    Show(toSignUp ? signinPanel : signUpPanel, false);
    // The two canvases are set from one flag, so exactly one of them is asked to be on after a
    // switch.
    Layer(signUpCanvas, toSignUp);
    Layer(signInCanvas, !toSignUp);
    Show(toSignUp ? signUpPanel : signinPanel, true);
    // Both pages go back to the rest position, whichever is opened, so a page that was moved
    // earlier does not come back out of place.
    if (RectTransform* rest = panelNormalPos.get()) {
        if (RectTransform* p = signinPage.get()) p->set_anchoredPosition(rest->anchoredPosition());
        if (RectTransform* p = signUpPage.get()) p->set_anchoredPosition(rest->anchoredPosition());
    }
    ButtonSoundPlay();
}

// The back key's step from sign-in to sign-up comes through here as well, so the event is sent
// then too, not only for a tap on the button.
void APIsManager::SignUpOption() {
    Event("Email_Phone_SignUp");
    SwitchScreen(true);
}

// Also used by the back key's step from the forgotten password and by ShowLogInPanel after a
// log-out; the event goes out in those cases too.
void APIsManager::LogInOption() {
    Event("SIGN_IN");
    SwitchScreen(false);
}

void APIsManager::ForgotPassword() {
    Show(signinPanel, false);
    Show(forgotPasswordPanel, true);
    Show(resetMailSentObj, false);
    // Carries over the address typed at sign-in so that it need not be typed again; an empty
    // sign-in field empties this one.
    SetField(forgotPasswordEmailText, TextOf(loginEmailText));
    ButtonSoundPlay();
}

// Shows one of the two buttons and hides the other from the same test, so they cannot both be up.
// Update calls it each frame while the sign-up panel shows, and InputputFieldEnd at the end of a
// field.
void APIsManager::StartTrainingFormFill() {
    const bool complete =
        SignUpFormComplete(TextOf(emailText), TextOf(passwordText), TextOf(confirmPasswordText));
    Show(signUpButton, complete);
    Show(signUpDummyButton, !complete);
}

// Takes away warnings that the present input no longer deserves. MarkersClearedAtFieldEnd decides
// which; when it names none, the message and the pop-up stay on screen.
void APIsManager::InputputFieldEnd() {
    SignUpMarkers cleared = MarkersClearedAtFieldEnd(TextOf(emailText), TextOf(passwordText),
                                                     TextOf(confirmPasswordText));
    // Each group passed in holds the markers of both directions, so a marker goes even if the
    // language changed after it was shown. The message and its pop-up go with the markers.
    auto clear = [&](std::initializer_list<Ref<GameObject>*> markers) {
        SetLabel(signUpResponseText, "");
        for (auto* m : markers) Show(*m, false);
        Show(signUpFailResponseObj, false);
    };
    if (cleared.email) clear({&missedEmailObj, &rtlMissedEmailObj});
    // Skipped when the confirmation is cleared as well, because that case already includes the
    // password markers.
    if (cleared.password && !cleared.confirmation) clear({&missedPassword, &rtlMissedPassword});
    if (cleared.confirmation)
        clear({&missedPassword, &rtlMissedPassword, &confirmPasswordObj, &rtlConfirmPasswordObj});
    StartTrainingFormFill();
}

// Finds one problem, sets its markers in the stored direction and shows its text. It hides no
// marker of an earlier problem; that is the work of InputputFieldEnd. The text is shaped here
// because it goes straight to the label.
bool APIsManager::UnableToSignUp() {
    SignUpProblem problem =
        FindSignUpProblem(TextOf(emailText), TextOf(passwordText), TextOf(confirmPasswordText));
    if (problem == SignUpProblem::None) return false;
    const bool rtl = Rtl();
    SignUpMarkers m = MarkersOf(problem);
    if (m.email) Show(rtl ? rtlMissedEmailObj : missedEmailObj, true);
    if (m.password) Show(rtl ? rtlMissedPassword : missedPassword, true);
    if (m.confirmation) Show(rtl ? rtlConfirmPasswordObj : confirmPasswordObj, true);
    const RegisterationPanels* t = Texts();
    SetLabel(signUpResponseText, Shaped(t ? SignUpProblemText(problem, t->SignUpResponses) : ""));
    Show(signUpFailResponseObj, true);
    return true;
}

void APIsManager::SignUp() {
    // Only a form that passed its own checks is sent: the problem stays readable on screen.
    if (UnableToSignUp()) return;
    StartCoroutine(SignUpCheck());
}

// Sends the form and ends in one of three ways: no connection, signed up and on to the sign-in, or
// refused. The loading panel hides the sign-up screen, so both failing ways bring back its canvas
// and panel.
Routine APIsManager::SignUpCheck() {
    ButtonSoundPlay();
    if (!Shown(loadingPanel)) LoadingPanelDisplay("");
    SignUpSystem form;
    form.email = TextOf(emailText);
    form.password = TextOf(passwordText);
    form.password_confirmation = TextOf(confirmPasswordText);
    form.language_id = LanguageId();
    // Shared ownership, as the sending routine fills the reply while this one is suspended.
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kSignUp, 0),
                                           legacy_rows::kSignUp, sessionToken, LegacyBody(form)),
                        legacy_rows::kSignUp, reply);
    if (reply->connectionFailed()) {
        ShowMessage(signUpFailResponseObj.get(), signUpSuccessResponseObj.get(),
                    signUpResponseText.get(), LegacyFailureText(*reply));
        Layer(signUpCanvas, true);
        Show(signUpPanel, true);
        co_return;
    }
    // The result of the parse is not tested: only a status of "success" counts below, and an
    // answer without it goes on to the refusal part.
    SuccessResponseParams answer;
    (void)kq::json::FromJson(reply->body(), answer);
    if (answer.status == "success") {
        // LogInInfoPost takes the address and password from the sign-in fields, so they have to be
        // filled before LogIn is called.
        SetField(loginEmailText, TextOf(emailText));
        SetField(loginPassword, TextOf(passwordText));
        LogIn();
        co_return;
    }
    Layer(signUpCanvas, true);
    Show(signUpPanel, true);
    // The same body is read a second time in another shape, this time for the lists of errors that
    // belong to the e-mail and password fields.
    SignUpFailParameters fail;
    (void)kq::json::FromJson(reply->body(), fail);
    bool shown = false;
    for (const auto* list : {&fail.errors.email, &fail.errors.password})
        for (const std::string& entry : *list) {
            const std::string said = ServerSentence(entry, "");
            // Entries without a readable sentence do not count as shown. If both lists hold
            // nothing else, the general failure text below is used instead.
            if (said.empty()) continue;
            ShowMessage(signUpFailResponseObj.get(), signUpSuccessResponseObj.get(),
                        signUpResponseText.get(), said);
            shown = true;
        }
    // A refusal without field errors (or an answer that is none) still takes the loading panel
    // down and says why.
    if (!shown)
        ShowMessage(signUpFailResponseObj.get(), signUpSuccessResponseObj.get(),
                    signUpResponseText.get(), LegacyFailureText(*reply, answer.message));
}

// Takes no arguments: the sign-in fields are the input, so a caller such as SignUpCheck must have
// filled them first.
void APIsManager::LogIn() {
    StartCoroutine(LogInInfoPost());
}

// Checks one field at a time, the address before the password, and sends only when both are
// filled. With both empty the user is told about the address alone.
Routine APIsManager::LogInInfoPost() {
    const RegisterationPanels* t = Texts();
    const bool rtl = Rtl();
    if (TextOf(loginEmailText).empty()) {
        Show(rtl ? rtlMissedSignInObj : missedSignInObj, true);
        Show(signInfailResponseObj, true);
        SigningResponseText(signInfailResponseObj.get(), signInSuccessResponseObj.get(),
                            signInResponseText.get(),
                            Shaped(t ? t->SignInResponses.signInNoEmailText : ""));
    } else if (TextOf(loginPassword).empty()) {
        Show(rtl ? rtlMissedSignPassObj : missedSignPassObj, true);
        Show(signInfailResponseObj, true);
        SigningResponseText(signInfailResponseObj.get(), signInSuccessResponseObj.get(),
                            signInResponseText.get(),
                            Shaped(t ? t->SignInResponses.signInNoPasswordText : ""));
    } else {
        if (!Shown(loadingPanel)) LoadingPanelDisplay("");
        LogInSystem form;
        form.email = TextOf(loginEmailText);
        form.password = TextOf(loginPassword);
        form.remeber_me = true;
        form.language_id = LanguageId();
        // An e-mail sign-in has no social provider, whatever an earlier sign-in of the run used.
        sSignInType.clear();
        auto reply = std::make_shared<LegacyReply>();
        co_await SendLegacy(BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kLogIn, 0),
                                               legacy_rows::kLogIn, sessionToken, LegacyBody(form)),
                            legacy_rows::kLogIn, reply);
        LogInInfoProcessing(*reply);
    }
    // Runs after all three branches. A marker that was just shown stays, because its field is
    // still empty; with no address but a typed password, only the password's markers go.
    SignInAlertOff();
}

void APIsManager::SignInAlertOff() {
    if (!TextOf(loginEmailText).empty()) {
        Show(missedSignInObj, false);
        Show(rtlMissedSignInObj, false);
    }
    if (!TextOf(loginPassword).empty()) {
        Show(missedSignPassObj, false);
        Show(rtlMissedSignPassObj, false);
    }
}

// Shared by the e-mail and the social sign-in. The caller sets sSignInType beforehand. The loading
// panel had hidden the sign-in screen, so the two failing cases show it again before giving the
// reason.
void APIsManager::LogInInfoProcessing(const LegacyReply& reply) {
    std::string token, message, email;
    switch (ReadSignInOutcome(reply.connectionFailed(), reply.body(), &token, &message, &email)) {
        case SignInOutcome::ConnectionFailed:
            Layer(signInCanvas, true);
            Show(signinPanel, true);
            // The sign-in screen says what went wrong rather than coming back silently.
            ShowMessage(signInfailResponseObj.get(), signInSuccessResponseObj.get(),
                        signInResponseText.get(), LegacyFailureText(reply));
            return;
        case SignInOutcome::SignedIn:
            // Kept with its prefix, so requests and GlobalScript get the complete value and
            // nothing may add "Bearer " again.
            sessionToken = "Bearer " + token;
            // The profile that came with the answer: log-out fills the sign-in screen with it.
            if (!email.empty()) userEmail = email;
            GlobalScript::SetSessionToken(sessionToken);
            if (PlayerPrefs::GetInt("UserLogIn") == 0) PlayerPrefs::SetInt("UserLogIn", 1);
            PlayerPrefs::SetString("SSignInType", sSignInType);
            // The same panel is given as the one to show and the one to hide, so it ends hidden;
            // what remains is an emptied label and a closed loading panel. Back then finds that
            // panel down and starts it afresh over the menu.
            SigningResponseText(signInSuccessResponseObj.get(), signInSuccessResponseObj.get(),
                                signInResponseText.get(), "");
            // From now on the root no longer hides its first child at start-up, and OnEnable hides
            // the first panels instead.
            PlayerPrefs::SetInt("GameFirstStart", 1);
            Back();
            return;
        case SignInOutcome::Refused:
            Layer(signInCanvas, true);
            Show(signinPanel, true);
            // A refusal without a readable message (a server's page, an empty answer) still says
            // that the sign-in did not happen.
            ShowMessage(signInfailResponseObj.get(), signInSuccessResponseObj.get(),
                        signInResponseText.get(), LegacyFailureText(reply, message));
            return;
    }
}

// The provider is a parameter and not fixed by the name; after a success it is stored as the
// sign-in type. The routine takes its strings by value, so they outlive the caller's references.
void APIsManager::GoogleLogin(const std::string& provider, const std::string& token,
                              const std::string& provider_id) {
    StartCoroutine(SocialSignin(provider, token, provider_id));
}

Routine APIsManager::SocialSignin(std::string provider, std::string token,
                                  std::string provider_id) {
    const std::string address = LegacyAddress(basicURL, legacy_rows::kSocialLogIn, 0);
    // Logs the address and the provider but not the token.
    Debug::Log(address + " " + provider + "  social is called");
    SocialLogInData form;
    form.platform = provider;
    form.token = token;
    form.platform_id = provider_id;
    form.language_id = LanguageId();
    const std::string body = LegacyBody(form);
    // The body holds the sign-in token and this label can be seen on screen, so the text has to
    // pass through WithoutSecrets; the same goes for the answer below.
    SetLabel(responseCheckText, "S sign in json " + WithoutSecrets(body));
    SetLabel(responseCheckText, "Log in data " + WithoutSecrets(body));
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(BuildLegacyRequest(address, legacy_rows::kSocialLogIn, sessionToken, body),
                        legacy_rows::kSocialLogIn, reply);
    SetLabel(responseCheckText, address + WithoutSecrets(reply->body()));
    SuccessResponseParams answer;
    const bool read = static_cast<bool>(kq::json::FromJson(reply->body(), answer));
    std::string sessionKey;
    // Needs both a status of "success" and an outcome of SignedIn. Testing here keeps refusals
    // away from LogInInfoProcessing, which would report on the sign-in screen alone. With no
    // connection there is no readable body, so that ends as a refusal too.
    const bool signsIn = read && answer.status == "success" &&
                         ReadSignInOutcome(false, reply->body(), &sessionKey, nullptr, nullptr) ==
                             SignInOutcome::SignedIn;
    if (signsIn) {
        if (!Shown(loadingPanel)) LoadingPanelDisplay("");
        // Set before the answer is handled, because LogInInfoProcessing writes it to the
        // preferences, where LogOutRoutine looks up the provider.
        sSignInType = provider;
        LogInInfoProcessing(*reply);
        co_return;
    }
    // Refused, or nothing readable came back: the loading panel goes, the sign-in screen comes
    // back from the social page, and both screens say why.
    const std::string said = LegacyFailureText(
        *reply, answer.errorMessage.empty() ? answer.message : answer.errorMessage);
    // Only an attempt made from the social page changes the screen; otherwise the screens stay as
    // they are and just the pop-ups are set.
    if (Shown(socialSignInPanel)) {
        Show(socialSignInPanel, false);
        Show(firstSignUpPanel, false);
        Show(signUpPanel, false);
        Layer(signInCanvas, true);
        Show(signinPanel, true);
    }
    ShowMessage(signUpFailResponseObj.get(), signUpSuccessResponseObj.get(),
                signUpResponseText.get(), said);
    ShowMessage(signInfailResponseObj.get(), signInSuccessResponseObj.get(),
                signInResponseText.get(), said);
}

// Takes an e-mail address, despite the name. An empty one is answered at once with a pop-up that
// closes after two seconds, and nothing is sent.
void APIsManager::ForgotPasswordNumberEntered() {
    ButtonSoundPlay();
    const std::string address = TextOf(forgotPasswordEmailText);
    if (address.empty()) {
        const RegisterationPanels* t = Texts();
        SigningResponseText(resetPasswordfailResponseObj.get(),
                            resetPasswordSuccessResponseObj.get(), resetPasswordTextResponse.get(),
                            Shaped(t ? t->SignUpResponses.noEmailText : ""));
        StartCoroutine(TurnOffPopUp(resetPasswordSuccessResponseObj, resetPasswordfailResponseObj,
                                    resetPasswordTextResponse));
        return;
    }
    LoadingPanelDisplay("");
    // Hides the line left by an earlier reset, so it cannot pass for the result of this request.
    Show(resetMailSentObj, false);
    SignUpSystem form;
    form.email = address;
    form.language_id = LanguageId();
    // The address is used as it was set, not built from basicURL like those of the other requests
    // here.
    HttpRequest request = BuildLegacyRequest(resetPasswordURL, legacy_rows::kResetByMail,
                                             sessionToken, LegacyBody(form));
    // Prepares the sign-in screen for the way back: the address is filled in, and the password is
    // emptied because it is the one being reset.
    SetField(loginEmailText, address);
    SetField(loginPassword, "");
    StartCoroutine(ForgotPasswordResponseCheck(std::move(request)));
}

Routine APIsManager::ForgotPasswordResponseCheck(HttpRequest request) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(std::move(request), legacy_rows::kResetByMail, reply);
    SuccessResponseParams answer;
    // The HTTP status is tested last on purpose, so the body is parsed even for an error. A 422
    // with a message gives read = false, yet answer.message is filled and can be used for the
    // failure text below.
    const bool read = !reply->connectionFailed() &&
                      static_cast<bool>(kq::json::FromJson(reply->body(), answer)) &&
                      reply->response().isHttpSuccess();
    // The answer's status picks the pop-up, in either direction. The screen's own line that the
    // mail went out shows only for a confirmed reset whose answer says nothing itself: it must not
    // claim more than the service did.
    const bool ok = read && ResetPopUpFor(answer.status) == ResetPopUp::Success;
    const std::string text =
        ok ? ServerSentence(answer.message, "") : LegacyFailureText(*reply, answer.message);
    // This path does not go through ShowMessage, which would close the loading panel, so it is
    // closed here by hand.
    if (ok && text.empty()) {
        Show(loadingPanel, false);
        Show(resetMailSentObj, true);
    } else {
        // The two pop-ups change places with the result, so the one that does not apply is hidden
        // in the same call.
        ShowMessage(ok ? resetPasswordSuccessResponseObj.get() : resetPasswordfailResponseObj.get(),
                    ok ? resetPasswordfailResponseObj.get() : resetPasswordSuccessResponseObj.get(),
                    resetPasswordTextResponse.get(), text);
    }
    // Closes the two pop-ups only. The line that the mail went out stays until ForgotPassword
    // opens again or another reset is sent.
    StartCoroutine(TurnOffPopUp(resetPasswordSuccessResponseObj, resetPasswordfailResponseObj,
                                resetPasswordTextResponse));
}

void APIsManager::LogOut() {
    LoadingPanelDisplay("");
    ButtonSoundPlay();
    // The request is built here, with the token as it is at the tap, and handed over complete; the
    // routine itself needs no token.
    StartCoroutine(LogOutRoutine(BuildLegacyRequest(
        LegacyAddress(basicURL, legacy_rows::kLogOut, 0), legacy_rows::kLogOut, sessionToken)));
}

Routine APIsManager::LogOutRoutine(HttpRequest request) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(std::move(request), legacy_rows::kLogOut, reply);
    const std::string provider = PlayerPrefs::GetString("SSignInType");
    if (provider == "facebook")
        FacebookManager::Instance()->Logout();
    else if (provider == "google")
        GoogleSignOut();
    // Only an answer that says so signs out: a page or a broken answer may leave the session on
    // the service, so the user stays signed in here too. A session the service no longer knows
    // (401, say after a log-out whose answer was lost) is over on both sides.
    SuccessResponseParams answer;
    // Here the status is tested first, so only a successful answer is parsed. A 200 with a web
    // page fails the parse and does not count; a 500 does not get that far, and its notice rests
    // on the reply alone.
    const bool confirmed = reply->response().isHttpSuccess() &&
                           static_cast<bool>(kq::json::FromJson(reply->body(), answer)) &&
                           answer.status == "success";
    // The connection is tested before the status, so a 401 counts only when an answer really
    // arrived.
    const bool done = confirmed || (!reply->connectionFailed() && reply->response().status == 401);
    if (!done) {
        Debug::Log("log-out failed: " + (reply->connectionFailed()
                                             ? reply->response().error
                                             : "HTTP " + std::to_string(reply->response().status)));
        // Signed in still; the loading panel opened for the request goes, and the menu says so.
        Show(loadingPanel, false);
        ShowMessage(noticePanel.get(), nullptr, noticeText.get(),
                    LegacyFailureText(*reply, answer.message));
        co_return;
    }
    // With this at 0, the first enabling of the next run opens the sign-up start instead of the
    // menu.
    PlayerPrefs::SetInt("UserLogIn", 0);
    GlobalScript::SetSessionToken("");
    PlayerPrefs::SetInt("DeviceInfo", 0);
    ShowLogInPanel();
}

// Brings the user from the menu back to sign-in, with the address of the last sign-in filled in
// and the password empty. The address is set before LogInOption, which clears the sign-up fields
// only.
void APIsManager::ShowLogInPanel() {
    SetField(loginEmailText, userEmail);
    SetField(loginPassword, "");
    Show(signInfailResponseObj, false);
    Show(signInSuccessResponseObj, true);
    // The menu may not have been set in the scene; it is then looked up by its tag and kept for
    // later calls.
    if (!mainMenuPanel.get()) mainMenuPanel = GameObject::FindWithTag("MM");
    Show(mainMenuPanel, false);
    Show(aPIDataPanel, true);
    LogInOption();
    // Takes down the panel that LogOut opened for its request; on this path nothing else closes
    // it.
    Show(loadingPanel, false);
    Layer(signInCanvas, true);
    Show(signinPanel, true);
    PlayerPrefs::SetInt("UserLogIn", 0);
    PlayerPrefs::SetInt("GameFirstStart", 1);
    // Has to be read before the next line empties the stored type, or the Google sign-out would be
    // skipped.
    if (PlayerPrefs::GetString("SSignInType") == "google") GoogleSignOut();
    PlayerPrefs::SetString("SSignInType", "");
    StartCoroutine(
        TurnOffPopUp(signInSuccessResponseObj, signInfailResponseObj, signInResponseText));
}

}  // namespace kq
