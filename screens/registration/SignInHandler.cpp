// E-mail sign-in.
#include "screens/registration/SignInHandler.h"

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/text/Case.h"
#include "screens/registration/ResetPasswordHandler.h"
#include "screens/registration/ScreenTexts.h"
#include "screens/registration/ShakeText.h"
#include "screens/registration/SignInRules.h"
#include "screens/registration/SignInState.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

// Drives the e-mail sign-in form from opening to a stored session. SignIn checks the fields and
// sends the request, and SignInCallback either stores the answer and calls SignInSuccess, or turns
// it into a message. A refusal that names a field is shown under that field, and one that names
// none opens an error box. The panel closes itself on success and on back, and leaves what follows
// to the two callbacks.
void SignInHandler::Start() {
    if (SignInWithAppleButton) SignInWithAppleButton->SetActive(false);
    if (googleLoginButton) googleLoginButton->SetActive(true);
    SetAllText();
}

void SignInHandler::SetAllText() {
    const auto& t = RegTexts();
    kit::SetText(headingText, t.SignUpPanel.signintext);
    kit::SetText(rememberMeText, t.SignInPanel.rememberMeText);
    kit::SetText(forgotPasswordText, t.SignInPanel.forgotPasswordText);
    kit::SetText(SignInText, t.SignInPanel.callToActionSignIn);
    kit::SetText(orThroughText, t.SignUpPanel.ortext);
    kit::SetText(googleSignInText, t.SignInPanel.gSignInText);
    kit::SetText(facebookSignUpText, t.SignInPanel.fbSignInText);
    kit::SetText(byContinueText, t.SignInPanel.acceptTermsofusetext1);
    kit::SetText(tAndCText, "");
    kit::SetText(dontHaveAccountText, t.SignInPanel.notAnKivoquesterYet);
    kit::SetText(signUpText, t.SignInPanel.signUptext);
    kit::SetPlaceholder(loginEmailIF, t.SignInPanel.signInemailText);
    kit::SetPlaceholder(loginPasswordIF, t.SignInPanel.signInpasswordtext);
    kit::SetText(SignInWithAppleText, t.SignInPanel.appleSignInText);
}

// Clears what an earlier visit left, including the typed password, before the panel becomes
// visible. The texts are set again, so a language loaded since Start is picked up.
void SignInHandler::OpenScreen() {
    // The toggle is put back on without telling its listeners, since this is not the player's
    // choice.
    if (rememberToggle) rememberToggle->SetIsOnWithoutNotify(true);
    ResetShake(emailErrorText);
    ResetShake(passwordErrorText);
    kit::SetText(emailErrorText, "");
    kit::SetText(passwordErrorText, "");
    if (loginEmailIF) loginEmailIF->set_text("");
    if (loginPasswordIF) loginPasswordIF->set_text("");
    SetAllText();
    gameObject()->SetActive(true);
}

void SignInHandler::SignIn() {
    // Shakes are stopped before the texts are cleared, so a label interrupted halfway returns to
    // its place before it is used again.
    ResetShake(emailErrorText);
    ResetShake(passwordErrorText);
    kit::SetText(emailErrorText, "");
    kit::SetText(passwordErrorText, "");
    const std::string email = loginEmailIF ? loginEmailIF->text() : "";
    const std::string password = loginPasswordIF ? loginPasswordIF->text() : "";
    FieldMessage check = CheckSignInFields(email, password, RegTexts().SignInResponses);
    // Nothing is sent while a field is empty; only the first failing field gets a message.
    if (!check.ok()) {
        ShowingError(
            check.field == SignInField::Email ? emailErrorText.get() : passwordErrorText.get(),
            check.message);
        return;
    }
    LogInSystem request;
    request.email = email;
    request.password = password;
    // The request carries true whatever the toggle shows; the toggle is read in SignInCallback,
    // for the stored session.
    request.remeber_me = true;
    request.language_id = GlobalScript::LanguageInd();
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    // Comes after the check for the service, so the early return cannot leave the loading overlay
    // up.
    Overlay::ShowLoading();
    Ref<SignInHandler> self(this);
    api->ApiSignIn(request, [self](bool ok, const std::string& body) {
        // The panel may be gone when the answer arrives, so the reference is tested before the
        // call.
        if (SignInHandler* h = self.get()) h->SignInCallback(ok, body);
    });
}

void SignInHandler::ClickToBack() {
    gameObject()->SetActive(false);
    if (BackAction) BackAction();
}

void SignInHandler::ForgotPassword() {
    if (resetPasswordHandler) resetPasswordHandler->OpenScreen();
}

void SignInHandler::SignInCallback(bool ok, const std::string& body) {
    // The request itself failed, so the body is shown as the error text and not parsed.
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    SuccessResponseParams answer;
    bool parsed = bool(json::FromJson(body, answer));
    // The parse result is tested first, so the session check only sees an answer that was read.
    if (!parsed || !CanStartSession(answer)) {
        Overlay::HideLoading();
        // The server's words only where a person can read them, never of megabytes; a "success"
        // that cannot start a session says nothing of why.
        SuccessResponseParams refusal;
        // For an unreadable body, or a success without a session, the refusal stays empty and
        // RouteSignInRefusal falls back to the general text.
        if (parsed && !Succeeded(answer)) {
            refusal.wrongeEmailMessage = ServerSentence(answer.wrongeEmailMessage, "");
            refusal.wrongePasswordMessage = ServerSentence(answer.wrongePasswordMessage, "");
            refusal.message = ServerSentence(answer.message, "");
        }
        FieldMessage where =
            RouteSignInRefusal(refusal, SignInRefusedText(GlobalScript::RightToLeft()));
        // None means here that no field is to blame, not that the check passed, so the message
        // goes to a box.
        if (where.field == SignInField::None) {
            // The form's refusal: the box titled as the account screens title it.
            Overlay::ShowError(
                text::ToUpper(GeneralRefusalText(
                    GlobalScript::app_Translation ? &*GlobalScript::app_Translation : nullptr)),
                where.message);
            return;
        }
        ShowingError(
            where.field == SignInField::Password ? passwordErrorText.get() : emailErrorText.get(),
            where.message);
        return;
    }
    // Without a toggle the session is remembered, the same as the state OpenScreen sets.
    bool remember = rememberToggle ? rememberToggle->isOn() : true;
    // The session is stored before SignInSuccess runs, so whatever that callback starts can
    // already use it.
    StoreSignIn(answer, remember ? 1 : 0);
    gameObject()->SetActive(false);
    if (SignInSuccess) SignInSuccess();
}

}  // namespace kq
