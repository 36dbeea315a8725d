// The older share screen: the app's link and a message to WhatsApp through the share kit, or as a
// Facebook feed post.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class ShareScreenScript : public Behaviour {
  public:
    static inline Ref<ShareScreenScript> instance;
    bool isProcessing = false;
    std::string message;
    std::string appURL;
    bool isFocus = true;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void WhatsAppShare();
    void FacebookShare();
    Routine ShareTextInAnroid(std::string _packageName);
};

}  // namespace kq
