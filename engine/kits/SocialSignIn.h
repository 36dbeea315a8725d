// The Google sign-in and Sign in with Apple kits. Results arrive through the kit queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kq::kits {

class KitContext;

// --- Google sign-in ---

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool forceTokenRefresh = false;
    bool requestProfile = false;
    bool hidePopups = false;
    bool useGameSignIn = false;
    std::string accountName;
    std::vector<std::string> additionalScopes;
};

enum class GoogleSignInStatus { Success, Canceled, Error, DeveloperError };

struct GoogleSignInUser {
    std::string userId;
    std::string displayName;
    std::string givenName;
    std::string familyName;
    std::string email;     // empty unless requested
    std::string idToken;   // a secret; empty unless requested
    std::string authCode;  // a secret; empty unless requested
    std::string imageUrl;
};

struct GoogleSignInResult {
    GoogleSignInStatus status = GoogleSignInStatus::Error;
    std::string error;
    std::optional<GoogleSignInUser> user;  // set exactly when status is Success
};

class GoogleSignInKit {
  public:
    virtual ~GoogleSignInKit() = default;
    virtual void SetConfiguration(GoogleSignInConfiguration configuration) = 0;
    virtual const GoogleSignInConfiguration& Configuration() const = 0;
    // The account picker; a second call while one is open fails at once.
    virtual void SignIn(std::function<void(const GoogleSignInResult&)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
};

// Outcomes (kit "google"): signin success|cancel|error; value imageUrl.
std::unique_ptr<GoogleSignInKit> MakeLocalGoogleSignInKit(std::shared_ptr<KitContext> context);

// --- Sign in with Apple ---

enum AppleLoginOptions : int {
    kAppleNoOptions = 0,
    kAppleIncludeFullName = 1,
    kAppleIncludeEmail = 2
};

enum class AppleErrorCode {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004
};
std::string_view AppleErrorCodeName(AppleErrorCode code);

struct ApplePersonName {
    std::string givenName;
    std::string familyName;
};

struct AppleIdCredential {
    std::string userId;
    std::string email;                        // empty unless asked for
    std::optional<ApplePersonName> fullName;  // none unless asked for (and given)
    std::vector<std::uint8_t> identityToken;  // a secret: UTF-8 bytes of a token
    std::vector<std::uint8_t> authorizationCode;
    std::string state;
};

struct AppleSignInError {
    AppleErrorCode code = AppleErrorCode::Unknown;
    std::string description;
};

// Exactly one of the three is set.
struct AppleSignInResult {
    std::optional<AppleIdCredential> appleId;
    std::optional<std::string> passwordUser;  // a credential of the other kind (saved password)
    std::optional<AppleSignInError> error;
};

class AppleSignInKit {
  public:
    virtual ~AppleSignInKit() = default;
    virtual bool IsSupported() const = 0;
    virtual void LoginWithAppleId(int options, std::string nonce, std::string state,
                                  std::function<void(const AppleSignInResult&)> done) = 0;
};

// Outcomes (kit "apple"): login success|cancel|error|password; name given|none;
// value supported true|false.
std::unique_ptr<AppleSignInKit> MakeLocalAppleSignInKit(std::shared_ptr<KitContext> context);

}  // namespace kq::kits
