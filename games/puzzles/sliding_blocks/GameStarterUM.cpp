// Starts the sliding-blocks play when the gameplay panel first shows.
#include "games/puzzles/sliding_blocks/GameStarterUM.h"

#include "framework/GamePlayUIController.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"

namespace kq {

void GameStarterUM::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (GameControllerUM* c = GameControllerUM::Instance()) {
        started_ = true;
        c->StartGame();
    }
}

}  // namespace kq
