// The Facebook kit: initialisation, login with read permissions, graph requests, app link,
// feed share, app requests and log-out. Results arrive through the kit queue (Kits::Poll).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/kits/Picture.h"

namespace kq::kits {

class KitContext;

struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;  // a secret: never log it
    std::vector<std::string> permissions;
};

// What every Facebook answer carries: an error text, a cancel, or the raw answer text.
struct FacebookResult {
    bool cancelled = false;
    std::string error;      // empty unless it failed
    std::string rawResult;  // JSON text of the answer
    bool Failed() const { return cancelled || !error.empty(); }
};

struct FacebookLoginResult : FacebookResult {
    std::optional<FacebookAccessToken> accessToken;  // set when the login succeeded
};

struct FacebookGraphResult : FacebookResult {
    std::optional<RgbaImage> texture;  // set for picture requests that returned one
};

struct FacebookAppLinkResult : FacebookResult {
    std::string url;  // empty when the app was not opened through a link
};

struct FacebookShareResult : FacebookResult {
    std::string postId;
};

struct FacebookAppRequestResult : FacebookResult {
    std::string requestId;
    std::vector<std::string> to;
};

struct FacebookFeed {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

struct FacebookAppRequest {
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;  // for instance {"app_users"}
    std::vector<std::string> excludeIds;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
};

class FacebookKit {
  public:
    virtual ~FacebookKit() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;

    // onInitComplete runs whether or not the kit came up (ask IsInitialized);
    // onVisibilityChange(isGameShown) runs when the kit's own screens cover the app and again
    // when they are gone.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onVisibilityChange) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    // GET requests of the current user: "/me?fields=id,name,email,first_name" answers JSON
    // with the asked fields, "/me/picture?type=square&height=128&width=128" a picture.
    virtual void GraphRequest(std::string query, std::string method,
                              std::function<void(const FacebookGraphResult&)> done) = 0;
    virtual void GetAppLink(std::function<void(const FacebookAppLinkResult&)> done) = 0;
    virtual void FeedShare(FacebookFeed feed,
                           std::function<void(const FacebookShareResult&)> done) = 0;
    virtual void AppRequest(FacebookAppRequest request,
                            std::function<void(const FacebookAppRequestResult&)> done) = 0;
    virtual void LogOut() = 0;
};

// Outcomes (kit "facebook"): init success|error; login success|cancel|error;
// graph success|cancel|error; picture success|none|cancel|error; applink: the link text;
// share and apprequest success|cancel|error.
std::unique_ptr<FacebookKit> MakeLocalFacebookKit(std::shared_ptr<KitContext> context);

}  // namespace kq::kits
