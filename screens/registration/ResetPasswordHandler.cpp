// Password reset by e-mail.
#include "screens/registration/ResetPasswordHandler.h"

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/ui/Canvas.h"
#include "screens/registration/PageSlide.h"
#include "screens/registration/ScreenTexts.h"
#include "screens/registration/ShakeText.h"
#include "screens/registration/SignInRules.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

// Runs a four-page password reset whose pages sit side by side in one strip, moved a page width at
// a time. OpenScreen returns to the first page; ClickToEmail sends the address, and
// ForgotPasswordCallback slides on to the second page when the answer succeeds. ClickToResend
// sends the same address again and stays where it is. The step and its counter hold the same
// number and must change together, because the counter is cast to the step. While a slide runs,
// the send, reset and close clicks are ignored.
void ResetPasswordHandler::Start() {
    if (Content && canvas) {
        // Layout is brought up to date first, so that the page width LayOutPages returns comes
        // from current sizes; MoveData and ShowResetSuccess both depend on that width.
        Canvas::ForceUpdateCanvases();
        pageWidth = LayOutPages(Content, canvas, GlobalScript::RightToLeft());
    }
    SetAllText();
}

void ResetPasswordHandler::SetAllText() {
    const auto& t = RegTexts();
    const auto& f = t.ForgotPasswordPanel;
    kit::SetText(headingText, f.forgotPasswordTitleText);
    kit::SetText(mailResetPassText, f.forgotPasswordTitleText);
    kit::SetText(resetPassText, f.forgotPasswordTitleText);
    kit::SetText(msgText, f.enterEmailText);
    kit::SetText(notFoundEmailText, f.spamCheckText);
    kit::SetText(resendText, f.resendButtonText);
    kit::SetText(verifyOtpText, f.goBackButtonText);
    kit::SetText(passwordResetSuccessText, f.enterEmailResponseText2);
    kit::SetText(ContinueSignInText, f.continueText);
    kit::SetText(sendText, f.forgotPasswordButtonText);
    kit::SetText(applyText, f.continueText);
    kit::SetPlaceholder(emailIF, t.SignInPanel.signInemailText);
    kit::SetPlaceholder(newPassIF, f.newPassowordText);
    kit::SetPlaceholder(confirmPassIF, f.confirmNewPassowordText);
}

// Puts the strip, the step and the counter back to the first page together, so a screen closed on
// a later page does not reopen there. SetStep comes last because it prepares whichever page the
// step names.
void ResetPasswordHandler::OpenScreen() {
    resend = false;
    if (Content) Content->set_anchoredPosition({0, 0});
    resetPasswordStep = ResetPasswordStep::Email;
    stepCount = 0;
    gameObject()->SetActive(true);
    SetAllText();
    SetStep();
}

// Prepares the page named by the current step and plays its entrance; it does not move the strip,
// so callers position that themselves. Input fields are emptied on entering their page, not on
// leaving it.
void ResetPasswordHandler::SetStep() {
    switch (resetPasswordStep) {
        case ResetPasswordStep::Email:
            if (emailIF) emailIF->set_text("");
            ResetShake(emailErrorText);
            kit::SetText(emailErrorText, "");
            if (Forgot_Password_Icon) Forgot_Password_Icon->Play("Forgot_Password_Icon");
            if (animator) animator->Play("ResetPassword_1_Email");
            break;
        case ResetPasswordStep::Otp:
            // The address is still in the input field here, since only the e-mail step empties it.
            // ClickToResend relies on that too.
            kit::SetText(emailText, emailIF ? emailIF->text() : "");
            if (animator) animator->Play("ResetPassword_2_Otp");
            break;
        case ResetPasswordStep::ResetPassword:
            if (newPassIF) newPassIF->set_text("");
            if (confirmPassIF) confirmPassIF->set_text("");
            kit::SetText(newPassErrorText, "");
            kit::SetText(confirmPassErrorText, "");
            if (animator) animator->Play("ResetPassword_3_ResetPassword");
            break;
        case ResetPasswordStep::ResetSucces:
            if (Reset_Success_icon) Reset_Success_icon->Play("ResetSuccess_Icon");
            if (animator) animator->Play("ResetPassword_4_ResetSuccess");
            break;
    }
}

void ResetPasswordHandler::NextStep() {
    // 3 is the last step, ResetSucces; going further would cast the counter to a step that has no
    // page.
    if (stepCount >= 3) return;
    ++stepCount;
    resetPasswordStep = ResetPasswordStep(stepCount);
    MoveData(-1);
    SetStep();
}

void ResetPasswordHandler::MoveData(int direction) {
    if (!Content) return;
    moving = true;
    float sign = GlobalScript::RightToLeft() ? -1.0f : 1.0f;
    // The target is counted from the present position, so a slide begun in the middle of another
    // would stop between pages. With a width of 1080 and direction -1, a strip at 0 goes to -1080,
    // or to 1080 when the language runs right to left.
    float to = Content->anchoredPosition().x + pageWidth * float(direction) * sign;
    Ref<ResetPasswordHandler> self(this);
    // The flag is cleared only when the slide ends, and until then the guarded clicks do nothing.
    // The reference is tested because the handler may be gone by that time.
    SlideContentTo(Content, to, 0.3f, this, [self] {
        if (self) self->moving = false;
    });
}

void ResetPasswordHandler::ClickToEmail() {
    if (moving) return;
    ResetShake(emailErrorText);
    kit::SetText(emailErrorText, "");
    const std::string email = emailIF ? emailIF->text() : "";
    if (email.empty()) {
        ShowingError(emailErrorText, RegTexts().SignInResponses.signInNoEmailText);
        return;
    }
    // A resend may have left the flag set, and the callback would then stay on this page after a
    // successful answer.
    resend = false;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    SignUpSystem request;
    request.email = email;
    request.language_id = GlobalScript::LanguageInd();
    // Shown only once the service is known to exist, since it is the callback that hides it again.
    Overlay::ShowLoading();
    Ref<ResetPasswordHandler> self(this);
    api->ApiForgotPassword(request, [self](bool ok, const std::string& body) {
        if (self) self->ForgotPasswordCallback(ok, body);
    });
}

void ResetPasswordHandler::ClickToResend() {
    // Tells the shared callback to refresh the second page's message without moving on.
    resend = true;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    SignUpSystem request;
    request.email = emailIF ? emailIF->text() : "";
    request.language_id = GlobalScript::LanguageInd();
    Overlay::ShowLoading();
    Ref<ResetPasswordHandler> self(this);
    api->ApiForgotPassword(request, [self](bool ok, const std::string& body) {
        if (self) self->ForgotPasswordCallback(ok, body);
    });
}

void ResetPasswordHandler::ForgotPasswordCallback(bool ok, const std::string& body) {
    // Hidden before any branch, so a failed request, a refusal and a success all give the screen
    // back.
    Overlay::HideLoading();
    if (!ok) {
        Overlay::ShowError("ERROR", body);
        return;
    }
    SuccessResponseParams answer;
    // A body that cannot be parsed is treated like a refusal, so neither one advances the page.
    if (!json::FromJson(body, answer) || !Succeeded(answer)) {
        // The server's refusal when a person can read it (and cut short), else the general words.
        std::string message =
            ServerSentence(answer.message, GeneralRefusalText(GlobalScript::app_Translation
                                                                  ? &*GlobalScript::app_Translation
                                                                  : nullptr));
        ShowingError(emailErrorText, message);
        return;
    }
    // Set before the resend check, so a repeated request also updates the message; an answer with
    // no usable sentence leaves the label empty.
    kit::SetText(OneTimePassText, ServerSentence(answer.message, ""));
    if (resend) return;
    // Only the first confirmed request moves on, and only to the second page.
    if (resetPasswordStep == ResetPasswordStep::Email) {
        // The counter goes from 0 to 1, which is the Otp step. A second successful answer then
        // finds the step changed and cannot push the strip another page.
        ++stepCount;
        resetPasswordStep = ResetPasswordStep(stepCount);
        MoveData(-1);
        SetStep();
    }
}

void ResetPasswordHandler::ClickToReset() {
    if (moving) return;
    kit::SetText(newPassErrorText, "");
    kit::SetText(confirmPassErrorText, "");
    const auto& t = RegTexts();
    // A missing input field reads as empty text, so it fails the check instead of being
    // dereferenced.
    FieldMessage check = CheckNewPassword(newPassIF ? newPassIF->text() : "",
                                          confirmPassIF ? confirmPassIF->text() : "",
                                          t.SignInResponses, t.SignUpResponses);
    if (!check.ok()) {
        kit::SetText(check.field == SignInField::Confirm ? confirmPassErrorText.get()
                                                         : newPassErrorText.get(),
                     check.message);
        return;
    }
    // Nothing here can confirm a new password (it is set through the mailed link): say so rather
    // than show a success that did not happen.
    const std::string& hint = t.ForgotPasswordPanel.enterEmailResponseText;
    kit::SetText(
        confirmPassErrorText,
        hint.empty() ? "Set your new password with the link we sent to your e-mail." : hint);
}

// Jumps to the last page without a slide, so the counter, the step and the strip are all set
// directly. With a width of 1080 the strip lands at -3240, or at 3240 for right to left, and keeps
// its height.
void ResetPasswordHandler::ShowResetSuccess() {
    stepCount = 3;
    resetPasswordStep = ResetPasswordStep::ResetSucces;
    if (Content)
        Content->set_anchoredPosition(
            {-pageWidth * 3 * (GlobalScript::RightToLeft() ? -1.0f : 1.0f),
             Content->anchoredPosition().y});
    SetStep();
}

void ResetPasswordHandler::ClickToClose() {
    if (moving) return;
    gameObject()->SetActive(false);
}

}  // namespace kq
