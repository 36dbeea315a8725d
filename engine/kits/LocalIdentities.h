// The identities the local kits sign in with, shared with the local REST service.
//
// Each local sign-in returns the same user every time, so a test or a person can sign in
// with Facebook, Google or Apple against the local service and find the same account again.
// Tokens are not fixed: every sign-in makes a new one of the form
//   <prefix><user id>.<32 random hex digits>
// so the service can tell which local user a token was made for (TokenNamesUser) without any
// shared secret. Only a local stand-in service may accept these; a real one checks the
// provider's tokens with the provider.
#pragma once

#include <string_view>

namespace kq::kits::local {

// Facebook: login, "/me" graph fields and the profile picture.
inline constexpr std::string_view kFacebookUserId = "fb-local-1001";
inline constexpr std::string_view kFacebookName = "Layla Haddad";
inline constexpr std::string_view kFacebookFirstName = "Layla";
inline constexpr std::string_view kFacebookLastName = "Haddad";
inline constexpr std::string_view kFacebookEmail = "layla.haddad@example.com";
// The one friend who also uses the app, the recipient of app requests.
inline constexpr std::string_view kFacebookFriendId = "fb-local-1002";
inline constexpr std::string_view kFacebookTokenPrefix = "local-fb-token.";

// Google sign-in.
inline constexpr std::string_view kGoogleUserId = "google-local-2001";
inline constexpr std::string_view kGoogleDisplayName = "Omar Nasser";
inline constexpr std::string_view kGoogleGivenName = "Omar";
inline constexpr std::string_view kGoogleFamilyName = "Nasser";
inline constexpr std::string_view kGoogleEmail = "omar.nasser@example.com";
inline constexpr std::string_view kGoogleIdTokenPrefix = "local-google-idtoken.";

// Sign in with Apple.
inline constexpr std::string_view kAppleUserId = "apple-local-3001";
inline constexpr std::string_view kAppleGivenName = "Sara";
inline constexpr std::string_view kAppleFamilyName = "Khalil";
inline constexpr std::string_view kAppleEmail = "sara.khalil@example.com";
inline constexpr std::string_view kAppleIdentityTokenPrefix = "local-apple-idtoken.";

// True when the token has the local form above and names this user.
constexpr bool TokenNamesUser(std::string_view token, std::string_view prefix,
                              std::string_view userId) {
    if (!token.starts_with(prefix)) return false;
    token.remove_prefix(prefix.size());
    if (!token.starts_with(userId)) return false;
    token.remove_prefix(userId.size());
    if (token.size() != 33 || token[0] != '.') return false;
    for (char c : token.substr(1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace kq::kits::local
