// The older shell's Facebook wrapper and its log-in panel.
#include "legacy/FacebookManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/kits/Kits.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/APIsManager.h"
#include "services/FirebaseHandler.h"

namespace kq {

// Connects to the Facebook kit, fetches the user's name, picture and app link, and passes the
// token on to the older sign-in. InitFB leads through SetInit to GetProfile, whose answers fill
// fields of the one shared manager. The log-in panel starts the same fetch from AuthCallBack after
// a log-in, then waits frame by frame until the name and picture appear in the manager. Kit
// callbacks hold a Ref and check it, because an answer can come after its receiver is gone.
FacebookManager* FacebookManager::Instance() {
    if (!instance_) {
        GameObject* object = GameObject::Create("FBManager");
        FacebookManager* created = object->AddComponent<FacebookManager>();
        instance_ = created;  // also when the object's wake-up is deferred by a scene build
    }
    return instance_.get();
}

void FacebookManager::Awake() {
    instance_ = this;  // a manager placed in a scene takes over; the last to wake wins
}

void FacebookManager::OnDestroy() {
    // A manager that was already replaced must not clear the pointer to its successor.
    if (instance_.get() == this) instance_ = nullptr;
}

void FacebookManager::Logout() {
    Debug::Log("Facebook sign-out");
    kits::Kits::Facebook().LogOut();
}

// When the kit is already running this only refreshes isLoggedIn; SetInit is not called, so no
// profile is fetched from here.
void FacebookManager::InitFB() {
    kits::FacebookKit& fb = kits::Kits::Facebook();
    if (fb.IsInitialized()) {
        isLoggedIn = fb.IsLoggedIn();
        return;
    }
    Ref<FacebookManager> self(this);
    fb.Init(
        [self] {
            if (FacebookManager* m = self.get()) m->SetInit();
        },
        [self](bool shown) {
            if (FacebookManager* m = self.get()) m->OnGameShown(shown);
        });
}

// Runs when the kit has started. A session kept from earlier brings its token with it, and the
// profile is fetched without a new log-in.
void FacebookManager::SetInit() {
    kits::FacebookKit& fb = kits::Kits::Facebook();
    if (fb.IsLoggedIn()) {
        accessToken = fb.CurrentAccessToken();
        access_token = accessToken ? accessToken->tokenString : "";
        GetProfile();
    }
    isLoggedIn = fb.IsLoggedIn();
}

void FacebookManager::OnGameShown(bool isGameShown) {
    // Restores normal speed when the game is shown again; a hide changes nothing.
    if (isGameShown) Time::timeScale = 1.0f;
}

// Does nothing when the UserLogIn preference is set. Otherwise it sends three separate requests
// whose answers may come in any order, so no handler may rely on another having run.
void FacebookManager::GetProfile() {
    if (PlayerPrefs::GetInt("UserLogIn") != 0) return;
    kits::FacebookKit& fb = kits::Kits::Facebook();
    Ref<FacebookManager> self(this);
    fb.GraphRequest("/me?fields=id,first_name,email", "GET",
                    [self](const kits::FacebookGraphResult& r) {
                        if (FacebookManager* m = self.get()) m->UserBasicInfo(r);
                    });
    fb.GraphRequest("/me/picture?type=square&height=128&width=128", "GET",
                    [self](const kits::FacebookGraphResult& r) {
                        if (FacebookManager* m = self.get()) m->DisplayProfilePic(r);
                    });
    fb.GetAppLink([self](const kits::FacebookAppLinkResult& r) {
        if (FacebookManager* m = self.get()) m->DealWithAppLink(r);
    });
}

// Stores the first name, then starts the older sign-in with the current token. A failed or
// cancelled request stops before both.
void FacebookManager::UserBasicInfo(const kits::FacebookGraphResult& result) {
    if (result.Failed()) {
        Debug::Log("Facebook profile: " +
                   (result.cancelled ? std::string("cancelled") : result.error));
        return;
    }
    // Parsing is told not to throw. A body that cannot be read gives a value that is not an
    // object, so the earlier name is kept and the sign-in still goes ahead.
    auto tree = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (tree.is_object() && tree.contains("first_name") && tree["first_name"].is_string())
        profileName = tree["first_name"].get<std::string>();
    // Read again from the kit because a log-in made through the panel does not pass through
    // SetInit, which also stores it.
    accessToken = kits::Kits::Facebook().CurrentAccessToken();
    if (!accessToken) return;
    access_token = accessToken->tokenString;
    if (APIsManager* m = APIsManager::instance())
        StartCoroutine(m->SocialSignin("facebook", access_token, accessToken->userId));
}

void FacebookManager::DisplayProfilePic(const kits::FacebookGraphResult& result) {
    if (!result.texture) return;
    const RgbaImage& p = *result.texture;
    // Four bytes are needed per pixel, 65536 for a 128 by 128 picture; a shorter buffer would be
    // read past its end. Widening to size_t before multiplying keeps large sizes from overflowing
    // int.
    if (p.empty() || p.pixels.size() < size_t(p.width) * size_t(p.height) * 4) return;
    Texture2DPtr texture = Texture2D::FromPixels(p.width, p.height, p.pixels.data());
    // The rectangle matches the 128 by 128 size that GetProfile requests.
    if (texture) profilePic = Sprite::Create(texture, Rect{0, 0, 128, 128}, Vector2{0, 0});
}

// Keeps the link for Share. An answer without one clears the link held before.
void FacebookManager::DealWithAppLink(const kits::FacebookAppLinkResult& result) {
    appLinkURL = result.url.empty() ? "" : result.url;
}

// Takes the link, picture and video addresses from this object's fields as they stand at the call,
// so a share made before the app link has arrived goes out with an empty link.
void FacebookManager::Share(const std::string& appName, const std::string& shareText1,
                            const std::string& shareText2) {
    kits::FacebookFeed feed;
    feed.toId = "T";
    feed.link = appLinkURL;
    feed.linkName = appName;
    feed.linkCaption = shareText1;
    feed.linkDescription = shareText2;
    feed.picture = iconLinkURI;
    feed.mediaSource = videoLinkURL;
    Ref<FacebookManager> self(this);
    kits::Kits::Facebook().FeedShare(feed, [self](const kits::FacebookShareResult& r) {
        if (FacebookManager* m = self.get()) m->ShareCallback(r);
    });
}

// Cancellation is tested before the error, so a result that carries both is logged as cancelled. A
// result with none of the three logs nothing.
void FacebookManager::ShareCallback(const kits::FacebookShareResult& result) {
    if (result.cancelled)
        Debug::Log("Share Cancelled");
    else if (!result.error.empty())
        Debug::Log("Error on share!");
    else if (!result.rawResult.empty())
        Debug::Log("Success on share");
}

void FacebookManager::ShareWithUsers(const std::string& message) {
    kits::FacebookAppRequest request;
    request.message = message;
    // Limits the request to people who already use the app.
    request.filters = {"app_users"};
    Ref<FacebookManager> self(this);
    kits::Kits::Facebook().AppRequest(request, [self](const kits::FacebookAppRequestResult& r) {
        if (FacebookManager* m = self.get()) m->ShareWithUsersCallback(r);
    });
}

void FacebookManager::ShareWithUsersCallback(const kits::FacebookAppRequestResult& result) {
    Debug::Log(result.rawResult);
}

// Replaces the previous text, so of several calls in a row only the last stays visible.
void FBScript::Status(const std::string& text) {
    if (Text* t = gameInfoText.get()) t->set_text(text);
}

// The kit may still be starting when InitFB returns, so the log-in state read next is the one
// known at this moment. If a session is already there, FBlogin runs by itself and its answer leads
// to the profile fetch.
void FBScript::Awake() {
    FacebookManager::Instance()->InitFB();
    const bool loggedIn = kits::Kits::Facebook().IsLoggedIn();
    DealWithFBMenus(loggedIn);
    Status(std::string("FB.IsLoggedIn     ") + (loggedIn ? "True" : "False"));
    if (loggedIn) {
        Status(std::string("FB.IsLoggedIn     ") + "True");
        FBlogin();
    }
}

// The event counts attempts, including the automatic one from Awake, whatever their outcome.
void FBScript::FBlogin() {
    if (FirebaseHandler* f = FirebaseHandler::Instance())
        f->CustomEventNoParameters("Facebook_Login");
    Ref<FBScript> self(this);
    kits::Kits::Facebook().LogInWithReadPermissions({"public_profile", "email"},
                                                    [self](const kits::FacebookLoginResult& r) {
                                                        if (FBScript* s = self.get())
                                                            s->AuthCallBack(r);
                                                    });
}

// After an error the menus stay as they were. Otherwise the kit's own state decides, not the
// result, so a cancelled log-in without an error text ends in the "not logged in yet" branch.
void FBScript::AuthCallBack(const kits::FacebookLoginResult& result) {
    if (!result.error.empty()) {
        Status(result.error);
        return;
    }
    kits::FacebookKit& fb = kits::Kits::Facebook();
    if (fb.IsLoggedIn()) {
        FacebookManager* m = FacebookManager::Instance();
        m->isLoggedIn = true;
        m->GetProfile();
        Status("fb is logged In");
    } else {
        Status("not logged in yet     " + result.rawResult);
    }
    DealWithFBMenus(fb.IsLoggedIn());
}

// Fills in whatever has arrived. A missing name or picture starts a wait that calls back here, so
// the panel can complete in two steps and in either order.
void FBScript::DealWithFBMenus(bool loggedIn) {
    if (!loggedIn) {
        Status("its menu panel fb is not logged in");
        return;
    }
    FacebookManager* m = FacebookManager::Instance();
    if (!m->profileName.empty()) {
        if (Text* t = userName.get()) t->set_text(m->profileName);
        Status("name is displayed");
    } else {
        StartCoroutine(waitForProfileName());
    }
    if (!m->profilePic) {
        StartCoroutine(waitForProfilePic());
        return;
    }
    if (Image* image = profilePic.get()) image->sprite = m->profilePic;
    Status("profile picture is accessing");
}

Routine FBScript::waitForProfileName() {
    bool first = true;
    while (FacebookManager::Instance()->profileName.empty()) {
        // Skipped on the first pass, so a name that arrives within one frame causes no message.
        if (!first) Status("no profle name is displayed");
        first = false;
        co_await WaitForEndOfFrame{};
    }
    // The log-in state is asked again because the user may have logged out during the wait.
    DealWithFBMenus(kits::Kits::Facebook().IsLoggedIn());
}

// Has no time limit: it ends when the manager holds a picture, then lets DealWithFBMenus show it.
Routine FBScript::waitForProfilePic() {
    while (!FacebookManager::Instance()->profilePic) co_await WaitForEndOfFrame{};
    DealWithFBMenus(kits::Kits::Facebook().IsLoggedIn());
}

}  // namespace kq
