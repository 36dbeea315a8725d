// The sign-in hub: the first sign-in screen with the social buttons, and the way into the e-mail
// panel, the sign-up wizard and the skill-domain choice. Social sign-ins send "sociallogin".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "services/records/AccountRecords.h"

namespace kq {

class SignInHandler;
class SignUpHandler;
class DomainHandler;

class RegistrationHandler : public Behaviour {
  public:
    Ref<GameObject> firstSignInScreen;
    Ref<SignInHandler> signInScreen;
    Ref<SignUpHandler> signUpHandler;
    Ref<DomainHandler> domainHandler;
    Ref<Text> headingText, youCanRegister, googleSignInText, facebookSignUpText,
        SignInWithAppleText, orText, ownAccountHereText, createAccountText, AlreadyAccountText,
        signInText;
    Ref<GameObject> SignInWithAppleButton;
    Ref<GameObject> googleLoginButton;
    // Set where the Apple kit supports the platform.
    bool _appleAuthManager = false;

    void Start() override;
    void OpenScreen(const std::string& str);
    void ClickToSignUp();
    void ClickToSignIn();
    void FacebookLogin();
    void GoogleLogin();
    void SignInWithApple();
    void SignInSuccess();
    void SignUpSuccess();
    void SetAllText();
    void SocialLoginCallback(const std::string& platform, bool ok, const std::string& body);

  private:
    void SendSocial(SocialLogInData data);
};

}  // namespace kq
