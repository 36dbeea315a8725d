// Analytics and push token over the analytics kit; results arrive on the main thread.
#include "services/FirebaseHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"

namespace kq {

// Keeps one instance across scene loads, which asks the kit in Start whether its dependencies are
// available. Only a yes sets dependencyStatusFlag and then requests the push token. Both event
// methods test that flag first, so events sent before the answer, or after a refusal, are dropped
// and not queued. The token comes later still: the flag can be true while fireBaseToken is empty.
void FirebaseHandler::Awake() {
    if (instance_ && instance_.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
}

void FirebaseHandler::OnDestroy() {
    // A duplicate that Awake destroyed also ends here and must not clear the survivor's
    // registration.
    if (instance_.get() == this) instance_ = nullptr;
}

void FirebaseHandler::Start() {
    // The answers can outlive this object, so each callback looks the Ref up again and stops on
    // null.
    Ref<FirebaseHandler> self(this);
    kits::Kits::Analytics().CheckAndFixDependencies([self](kits::DependencyStatus status) {
        FirebaseHandler* handler = self.get();
        if (!handler) return;
        const bool available = status == kits::DependencyStatus::Available;
        Debug::Log(std::string("analytics dependencies: ") +
                   (available ? "available" : "unavailable"));
        if (!available) {
            Debug::LogWarning("Could not resolve all analytics dependencies: unavailable");
            return;
        }
        handler->dependencyStatusFlag = true;
        kits::Kits::Analytics().GetToken([self](bool ok, const std::string& token) {
            FirebaseHandler* h = self.get();
            if (!h) return;
            if (!ok) {
                Debug::LogWarning("The push token could not be fetched");
                return;
            }
            h->fireBaseToken = token;
            Debug::Log("push token received");
        });
    });
}

void FirebaseHandler::CustomEventNoParameters(const std::string& eventName) {
    if (!dependencyStatusFlag) return;
    kits::Kits::Analytics().LogEvent(eventName);
}

void FirebaseHandler::ScreenVisit(const std::string& screenName, const std::string& screenClass) {
    if (!dependencyStatusFlag) return;
    kits::Kits::Analytics().LogScreenView(screenName, screenClass);
}

}  // namespace kq
