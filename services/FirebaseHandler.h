// The link to the analytics and push-messaging kit: availability, the push token, named events.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class FirebaseHandler : public Behaviour {
  public:
    static FirebaseHandler* Instance() { return instance_.get(); }

    // The push token of this device; empty until the kit delivered it. Never logged.
    std::string fireBaseToken;
    // Events go out only once the kit reported itself available.
    bool dependencyStatusFlag = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CustomEventNoParameters(const std::string& eventName);
    void ScreenVisit(const std::string& screenName, const std::string& screenClass);

  private:
    static inline Ref<FirebaseHandler> instance_;
};

}  // namespace kq
