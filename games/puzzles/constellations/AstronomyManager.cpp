// The constellation game's manager.
#include "games/puzzles/constellations/AstronomyManager.h"

#include "engine/store/PlayerPrefs.h"

namespace kq {

void AstronomyManager::Awake() {
    instance_ = this;
}

void AstronomyManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

std::string AstronomyManager::savedDataStr() const {
    return PlayerPrefs::GetString("EasyCompletedAtm", "") + "*" +
           PlayerPrefs::GetString("MidCompletedAtm", "") + "*" +
           PlayerPrefs::GetString("hardCompletedAtm", "");
}

}  // namespace kq
