// Starts the choose-once play.
#include "games/memory/choose_once/ChooseOnceStarter.h"

#include "framework/GamePlayUIController.h"
#include "games/memory/choose_once/ChooseOnceManager.h"

namespace kq {

// The panel can be enabled many times but the play starts once. started_ is set only when a
// manager was found, so a later enabling can still try.
void ChooseOnceStarter::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (ChooseOnceManager* m = ChooseOnceManager::Instance()) {
        started_ = true;
        m->StartGame();
    }
}

}  // namespace kq
