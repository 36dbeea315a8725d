// Facebook sign-in through the kit: login, profile, picture, then the continuation.
#include "screens/registration/FacebookLogin.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/kits/Kits.h"
#include "engine/net/Picture.h"
#include "services/GlobalScript.h"

namespace kq {
namespace {
// Signs a user in through a chain of kit requests: Login, AfterLogin for the profile and
// AfterProfile for the picture, each started from the callback of the step before. The user id and
// token travel along by value, while the e-mail and first name are kept in the wrapper.
// ProcessWrapper owns the one wrapper for the process, and each step's callback checks its Ref
// before touching it.
std::unique_ptr<FacebookLogin>& ProcessWrapper() {
    static std::unique_ptr<FacebookLogin> wrapper;
    return wrapper;
}
}  // namespace

FacebookLogin::FacebookLogin() {
    auto& kit = kits::Kits::Facebook();
    if (kit.IsInitialized()) {
        kit.ActivateApp();
        return;
    }
    // The first callback tests again, because finishing Init does not prove the kit is up. The
    // second sets the time scale to 0 while the game is hidden and to 1 when it is shown, whatever
    // the scale was before.
    kit.Init(
        [] {
            auto& fb = kits::Kits::Facebook();
            if (fb.IsInitialized())
                fb.ActivateApp();
            else
                Debug::Log("Failed to Initialize the Facebook SDK");
        },
        [](bool isGameShown) { Time::timeScale = isGameShown ? 1.0f : 0.0f; });
}

Ref<FacebookLogin> FacebookLogin::CreateForProcess() {
    // The assignment destroys the earlier wrapper. The returned Ref does not own the new one; the
    // static pointer does.
    ProcessWrapper() = std::make_unique<FacebookLogin>();
    return Ref<FacebookLogin>(ProcessWrapper().get());
}

void FacebookLogin::Login(LoginSuccess onLoginSucess) {
    // Only one continuation is kept, so a second Login replaces that of a sign-in still under way.
    _onLoginSucess = std::move(onLoginSucess);
    Ref<FacebookLogin> self(this);
    kits::Kits::Facebook().LogInWithReadPermissions(
        {"public_profile", "email"}, [self](const kits::FacebookLoginResult& result) {
            if (!self) return;
            auto& fb = kits::Kits::Facebook();
            if (result.Failed() || !result.accessToken || !fb.IsLoggedIn()) return;
            self->AfterLogin(result.accessToken->userId, result.accessToken->tokenString);
        });
}

void FacebookLogin::AfterLogin(std::string userId, std::string token) {
    // Stored as soon as the login succeeds, so the id remains even when the profile or picture
    // request then fails.
    GlobalScript::SetFacebookUserid(userId);
    Ref<FacebookLogin> self(this);
    kits::Kits::Facebook().GraphRequest(
        "/me?fields=id,name,email,first_name", "GET",
        [self, userId, token](const kits::FacebookGraphResult& result) {
            if (!self || result.Failed()) return;
            // With exceptions switched off, malformed JSON gives a value that is not an object,
            // and the sign-in goes on with no e-mail and an empty name.
            auto profile = nlohmann::json::parse(result.rawResult, nullptr, false);
            // Cleared first so that values from an earlier sign-in cannot pass to this user.
            self->_emailId.reset();
            self->profileName.clear();
            if (profile.is_object()) {
                auto email = profile.find("email");
                if (email != profile.end() && email->is_string())
                    self->_emailId = email->get<std::string>();
                auto first = profile.find("first_name");
                // A first name that is not a string is kept as its JSON text: the number 7 becomes
                // "7".
                if (first != profile.end())
                    self->profileName =
                        first->is_string() ? first->get<std::string>() : first->dump();
            }
            self->AfterProfile(userId, token);
        });
}

void FacebookLogin::AfterProfile(std::string userId, std::string token) {
    Ref<FacebookLogin> self(this);
    kits::Kits::Facebook().GraphRequest(
        "me/picture?type=square&height=128&width=128", "GET",
        [self, userId, token](const kits::FacebookGraphResult& result) {
            // The picture is required: without a usable texture the success call is not made, even
            // though login and profile went well.
            if (!self || result.Failed() || !result.texture || result.texture->width <= 0) return;
            std::vector<std::uint8_t> jpeg = EncodeJpeg(*result.texture);
            if (self->_onLoginSucess)
                self->_onLoginSucess(userId, self->profileName, token, std::move(jpeg));
        });
}

void FacebookLogin::Share(const std::string& appName, const std::string& linkUrl,
                          const std::string& shareText1) {
    kits::FacebookFeed feed;
    feed.toId = GlobalScript::facebookUserid();
    feed.link = linkUrl;
    feed.linkName = appName;
    feed.linkCaption = shareText1;
    kits::Kits::Facebook().FeedShare(feed, [](const kits::FacebookShareResult& result) {
        Debug::Log(result.Failed() ? "Facebook share failed" : "Facebook share done");
    });
}

}  // namespace kq
