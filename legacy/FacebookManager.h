// The older shell's Facebook wrapper: SDK start, the signed-in Facebook user's first name and
// picture, the hand-off of the Facebook token to the older sign-in, feed share and log-out. The
// current screens use only Instance and Logout, for the Facebook sign-out.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/kits/Facebook.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

class FacebookManager : public Behaviour {
  public:
    // The wrapper; made on first use as a scene object "FBManager". Never null.
    static FacebookManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Signs the current user out of the Facebook kit.
    void Logout();

    bool isLoggedIn = false;
    std::string profileName;
    std::string email;
    SpritePtr profilePic;
    std::string appLinkURL;
    std::string iconLinkURI;
    std::string videoLinkURL;

    void InitFB();
    void SetInit();
    void OnGameShown(bool isGameShown);
    void GetProfile();
    void UserBasicInfo(const kits::FacebookGraphResult& result);
    void DisplayProfilePic(const kits::FacebookGraphResult& result);
    void DealWithAppLink(const kits::FacebookAppLinkResult& result);
    void Share(const std::string& appName, const std::string& shareText1,
               const std::string& shareText2);
    void ShareCallback(const kits::FacebookShareResult& result);
    void ShareWithUsers(const std::string& message);
    void ShareWithUsersCallback(const kits::FacebookAppRequestResult& result);

  private:
    static inline Ref<FacebookManager> instance_;
    // The token handed to the older sign-in; never logged or shown.
    std::optional<kits::FacebookAccessToken> accessToken;
    std::string access_token;
};

// The older shell's Facebook log-in panel.
class FBScript : public Behaviour {
  public:
    Ref<Text> userName;
    Ref<Image> profilePic;
    Ref<Text> gameInfoText;

    void Awake() override;
    void DealWithFBMenus(bool isLoggedIn);
    void FBlogin();
    void AuthCallBack(const kits::FacebookLoginResult& result);
    Routine waitForProfileName();
    Routine waitForProfilePic();

  private:
    void Status(const std::string& text);
};

// An empty component the older scenes carry.
class FacebookController : public Behaviour {};

}  // namespace kq
