// The constellation game's manager; for now the saved progress that the scorer uploads.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class AstronomyManager : public Behaviour {
  public:
    // The manager of the running scene, set when it is created.
    static AstronomyManager* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The stored "EasyCompletedAtm", "MidCompletedAtm" and "hardCompletedAtm" joined by "*";
    // reads only stored settings.
    std::string savedDataStr() const;

  private:
    static inline Ref<AstronomyManager> instance_;
};

}  // namespace kq
