// The stored session of a signed-in user.
#include "screens/registration/SignInState.h"

#include "services/GlobalScript.h"

namespace kq {

void StoreSignIn(const SuccessResponseParams& answer, int userLogIn,
                 const std::string& socialPlatform) {
    GlobalScript::SetSessionToken("Bearer " + answer.data.access_token);
    GlobalScript::SetUserLogIn(userLogIn);
    GlobalScript::profileData = answer;
    if (!socialPlatform.empty()) GlobalScript::SetSSignInType(socialPlatform);
    GlobalScript::SetCountryCode(answer.data.country_code);
}

}  // namespace kq
