// The space gun's meteor spawner; for now the two upgrade counters that the scorer uploads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class MeteorSpawner : public Behaviour {
  public:
    // The spawner of the running scene; null in other scenes.
    static MeteorSpawner* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The stored "Spacegun_BPS" (1 when absent).
    int bulletFrequencyUpgradesBought() const;
    // The stored "Spacegun_firePower" (1 when absent).
    int bulletPowerUpgradesBought() const;

  private:
    static inline Ref<MeteorSpawner> instance_;
};

}  // namespace kq
