// Google sign-in through the kit.
#include "screens/registration/GoogleLogin.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/kits/Kits.h"

namespace kq {
namespace {
// Keeps one sign-in wrapper for the process and runs the kit's sign-in with it. The constructor
// fills the configuration, CreateForProcess stores the wrapper in this function's static pointer,
// and Login hands the settings to the kit and passes the user's data to the stored callback on
// success.
std::unique_ptr<GoogleLogin>& ProcessWrapper() {
    static std::unique_ptr<GoogleLogin> wrapper;
    return wrapper;
}
}  // namespace

GoogleLogin::GoogleLogin(std::string webClientId) : _webClientId(std::move(webClientId)) {
    configuration.webClientId = _webClientId;
    configuration.requestEmail = true;
    configuration.requestIdToken = true;
    configuration.requestAuthCode = false;
    configuration.forceTokenRefresh = false;
    configuration.requestProfile = false;
    configuration.hidePopups = false;
    configuration.useGameSignIn = false;
}

Ref<GoogleLogin> GoogleLogin::CreateForProcess(const std::string& webClientId) {
    // The static pointer owns the wrapper and the caller gets just a Ref. A second call destroys
    // the former wrapper.
    ProcessWrapper() = std::make_unique<GoogleLogin>(webClientId);
    return Ref<GoogleLogin>(ProcessWrapper().get());
}

void GoogleLogin::Login(LoginSuccess onLoginSucess) {
    // Stored before the kit is started, so that a result finds it in place. A later Login replaces
    // it for a sign-in still pending too.
    _onLoginSucess = std::move(onLoginSucess);
    try {
        auto& kit = kits::Kits::Google();
        // These two settings are forced on a copy, so changes made to the public configuration
        // can't drop the ID token.
        kits::GoogleSignInConfiguration config = configuration;
        config.useGameSignIn = false;
        config.requestIdToken = true;
        kit.SetConfiguration(config);
        Ref<GoogleLogin> self(this);
        kit.SignIn([self](const kits::GoogleSignInResult& result) {
            if (!self || result.status != kits::GoogleSignInStatus::Success || !result.user) return;
            const auto& user = *result.user;
            if (self->_onLoginSucess)
                self->_onLoginSucess(user.userId, user.displayName, user.idToken, user.imageUrl);
        });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Google sign-in could not start: ") + e.what());
    }
}

}  // namespace kq
