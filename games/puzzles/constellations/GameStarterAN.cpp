// Starts the constellation play when the gameplay panel first shows.
#include "games/puzzles/constellations/GameStarterAN.h"

#include "framework/GamePlayUIController.h"
#include "games/puzzles/constellations/AstronomyManager.h"

namespace kq {

void GameStarterAN::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (AstronomyManager* m = AstronomyManager::Instance()) {
        started_ = true;
        m->StartGame();
    }
}

}  // namespace kq
