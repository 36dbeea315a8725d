// Google sign-in and Sign in with Apple stand-ins.
#include "engine/kits/LocalIdentities.h"
#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Checks the local Google and Apple sign-in kits: which result an outcome setting leads to, and
// which user details a sign-in hands over. The helpers start one sign-in, make sure its result
// waits for the poll, poll once and return it. Google takes its wishes from a configuration set
// beforehand, Apple from options passed with the call. The token check both kits are tested with
// is also tried alone at the end.
class GoogleTest : public KitTest {
  protected:
    GoogleSignInKit& Google() { return *Kits().google; }
    // An id token can be asked for only together with a web client id; the misuse test below
    // leaves the id out.
    void ConfigureAsTheApp() {
        GoogleSignInConfiguration c;
        c.webClientId = "web-client.local";
        c.requestEmail = true;
        c.requestIdToken = true;
        Google().SetConfiguration(c);
    }
    std::optional<GoogleSignInResult> SignIn() {
        std::optional<GoogleSignInResult> result;
        Google().SignIn([&](const GoogleSignInResult& r) { result = r; });
        EXPECT_FALSE(result) << "the result must wait for the poll";
        Poll();
        return result;
    }
};

TEST_F(GoogleTest, SignInOutcomes) {
    struct Case {
        const char* outcome;
        GoogleSignInStatus status;
    } cases[] = {{"success", GoogleSignInStatus::Success},
                 {"cancel", GoogleSignInStatus::Canceled},
                 {"error", GoogleSignInStatus::Error}};
    ConfigureAsTheApp();
    for (const Case& c : cases) {
        Configure("google", "signin", c.outcome);
        const auto result = SignIn();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << c.outcome;
        EXPECT_EQ(result->user.has_value(), c.status == GoogleSignInStatus::Success);
        EXPECT_EQ(Google().IsSignedIn(), c.status == GoogleSignInStatus::Success);
        // Ends the "success" case's session, so that IsSignedIn() can be false in the cases that
        // follow.
        Google().SignOut();
    }
    setenv("KQ_KIT_GOOGLE", "cancel", 1);
    // The last case left "error" set in code, which outranks the environment; without clearing it
    // the variable would have no effect.
    Context().Config().ClearAll();
    EXPECT_EQ(SignIn()->status, GoogleSignInStatus::Canceled);
}

TEST_F(GoogleTest, GivesWhatTheConfigurationAsksFor) {
    ConfigureAsTheApp();
    // This setting is a plain value that ends up in the user's details, not an outcome.
    Configure("google", "imageUrl", "http://127.0.0.1/avatar.png");
    const auto result = SignIn();
    ASSERT_TRUE(result && result->user);
    const GoogleSignInUser& user = *result->user;
    EXPECT_EQ(user.userId, local::kGoogleUserId);
    EXPECT_EQ(user.displayName, local::kGoogleDisplayName);
    EXPECT_EQ(user.email, local::kGoogleEmail);
    EXPECT_EQ(user.imageUrl, "http://127.0.0.1/avatar.png");
    EXPECT_TRUE(
        local::TokenNamesUser(user.idToken, local::kGoogleIdTokenPrefix, local::kGoogleUserId));
    // The configuration did not ask for an auth code, so the field stays empty.
    EXPECT_TRUE(user.authCode.empty());
    EXPECT_EQ(AllLogText().find(user.idToken), std::string::npos);

    GoogleSignInConfiguration bare;
    bare.webClientId = "web-client.local";
    // A new configuration replaces the old one as a whole: the email and id token requests are
    // gone, and the sign-in succeeds without either.
    Google().SetConfiguration(bare);
    const auto plain = SignIn();
    EXPECT_TRUE(plain->user->email.empty());
    EXPECT_TRUE(plain->user->idToken.empty());
}

TEST_F(GoogleTest, MisuseFailsInsteadOfSigningIn) {
    GoogleSignInConfiguration noClient;
    noClient.requestIdToken = true;
    Google().SetConfiguration(noClient);
    // Asking for an id token without a client id is reported through the normal callback as a
    // status of its own.
    EXPECT_EQ(SignIn()->status, GoogleSignInStatus::DeveloperError);

    ConfigureAsTheApp();
    std::vector<GoogleSignInStatus> statuses;
    Google().SignIn([&](const GoogleSignInResult& r) { statuses.push_back(r.status); });
    // The first sign-in is still waiting for the poll, so this one is refused. The refusal is
    // queued too and arrives second, leaving the first sign-in unharmed.
    Google().SignIn([&](const GoogleSignInResult& r) { statuses.push_back(r.status); });
    Poll();
    EXPECT_EQ(statuses, (std::vector<GoogleSignInStatus>{GoogleSignInStatus::Success,
                                                         GoogleSignInStatus::Error}));
    EXPECT_EQ(SignIn()->status, GoogleSignInStatus::Success)
        << "a new sign-in works once the first ended";
}

class AppleTest : public KitTest {
  protected:
    // `options` is a set of flags joined with |, saying which details the credential should hold.
    std::optional<AppleSignInResult> Login(int options) {
        std::optional<AppleSignInResult> result;
        Kits().apple->LoginWithAppleId(options, "", "",
                                       [&](const AppleSignInResult& r) { result = r; });
        EXPECT_FALSE(result);
        Poll();
        return result;
    }
};

TEST_F(AppleTest, CredentialHoldsWhatTheOptionsAskFor) {
    const auto full = Login(kAppleIncludeFullName | kAppleIncludeEmail);
    ASSERT_TRUE(full && full->appleId);
    EXPECT_EQ(full->appleId->userId, local::kAppleUserId);
    EXPECT_EQ(full->appleId->email, local::kAppleEmail);
    ASSERT_TRUE(full->appleId->fullName);
    EXPECT_EQ(full->appleId->fullName->givenName, local::kAppleGivenName);
    // The identity token is held as a sequence of bytes, so it is turned into a string before it
    // is checked and searched for in the log.
    const std::string token(full->appleId->identityToken.begin(),
                            full->appleId->identityToken.end());
    EXPECT_TRUE(
        local::TokenNamesUser(token, local::kAppleIdentityTokenPrefix, local::kAppleUserId));
    EXPECT_EQ(AllLogText().find(token), std::string::npos);

    const auto bare = Login(kAppleNoOptions);
    // Details that were not asked for are left out: the email is an empty string, while the full
    // name is an empty optional.
    EXPECT_TRUE(bare->appleId->email.empty());
    EXPECT_FALSE(bare->appleId->fullName);

    // The name can be missing even when the options ask for it, so callers must check fullName
    // before using it.
    Configure("apple", "name", "none");
    EXPECT_FALSE(Login(kAppleIncludeFullName)->appleId->fullName);
}

TEST_F(AppleTest, CancelErrorAndOtherCredentials) {
    struct Case {
        const char* outcome;
        // No value means that no error is expected, as with "password", where a stored password
        // user arrives in place of an Apple ID.
        std::optional<AppleErrorCode> code;
        bool password;
    } cases[] = {{"cancel", AppleErrorCode::Canceled, false},
                 {"error", AppleErrorCode::Failed, false},
                 {"password", std::nullopt, true}};
    for (const Case& c : cases) {
        Configure("apple", "login", c.outcome);
        const auto result = Login(3);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->appleId);
        EXPECT_EQ(result->passwordUser.has_value(), c.password);
        // An ASSERT, because the next lines read the error's code and need it to be there.
        ASSERT_EQ(result->error.has_value(), c.code.has_value());
        if (c.code) {
            EXPECT_EQ(result->error->code, *c.code);
        }
    }
    EXPECT_EQ(AppleErrorCodeName(AppleErrorCode::Canceled), "Canceled");

    Configure("apple", "login", "success");
    // Lack of support wins over the outcome: login is set to "success" and still ends with
    // NotHandled.
    Configure("apple", "supported", "false");
    EXPECT_FALSE(Kits().apple->IsSupported());
    EXPECT_EQ(Login(3)->error->code, AppleErrorCode::NotHandled);
}

TEST(LocalIdentities, TokenCheckRejectsOtherUsersAndShapes) {
    // A well-formed token is the prefix, the user id, a dot and 32 lowercase hex digits.
    const std::string good = std::string(local::kGoogleIdTokenPrefix) +
                             std::string(local::kGoogleUserId) +
                             ".0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(local::TokenNamesUser(good, local::kGoogleIdTokenPrefix, local::kGoogleUserId));
    EXPECT_FALSE(local::TokenNamesUser(good, local::kGoogleIdTokenPrefix, "google-local-2002"));
    EXPECT_FALSE(local::TokenNamesUser(good, local::kFacebookTokenPrefix, local::kGoogleUserId));
    // One digit more makes 33, so the length must match exactly and a good beginning is not
    // enough.
    EXPECT_FALSE(
        local::TokenNamesUser(good + "0", local::kGoogleIdTokenPrefix, local::kGoogleUserId));
    // The length is right here, but the uppercase digits must be refused.
    EXPECT_FALSE(local::TokenNamesUser(std::string(local::kGoogleIdTokenPrefix) +
                                           std::string(local::kGoogleUserId) +
                                           ".0123456789ABCDEF0123456789abcdef",
                                       local::kGoogleIdTokenPrefix, local::kGoogleUserId));
}

}  // namespace
}  // namespace kq::kits
