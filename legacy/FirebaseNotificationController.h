// Receives the push-messaging registration token that the older device registration sends.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kq {

class FirebaseNotificationController : public Behaviour {
  public:
    // The last token of the push-messaging kit; empty until one came. Never logged.
    static inline std::string fireBaseToken;
    void Start() override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
};

}  // namespace kq
