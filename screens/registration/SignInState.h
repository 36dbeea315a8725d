// Storing the session after a successful sign-in, in the order every sign-in screen uses.
#pragma once

#include <string>

#include "services/records/AccountRecords.h"

namespace kq {

// Whether a sign-in answer starts a session: it says "success" and carries a token that can go
// in a header (not empty, no blank or control character). Any other answer is a refusal.
bool CanStartSession(const SuccessResponseParams& answer);

// The token ("Bearer " + data.access_token), the stay-signed-in flag, the profile, the social
// provider (when `socialPlatform` is not empty) and the country code. Nothing is stored, and false
// comes back, when the answer cannot start a session.
bool StoreSignIn(const SuccessResponseParams& answer, int userLogIn,
                 const std::string& socialPlatform = "");

}  // namespace kq
