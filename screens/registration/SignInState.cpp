// The stored session of a signed-in user.
#include "screens/registration/SignInState.h"

#include <algorithm>

#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"

namespace kq {

// Accepts a sign-in answer only if its token can go in a header, then copies it into GlobalScript,
// where the session lives.
bool CanStartSession(const SuccessResponseParams& answer) {
    const std::string& token = answer.data.access_token;
    // The cast keeps bytes above 0x7f, negative where char is signed, from counting as blanks.
    return Succeeded(answer) && !token.empty() &&
           std::none_of(token.begin(), token.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool StoreSignIn(const SuccessResponseParams& answer, int userLogIn,
                 const std::string& socialPlatform) {
    // Checked before the first setter, so a refusal leaves the earlier session untouched.
    if (!CanStartSession(answer)) return false;
    GlobalScript::SetSessionToken("Bearer " + answer.data.access_token);
    GlobalScript::SetUserLogIn(userLogIn);
    GlobalScript::profileData = answer;
    if (!socialPlatform.empty()) GlobalScript::SetSSignInType(socialPlatform);
    GlobalScript::SetCountryCode(answer.data.country_code);
    return true;
}

}  // namespace kq
