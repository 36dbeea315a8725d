// The sign-in hub and the social sign-ins.
#include "screens/registration/RegistrationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "screens/registration/DomainHandler.h"
#include "screens/registration/FacebookLogin.h"
#include "screens/registration/GoogleLogin.h"
#include "screens/registration/ScreenTexts.h"
#include "screens/registration/SignInHandler.h"
#include "screens/registration/SignInState.h"
#include "screens/registration/SignUpHandler.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

// Runs the sign-in hub and turns a Facebook, Google or Apple sign-in into one common request. Each
// provider's callback fills a SocialLogInData, SendSocial adds the language and posts it, and
// SocialLoginCallback stores the answer. The e-mail and sign-up panels join the same path through
// the callbacks installed here, so the panel fields must be linked before this runs. Success ends
// in SignInSuccess, which opens the domain panel.
void RegistrationHandler::Start() {
    _appleAuthManager = kits::Kits::Apple().IsSupported();
    if (SignInWithAppleButton) SignInWithAppleButton->SetActive(false);
    if (googleLoginButton) googleLoginButton->SetActive(true);
    // The callbacks hold this handle and test it before use, so one that fires after the hub is
    // gone does nothing.
    Ref<RegistrationHandler> self(this);
    if (signUpHandler)
        signUpHandler->SignUpSuccess = [self] {
            if (self) self->SignUpSuccess();
        };
    if (signInScreen) {
        signInScreen->SignInSuccess = [self] {
            if (self) self->SignInSuccess();
        };
        // Opened straight from the walkthrough, the panel has no first screen under it.
        signInScreen->BackAction = [self] {
            if (self && self->firstSignInScreen) self->firstSignInScreen->SetActive(true);
        };
    }
    SetAllText();
}

// Called again by OpenScreen, since the language may have changed after Start ran.
void RegistrationHandler::SetAllText() {
    const auto& t = RegTexts();
    kit::SetText(headingText, t.SignUpPanel.registerText);
    kit::SetText(youCanRegister, t.SignUpPanel.socialSignUpOptionText);
    kit::SetText(googleSignInText, t.SignInPanel.gSignInText);
    kit::SetText(facebookSignUpText, t.SignInPanel.fbSignInText);
    kit::SetText(orText, t.SignUpPanel.ortext);
    kit::SetText(ownAccountHereText, t.SignUpPanel.ownAccountText);
    kit::SetText(createAccountText, t.SignUpPanel.creatAccountText);
    kit::SetText(AlreadyAccountText, t.SignUpPanel.alreadykivoquestertext);
    kit::SetText(signInText, t.SignUpPanel.signintext);
    kit::SetText(SignInWithAppleText, t.SignInPanel.appleSignInText);
}

// Only the exact string "SignIn" goes straight to the e-mail panel; any other value shows the
// first screen. The hub is activated first, because the screens it opens belong to it.
void RegistrationHandler::OpenScreen(const std::string& str) {
    gameObject()->SetActive(true);
    SetAllText();
    if (str == "SignIn") {
        if (signInScreen) signInScreen->OpenScreen();
    } else if (firstSignInScreen) {
        firstSignInScreen->SetActive(true);
    }
}

void RegistrationHandler::ClickToSignUp() {
    if (signUpHandler) signUpHandler->OpenScreen();
}

void RegistrationHandler::ClickToSignIn() {
    if (signInScreen) signInScreen->OpenScreen();
}

// Takes the record by value so that the language can be filled in here for all three providers.
void RegistrationHandler::SendSocial(SocialLogInData data) {
    ApiHandler* api = ApiHandler::Instance();
    // Checked before the loading overlay goes up, so this way out has nothing to take down.
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    data.language_id = GlobalScript::LanguageInd();
    Overlay::ShowLoading();
    Ref<RegistrationHandler> self(this);
    // Kept apart from the record because the reply handler needs it when it stores the sign-in.
    std::string platform = data.platform;
    api->ApiSocialSignin(data, [self, platform](bool ok, const std::string& body) {
        if (self) self->SocialLoginCallback(platform, ok, body);
    });
}

void RegistrationHandler::FacebookLogin() {
    // The client is made on the first tap and kept in GlobalScript for later ones. The leading ::
    // is needed because inside this class the plain name means the method.
    if (!GlobalScript::facebookLogin)
        GlobalScript::facebookLogin = ::kq::FacebookLogin::CreateForProcess();
    Ref<RegistrationHandler> self(this);
    GlobalScript::facebookLogin->Login([self](const std::string& userId, const std::string&,
                                              const std::string& token, std::vector<std::uint8_t>) {
        // The login may finish after the scene has changed; the result is then dropped.
        if (!self) return;
        SocialLogInData data;
        data.platform = "facebook";
        data.token = token;
        data.platform_id = userId;
        self->SendSocial(data);
    });
}

// Same path as FacebookLogin, with its own client and platform name; the two unnamed callback
// values are not used.
void RegistrationHandler::GoogleLogin() {
    if (!GlobalScript::googleLogin)
        GlobalScript::googleLogin = ::kq::GoogleLogin::CreateForProcess("");
    Ref<RegistrationHandler> self(this);
    GlobalScript::googleLogin->Login([self](const std::string& userId, const std::string&,
                                            const std::string& token, const std::string&) {
        if (!self) return;
        SocialLogInData data;
        data.platform = "google";
        data.token = token;
        data.platform_id = userId;
        self->SendSocial(data);
    });
}

void RegistrationHandler::SignInWithApple() {
    // The flag is set in Start, so a call before that, or on a platform without support, returns
    // without a message.
    if (!_appleAuthManager) return;
    Ref<RegistrationHandler> self(this);
    kits::Kits::Apple().LoginWithAppleId(
        kits::kAppleIncludeFullName | kits::kAppleIncludeEmail, "", "",
        [self](const kits::AppleSignInResult& result) {
            if (!self) return;
            // An error is looked at first and ends the attempt, so nothing is sent to the service.
            if (result.error) {
                std::string message = "Sign in with Apple failed " +
                                      std::string(kits::AppleErrorCodeName(result.error->code)) +
                                      " " + result.error->description;
                Overlay::HideLoading();
                Overlay::ShowError("ERROR", message);
                return;
            }
            // A result with neither an error nor an Apple ID ends quietly.
            if (!result.appleId) return;
            const auto& credential = *result.appleId;
            SocialLogInData data;
            data.platform = "apple";
            data.platform_id = credential.userId;
            data.email = credential.email;
            // Apple passes the name and e-mail only on the first authorisation of an app, so an
            // absent name becomes an empty string instead of an error.
            data.name = credential.fullName ? credential.fullName->givenName : "";
            // The token arrives as bytes and is copied unchanged into the string the request
            // carries.
            data.token.assign(credential.identityToken.begin(), credential.identityToken.end());
            self->SendSocial(data);
        });
}

// A failed request shows its body under "ERROR". A request that succeeded can still end under
// "OOPS!" when its body cannot be read or the sign-in cannot be stored.
void RegistrationHandler::SocialLoginCallback(const std::string& platform, bool ok,
                                              const std::string& body) {
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    std::optional<SuccessResponseParams> answer = ReadSuccessAnswer<SuccessResponseParams>(body);
    // The test for an empty answer must stay first: it keeps the dereference beside it from
    // running on nothing.
    if (!answer || !StoreSignIn(*answer, 1, platform)) {
        Overlay::HideLoading();
        Overlay::ShowError("OOPS!", body);
        return;
    }
    SignInSuccess();
}

// Common end of the social, e-mail and sign-up ways. It lowers the loading overlay that SendSocial
// raised and hides the first screen before the domain panel opens.
void RegistrationHandler::SignInSuccess() {
    Overlay::HideLoading();
    if (firstSignInScreen) firstSignInScreen->SetActive(false);
    if (domainHandler) domainHandler->OpenScreen();
}

void RegistrationHandler::SignUpSuccess() {
    SignInSuccess();
}

}  // namespace kq
