// The Facebook sign-in wrapper: starts the kit once per process and turns a kit login, the profile
// and the profile picture into one success call; every failure along the way ends it silently.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace kq {

class FacebookLogin : public Object {
  public:
    using LoginSuccess =
        std::function<void(const std::string& userID, const std::string& profileName,
                           const std::string& accessToken, std::vector<std::uint8_t> imageData)>;

    // Starts the kit (or reports an activation when it is up already).
    FacebookLogin();

    // A new wrapper for the process, replacing the one an earlier splash made.
    static Ref<FacebookLogin> CreateForProcess();

    void Login(LoginSuccess onLoginSucess);
    // A feed share to the stored Facebook user; the result is only logged.
    void Share(const std::string& appName, const std::string& linkUrl,
               const std::string& shareText1);

    LoginSuccess _onLoginSucess;
    std::optional<std::string> _emailId;
    std::string profileName;

  private:
    void AfterLogin(std::string userId, std::string token);
    void AfterProfile(std::string userId, std::string token);
};

}  // namespace kq
