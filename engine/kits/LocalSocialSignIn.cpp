// Local Google and Apple sign-in: fixed test users, answers chosen by the kit settings.
#include "engine/kits/LocalIdentities.h"
#include "engine/kits/LocalKit.h"
#include "engine/kits/SocialSignIn.h"

namespace kq::kits {
namespace {

// Signs in fixed Google and Apple test users, with the outcome picked by the kit settings. The
// Google kit holds state between calls: a configuration that decides which user fields are filled,
// a flag for a sign-in under way, and a signed-in flag. The Apple kit keeps none and takes its
// options with each login. Both build the whole result and record it during the call, then post
// the callback. Their tokens have the shape that TokenNamesUser accepts.
enum class Answer { Success, Cancel, Error, Password };

// The dot and the 32 hex digits make the 33 characters that TokenNamesUser expects after the user
// id. The random part makes each token different for the same user.
std::string MakeToken(std::string_view prefix, std::string_view userId) {
    return std::string(prefix) + std::string(userId) + "." + RandomHex(32);
}

class LocalGoogleSignInKit : public GoogleSignInKit, LocalKit {
  public:
    explicit LocalGoogleSignInKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "google") {}

    void SetConfiguration(GoogleSignInConfiguration configuration) override {
        // Logs only whether a client id is present, not its value. This has to come before the
        // move below, which empties the parameter.
        Record("SetConfiguration", std::string("web client id ") +
                                       (configuration.webClientId.empty() ? "missing" : "set") +
                                       ", email " + (configuration.requestEmail ? "on" : "off") +
                                       ", id token " +
                                       (configuration.requestIdToken ? "on" : "off"));
        configuration_ = std::move(configuration);
    }

    const GoogleSignInConfiguration& Configuration() const override { return configuration_; }

    void SignIn(std::function<void(const GoogleSignInResult&)> done) override {
        GoogleSignInResult result;
        // A second call made before the first one's callback gets an error and never reaches the
        // configuration check or the settings.
        if (inProgress_) {
            result.error = "A sign-in is already in progress";
        } else if (configuration_.webClientId.empty() &&
                   (configuration_.requestIdToken || configuration_.requestAuthCode)) {
            result.status = GoogleSignInStatus::DeveloperError;
            result.error = "An ID token needs a web client id";
        } else {
            const Answer answer = Choose("signin",
                                         {{"success", Answer::Success},
                                          {"cancel", Answer::Cancel},
                                          {"error", Answer::Error}},
                                         Answer::Success);
            if (answer == Answer::Success) {
                result.status = GoogleSignInStatus::Success;
                result.user = MakeUser();
            } else if (answer == Answer::Cancel) {
                result.status = GoogleSignInStatus::Canceled;
                result.error = "Canceled";
            } else {
                result.error = "Sign-in failed (local stand-in)";
            }
        }
        Record("SignIn", result.user ? "success, user " + result.user->userId
                                     : (result.status == GoogleSignInStatus::Canceled
                                            ? "cancel"
                                            : "error (" + result.error + ")"));
        // Read before the flag is set, so that only the call that began the sign-in ends it. With
        // two calls before the queue runs, the first has started true and clears the flag; the
        // second has false and leaves it alone. A call that fails on its configuration also holds
        // the flag until its callback.
        const bool started = !inProgress_;
        inProgress_ = true;
        Post([this, result, started, done = std::move(done)] {
            // Cleared before done, so the callback itself may call SignIn again.
            if (started) inProgress_ = false;
            // Only ever raised here: a failed or cancelled attempt leaves an earlier sign-in
            // standing, and SignOut is what lowers it.
            if (result.user) signedIn_ = true;
            if (done) done(result);
        });
    }

    bool IsSignedIn() const override { return signedIn_; }

    void SignOut() override {
        Record("SignOut", signedIn_ ? "signed out" : "no user was signed in");
        signedIn_ = false;
    }

  private:
    // Id and names are always filled, but email, ID token and auth code only when the
    // configuration asks for them. Called during SignIn, so a configuration change made before the
    // callback does not alter the result.
    GoogleSignInUser MakeUser() const {
        GoogleSignInUser user;
        user.userId = local::kGoogleUserId;
        user.displayName = local::kGoogleDisplayName;
        user.givenName = local::kGoogleGivenName;
        user.familyName = local::kGoogleFamilyName;
        if (configuration_.requestEmail) user.email = local::kGoogleEmail;
        if (configuration_.requestIdToken)
            user.idToken = MakeToken(local::kGoogleIdTokenPrefix, user.userId);
        if (configuration_.requestAuthCode) user.authCode = RandomHex(32);
        user.imageUrl = Context().Text("google", "imageUrl", "");
        return user;
    }

    GoogleSignInConfiguration configuration_;
    bool inProgress_ = false;
    bool signedIn_ = false;
};

class LocalAppleSignInKit : public AppleSignInKit, LocalKit {
  public:
    explicit LocalAppleSignInKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "apple") {}

    // Reads the setting on each call and does not store it; LoginWithAppleId relies on it too.
    bool IsSupported() const override { return Context().Flag("apple", "supported", true); }

    // Each path fills exactly one of appleId, passwordUser and error. Of the nonce, only its
    // presence is logged; it does not enter the token. The state comes back unchanged in the
    // credential, so a caller can match the answer to its request.
    void LoginWithAppleId(int options, std::string nonce, std::string state,
                          std::function<void(const AppleSignInResult&)> done) override {
        AppleSignInResult result;
        const Answer answer = Choose("login",
                                     {{"success", Answer::Success},
                                      {"cancel", Answer::Cancel},
                                      {"error", Answer::Error},
                                      {"password", Answer::Password}},
                                     Answer::Success);
        // Tested ahead of the chosen answer, so an unsupported setup reports NotHandled even when
        // the login setting says "success".
        if (!IsSupported()) {
            result.error = AppleSignInError{AppleErrorCode::NotHandled,
                                            "Sign in with Apple is not supported here"};
        } else if (answer == Answer::Success) {
            AppleIdCredential credential;
            credential.userId = local::kAppleUserId;
            // Options is a set of bits: email and full name are tested separately, and a field
            // that was not asked for stays unset.
            if (options & kAppleIncludeEmail) credential.email = local::kAppleEmail;
            // With "none" the login succeeds without a name even when one was asked for. Apple's
            // service does the same after a user's first authorization, so callers must cope with
            // a missing name.
            const bool giveName = Choose("name", {{"given", true}, {"none", false}}, true);
            if ((options & kAppleIncludeFullName) && giveName) {
                credential.fullName = ApplePersonName{std::string(local::kAppleGivenName),
                                                      std::string(local::kAppleFamilyName)};
            }
            const std::string token =
                MakeToken(local::kAppleIdentityTokenPrefix, credential.userId);
            // The token and the code are copied character by character into their containers, with
            // no terminating null.
            credential.identityToken.assign(token.begin(), token.end());
            const std::string code = RandomHex(32);
            credential.authorizationCode.assign(code.begin(), code.end());
            credential.state = state;
            result.appleId = std::move(credential);
        } else if (answer == Answer::Password) {
            result.passwordUser = std::string(local::kAppleEmail);
        } else if (answer == Answer::Cancel) {
            result.error = AppleSignInError{AppleErrorCode::Canceled,
                                            "The user canceled the authorization attempt."};
        } else {
            result.error = AppleSignInError{AppleErrorCode::Failed,
                                            "The authorization attempt failed (local stand-in)."};
        }
        // Reading result.error here depends on the rule that a result with neither appleId nor
        // passwordUser has an error; a new branch above must keep it. The line also has to precede
        // the move of result into the posted work.
        Record("LoginWithAppleId",
               "options " + std::to_string(options) + (nonce.empty() ? "" : ", with nonce") +
                   " -> " +
                   (result.appleId ? "success, user " + result.appleId->userId
                    : result.passwordUser
                        ? std::string("password credential")
                        : "error " + std::string(AppleErrorCodeName(result.error->code))));
        Post([result = std::move(result), done = std::move(done)] {
            if (done) done(result);
        });
    }
};

}  // namespace

std::string_view AppleErrorCodeName(AppleErrorCode code) {
    // There is no default case, so compilers that check enum switches can warn when a new code has
    // no name. The return after the switch covers values that match no enumerator, such as one
    // cast from an integer.
    switch (code) {
        case AppleErrorCode::Unknown:
            return "Unknown";
        case AppleErrorCode::Canceled:
            return "Canceled";
        case AppleErrorCode::InvalidResponse:
            return "InvalidResponse";
        case AppleErrorCode::NotHandled:
            return "NotHandled";
        case AppleErrorCode::Failed:
            return "Failed";
    }
    return "Unknown";
}

std::unique_ptr<GoogleSignInKit> MakeLocalGoogleSignInKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalGoogleSignInKit>(std::move(context));
}

std::unique_ptr<AppleSignInKit> MakeLocalAppleSignInKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalAppleSignInKit>(std::move(context));
}

}  // namespace kq::kits
