// The Google sign-in wrapper: the kit configured with the web client id, e-mail and ID token;
// a failed or cancelled sign-in ends silently.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/kits/SocialSignIn.h"

namespace kq {

class GoogleLogin : public Object {
  public:
    using LoginSuccess =
        std::function<void(const std::string& userID, const std::string& profileName,
                           const std::string& accessToken, const std::string& imageUrl)>;

    explicit GoogleLogin(std::string webClientId);
    static Ref<GoogleLogin> CreateForProcess(const std::string& webClientId);

    void Login(LoginSuccess onLoginSucess);

    std::string _webClientId;
    kits::GoogleSignInConfiguration configuration;
    LoginSuccess _onLoginSucess;
};

}  // namespace kq
