// Sign-out and clean-up.
#include "services/SignOut.h"

#include "engine/core/SceneManager.h"
#include "engine/kits/Kits.h"
#include "services/GlobalScript.h"
#include "services/SceneNames.h"

namespace kq {

// The stored sign-in type picks the kit to sign out of, then the stored sign-in keys go; leaving
// does the same before it asks for the registration scene.
void SignOut() {
    const std::string type = GlobalScript::SSignInType();
    if (type == "facebook") kits::Kits::Facebook().LogOut();
    if (type == "google") kits::Kits::Google().SignOut();
    GlobalScript::DeleteSignInKeys();
}

void SignOutAndLeave() {
    SignOut();
    SceneManager::LoadSceneAsync(kRegistrationScene);
}

}  // namespace kq
