// The e-mail and password sign-in panel: checks both fields, sends "login", stores the session and
// hands over to the hub; refusals show under the fields with a shake.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class ResetPasswordHandler;

class SignInHandler : public Behaviour {
  public:
    Ref<InputField> loginEmailIF;
    Ref<InputField> loginPasswordIF;
    Ref<Text> emailErrorText, passwordErrorText;
    Ref<Toggle> rememberToggle;
    Ref<ResetPasswordHandler> resetPasswordHandler;
    std::function<void()> SignInSuccess;
    // Run when the panel closes by its back button (the hub shows its first screen again).
    std::function<void()> BackAction;
    Ref<Text> headingText, rememberMeText, forgotPasswordText, SignInText, orThroughText,
        googleSignInText, facebookSignUpText, SignInWithAppleText, byContinueText, tAndCText,
        dontHaveAccountText, signUpText;
    Ref<GameObject> SignInWithAppleButton, googleLoginButton;

    void Start() override;
    void SetAllText();
    void OpenScreen();
    void SignIn();
    void ClickToBack();
    void ForgotPassword();
    void SignInCallback(bool ok, const std::string& body);
};

}  // namespace kq
