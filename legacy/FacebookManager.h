// The older shell's Facebook wrapper; the current screens use it for the Facebook sign-out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class FacebookManager : public Behaviour {
  public:
    // The wrapper; made on first use as a scene object "FBManager". Never null.
    static FacebookManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Signs the current user out of the Facebook kit.
    void Logout();

  private:
    static inline Ref<FacebookManager> instance_;
};

}  // namespace kq
