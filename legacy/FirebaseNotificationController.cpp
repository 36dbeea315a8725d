// The push token's receiver.
#include "legacy/FirebaseNotificationController.h"

#include "engine/core/Log.h"
#include "engine/kits/Kits.h"

namespace kq {

void FirebaseNotificationController::Start() {
    if (!kits::Kits::Started()) return;
    Ref<FirebaseNotificationController> self(this);
    // The local kit hands its token once; the answer may come after this component is gone.
    kits::Kits::Analytics().GetToken([self](bool ok, const std::string& token) {
        if (FirebaseNotificationController* c = self.get(); c && ok) c->OnTokenReceived(token);
    });
}

void FirebaseNotificationController::OnTokenReceived(const std::string& token) {
    fireBaseToken = token;
}

void FirebaseNotificationController::OnMessageReceived(const std::string& sender) {
    Debug::Log("Received a new message from: " + sender);
}

}  // namespace kq
