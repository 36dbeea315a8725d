// Storing the session after a successful sign-in, in the order every sign-in screen uses.
#pragma once

#include <string>

#include "services/records/AccountRecords.h"

namespace kq {

// The token ("Bearer " + data.access_token), the stay-signed-in flag, the profile, the social
// provider (when `socialPlatform` is not empty) and the country code.
void StoreSignIn(const SuccessResponseParams& answer, int userLogIn,
                 const std::string& socialPlatform = "");

}  // namespace kq
