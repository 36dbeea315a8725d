// The one way out of an account on this device, shared by the log-out and the account deletion:
// the sign-in kit of the stored sign-in type, the stored sign-in state, then the registration
// scene.
#pragma once

namespace kq {

// Signs out of the kit used to sign in ("facebook", "google"; Apple and e-mail use none) and
// removes "UserLogIn", the session token and "DeviceInfo". The language, direction, country and
// first-start flag stay.
void SignOut();
// SignOut, then "0-Registration" loads (at the end of the frame).
void SignOutAndLeave();

}  // namespace kq
