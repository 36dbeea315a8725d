// The local Facebook kit: a fixed test user, answers chosen by the kit settings.
#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/kits/Facebook.h"
#include "engine/kits/LocalIdentities.h"
#include "engine/kits/LocalKit.h"
#include "engine/text/Utf8.h"

namespace kq::kits {
namespace {

// Plays the part of Facebook for one fixed user, with outcomes picked by the kit settings. Init
// must complete before a login can succeed, and a successful login stores token_, which graph
// requests, feed shares and app requests all need. Each request works out its full result during
// the call, records it, and posts the callback to the queue, so callers see answers later, in the
// manner of a real network service. Graph queries are split into path and parameters, then
// answered with a JSON profile, a generated picture or an error.
enum class Answer { Success, Cancel, Error, None };

// Shared by login, sharing, app requests and profile queries. None is absent because it has a
// meaning for pictures alone. The list's backing array lives as long as this namespace-scope
// object, so it can be passed to Choose at any later time.
const std::initializer_list<std::pair<std::string_view, Answer>> kAnswers = {
    {"success", Answer::Success}, {"cancel", Answer::Cancel}, {"error", Answer::Error}};

// A query split into its path, without outer slashes, and its parameters, kept as raw text with no
// percent-decoding.
struct GraphQuery {
    std::string path;
    std::map<std::string, std::string> params;
};

// "/me/picture?width=200&height=100" gives the path "me/picture" and two parameters. Without a
// question mark the whole text is the path, since substr accepts npos as a length. A repeated
// parameter keeps its last value.
GraphQuery ParseQuery(std::string_view query) {
    GraphQuery q;
    const std::size_t mark = query.find('?');
    std::string_view path = query.substr(0, mark);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    q.path = path;
    if (mark == std::string_view::npos) return q;
    for (const std::string& pair : text::Split(query.substr(mark + 1), '&')) {
        // Only the first equals sign separates, so "a=b=c" stores "b=c" under "a". A name with no
        // equals sign is kept with an empty value.
        const std::size_t eq = pair.find('=');
        if (eq == std::string::npos) {
            q.params[pair] = "";
        } else {
            q.params[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
    }
    return q;
}

// Reads a picture dimension from 1 to 1024. An absent or empty value, a zero, or a non-digit met
// before the cap gives the fallback: "abc" and "0" with fallback 50 both return 50, while "5000"
// returns 1024.
int SizeParam(const GraphQuery& q, const char* name, int fallback) {
    auto it = q.params.find(name);
    if (it == q.params.end()) return fallback;
    int value = 0;
    for (char c : it->second) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
        // Testing after each digit also prevents overflow: value is at most 1024 before the
        // multiplication, so it can't pass 10249, however many digits follow.
        if (value > 1024) return 1024;  // a picture request never makes a huge picture
    }
    return value > 0 ? value : fallback;
}

// The doubled braces matter: nlohmann::json makes an object from a list when each element is a
// pair that starts with a string. The result is {"error":{...}} with message, type and code
// inside.
std::string GraphError(int code, const std::string& message) {
    return nlohmann::json{
        {"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}}
        .dump();
}

class LocalFacebookKit : public FacebookKit, LocalKit {
  public:
    explicit LocalFacebookKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "facebook") {}

    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token_; }

    void Init(std::function<void()> onInitComplete,
              std::function<void(bool)> onVisibilityChange) override {
        const bool ok = Choose("init", {{"success", true}, {"error", false}}, true);
        Record("Init", ok ? "initialised" : "failed");
        // Takes effect at once, replacing any earlier callback, while initialized_ waits for the
        // posted work.
        visibility_ = std::move(onVisibilityChange);
        Post([this, ok, done = std::move(onInitComplete)] {
            initialized_ = ok;
            // Runs after a failed init as well and carries no result, so the caller has to ask
            // IsInitialized, which is already up to date here.
            if (done) done();
        });
    }

    void ActivateApp() override { Record("ActivateApp"); }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override {
        FacebookLoginResult result;
        // Stops before the login setting is read. The answer is still posted, so done never runs
        // inside this call.
        if (!initialized_) {
            result.error = "The Facebook kit is not initialised";
            Record("LogInWithReadPermissions",
                   JoinForLog(permissions) + " -> error (not initialised)");
            Post([done = std::move(done), result] {
                if (done) done(result);
            });
            return;
        }
        const Answer answer = Choose("login", kAnswers, Answer::Success);
        if (answer == Answer::Success) {
            FacebookAccessToken token;
            token.userId = local::kFacebookUserId;
            token.tokenString =
                std::string(local::kFacebookTokenPrefix) + token.userId + "." + RandomHex(32);
            // All requested permissions are granted. Profile later searches this list before it
            // gives out the email address.
            token.permissions = permissions;
            result.accessToken = token;
            result.rawResult = nlohmann::json{{"user_id", token.userId},
                                              {"granted_permissions", JoinForLog(permissions)}}
                                   .dump();
        } else if (answer == Answer::Cancel) {
            result.cancelled = true;
            result.rawResult = R"({"cancelled":true})";
        } else {
            result.error = "Login failed (local stand-in)";
        }
        Record(
            "LogInWithReadPermissions",
            JoinForLog(permissions) + " -> " +
                (answer == Answer::Success  ? "success, user " + std::string(local::kFacebookUserId)
                 : answer == Answer::Cancel ? "cancel"
                                            : "error"));
        // The login dialog covers the app while it is open.
        Post([this, result, done = std::move(done)] {
            // The hide and show pair runs for cancel and error too, but not when the kit was
            // uninitialised. Both calls come before token_ changes, so a visibility handler still
            // sees the earlier login state.
            if (visibility_) visibility_(false);
            if (visibility_) visibility_(true);
            // Stored before done, so the callback can call GraphRequest or FeedShare at once. A
            // cancelled or failed login leaves an earlier token in place.
            if (result.accessToken) token_ = result.accessToken;
            if (done) done(result);
        });
    }

    void GraphRequest(std::string query, std::string method,
                      std::function<void(const FacebookGraphResult&)> done) override {
        // Worked out now and not in the posted work, so the login state at the time of the call
        // decides the answer, even if the user logs out before the callback runs.
        FacebookGraphResult result = Respond(query, method);
        // The order of the tests matters: texture is looked at after cancel and error. A picture
        // request answered with "none" has no texture and no error, so it is logged as "ok".
        Record("GraphRequest", method + " " + query + " -> " +
                                   (result.cancelled        ? "cancel"
                                    : !result.error.empty() ? "error"
                                    : result.texture        ? "picture"
                                                            : "ok"));
        Post([result = std::move(result), done = std::move(done)] {
            if (done) done(result);
        });
    }

    void GetAppLink(std::function<void(const FacebookAppLinkResult&)> done) override {
        FacebookAppLinkResult result;
        // Needs no login. With no setting the link is empty, and done still gets a result whose
        // JSON holds an empty url.
        result.url = Context().Text("facebook", "applink", "");
        result.rawResult = nlohmann::json{{"url", result.url}}.dump();
        Record("GetAppLink", result.url.empty() ? "no link" : result.url);
        Post([result, done = std::move(done)] {
            if (done) done(result);
        });
    }

    void FeedShare(FacebookFeed feed,
                   std::function<void(const FacebookShareResult&)> done) override {
        FacebookShareResult result;
        const Answer answer = Choose("share", kAnswers, Answer::Success);
        // A missing login comes before the chosen answer, so even the "cancel" setting gives an
        // error here until someone logs in.
        if (!token_) {
            result.error = "Not logged in";
        } else if (answer == Answer::Success) {
            // The id has the form user id, underscore, 12 hex digits, so repeated shares get
            // different ids.
            result.postId = std::string(local::kFacebookUserId) + "_" + RandomHex(12);
            result.rawResult = nlohmann::json{{"id", result.postId}}.dump();
        } else if (answer == Answer::Cancel) {
            result.cancelled = true;
        } else {
            result.error = "Share failed (local stand-in)";
        }
        Record("FeedShare", "to \"" + feed.toId + "\" link \"" + feed.link + "\" name \"" +
                                feed.linkName + "\" caption \"" + feed.linkCaption +
                                "\" description \"" + feed.linkDescription + "\" -> " +
                                Outcome(result));
        Post([result, done = std::move(done)] {
            if (done) done(result);
        });
    }

    void AppRequest(FacebookAppRequest request,
                    std::function<void(const FacebookAppRequestResult&)> done) override {
        FacebookAppRequestResult result;
        const Answer answer = Choose("apprequest", kAnswers, Answer::Success);
        if (!token_) {
            result.error = "Not logged in";
        } else if (answer == Answer::Success) {
            result.requestId = RandomHex(16);
            // A request that names nobody goes to the fixed friend, so a success has at least one
            // recipient. Named recipients are returned unchanged.
            result.to = request.to.empty()
                            ? std::vector<std::string>{std::string(local::kFacebookFriendId)}
                            : request.to;
            result.rawResult =
                nlohmann::json{{"request", result.requestId}, {"to", result.to}}.dump();
        } else if (answer == Answer::Cancel) {
            result.cancelled = true;
        } else {
            result.error = "App request failed (local stand-in)";
        }
        Record("AppRequest", "message \"" + request.message + "\" filters " +
                                 JoinForLog(request.filters) + " -> " + Outcome(result));
        Post([result, done = std::move(done)] {
            if (done) done(result);
        });
    }

    void LogOut() override {
        // The log text depends on token_, so it is recorded before the reset. Logging out acts at
        // once and has no callback.
        Record("LogOut", token_ ? "signed out" : "no user was logged in");
        token_.reset();
    }

  private:
    // Shared by feed shares and app requests through their common base. Cancel is tested first;
    // success means neither cancelled nor an error text.
    static std::string Outcome(const FacebookResult& r) {
        return r.cancelled ? "cancel" : !r.error.empty() ? "error (" + r.error + ")" : "success";
    }

    // Checks run in a fixed order: login, method, path, then the configured answer. So a POST
    // without a token reports the missing token with code 2500, and the code 100 errors appear
    // only once a user is logged in. Settings affect only requests that pass all three checks.
    FacebookGraphResult Respond(const std::string& query, const std::string& method) const {
        FacebookGraphResult result;
        const GraphQuery q = ParseQuery(query);
        if (!token_) {
            result.error =
                "An active access token must be used to query information about the current user.";
            result.rawResult = GraphError(2500, result.error);
            return result;
        }
        if (method != "GET" && method != "get") {
            result.error = "Unsupported " + method + " request.";
            result.rawResult = GraphError(100, result.error);
            return result;
        }
        const bool picture = q.path == "me/picture";
        if (q.path != "me" && !picture) {
            result.error = "Unsupported get request.";
            result.rawResult = GraphError(100, result.error);
            return result;
        }
        // Pictures have their own setting and the extra answer "none", so a test can make the
        // picture fail while the profile still works.
        const auto answer = picture ? Choose("picture",
                                             {{"success", Answer::Success},
                                              {"none", Answer::None},
                                              {"cancel", Answer::Cancel},
                                              {"error", Answer::Error}},
                                             Answer::Success)
                                    : Choose("graph", kAnswers, Answer::Success);
        if (answer == Answer::Cancel) {
            // Cancel is marked by its flag alone: neither error nor rawResult is filled.
            result.cancelled = true;
            return result;
        }
        if (answer == Answer::Error) {
            result.error = "Graph request failed (local stand-in)";
            result.rawResult = GraphError(1, result.error);
            return result;
        }
        if (picture) {
            // "none" returns an untouched result, so a caller must be ready for a picture request
            // with no texture and no error.
            if (answer == Answer::None) return result;
            const int width = SizeParam(q, "width", 50);
            // Height falls back to the width already worked out: width=200 alone gives 200 x 200,
            // height=80 alone gives 50 x 80, and neither gives 50 x 50.
            const int height = SizeParam(q, "height", width);
            result.texture = MakeStandInPicture(width, height, 0x3B5998);
            return result;
        }
        result.rawResult = Profile(q).dump();
        return result;
    }

    // Reads token_ without a check, so it must be called only while logged in; Respond makes sure
    // of that. The ordered JSON type keeps the fields in the order they were asked for.
    nlohmann::ordered_json Profile(const GraphQuery& q) const {
        std::vector<std::string> fields = {"id", "name"};
        if (auto it = q.params.find("fields"); it != q.params.end())
            fields = text::Split(it->second, ',');
        const bool mayReadEmail =
            std::ranges::find(token_->permissions, "email") != token_->permissions.end();
        nlohmann::ordered_json me = nlohmann::ordered_json::object();
        // Unknown fields are left out without an error, and so is email without its permission:
        // "fields=id,email" then returns only the id.
        for (const std::string& f : fields) {
            if (f == "id") me["id"] = local::kFacebookUserId;
            if (f == "name") me["name"] = local::kFacebookName;
            if (f == "first_name") me["first_name"] = local::kFacebookFirstName;
            if (f == "last_name") me["last_name"] = local::kFacebookLastName;
            if (f == "email" && mayReadEmail) me["email"] = local::kFacebookEmail;
        }
        return me;
    }

    bool initialized_ = false;
    // Holds a value exactly while a user is logged in: set by the posted part of a successful
    // login, cleared by LogOut.
    std::optional<FacebookAccessToken> token_;
    std::function<void(bool)> visibility_;
};

}  // namespace

std::unique_ptr<FacebookKit> MakeLocalFacebookKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalFacebookKit>(std::move(context));
}

}  // namespace kq::kits
