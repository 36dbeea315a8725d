// Starts the toolbox play.
#include "games/puzzles/toolbox_packing/GameStarterPTT.h"

#include "framework/GamePlayUIController.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"

namespace kq {

// Starts the play once, on the first enable outside the tutorial that finds a level manager; until
// then later enables try again.
void GameStarterPTT::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (LevelHandlerPTT* m = LevelHandlerPTT::Instance()) {
        started_ = true;
        m->StartGame();
    }
}

}  // namespace kq
