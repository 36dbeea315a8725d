// The forgotten-password screen: the e-mail page sends "reset-password", the second page shows the
// service's answer and sends again. The new-password and success pages are reached only when the
// service confirms a new password, which no request of this screen can do.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/registration/ScreenAnimator.h"

namespace kq {

enum class ResetPasswordStep { Email = 0, Otp = 1, ResetPassword = 2, ResetSucces = 3 };

class ResetPasswordHandler : public Behaviour {
  public:
    Ref<InputField> emailIF, newPassIF, confirmPassIF;
    Ref<Text> emailErrorText, newPassErrorText, confirmPassErrorText;
    Ref<Text> emailText;
    Ref<Text> headingText, mailResetPassText, msgText, OneTimePassText, notFoundEmailText,
        resendText, verifyOtpText, resetPassText, passwordResetSuccessText, ContinueSignInText;
    // Labels of the send button and of the new-password page's button.
    Ref<Text> sendText, applyText;
    Ref<RectTransform> Content;
    Ref<RectTransform> canvas;
    Ref<ScreenAnimator> animator;
    Ref<ScreenAnimator> Forgot_Password_Icon, Reset_Success_icon;
    ResetPasswordStep resetPasswordStep = ResetPasswordStep::Email;
    int stepCount = 0;
    float pageWidth = 1080;
    bool moving = false;
    bool resend = false;

    void Start() override;
    void SetAllText();
    void OpenScreen();
    void ClickToEmail();
    void ClickToResend();
    void NextStep();
    // Checks the new password; the success page needs the service's confirmation, and without a
    // request that can give one the screen says where the new password is set instead.
    void ClickToReset();
    // Closes the screen (the second page's button and the screen's back button).
    void ClickToClose();
    void SetStep();
    void MoveData(int direction);
    void ForgotPasswordCallback(bool ok, const std::string& body);
    // The success page, for an answer that confirmed the new password.
    void ShowResetSuccess();
};

}  // namespace kq
