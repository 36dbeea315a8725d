// The space gun's meteor spawner.
#include "games/action/space_gun/MeteorSpawner.h"

#include "engine/store/PlayerPrefs.h"

namespace kq {

void MeteorSpawner::Awake() {
    instance_ = this;
}

void MeteorSpawner::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

int MeteorSpawner::bulletFrequencyUpgradesBought() const {
    return PlayerPrefs::GetInt("Spacegun_BPS", 1);
}

int MeteorSpawner::bulletPowerUpgradesBought() const {
    return PlayerPrefs::GetInt("Spacegun_firePower", 1);
}

}  // namespace kq
