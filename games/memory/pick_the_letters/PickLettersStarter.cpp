/*
 * Calls the manager's StartGame once, on the first enable with the tutorial flag down and a
 * manager that still resolves.
 */
#include "games/memory/pick_the_letters/PickLettersStarter.h"

#include "framework/GamePlayUIController.h"
#include "games/memory/pick_the_letters/PickTheLetterGameManager.h"

namespace kq {

void PickLettersStarter::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (PickTheLetterGameManager* m = manager.get()) {
        started_ = true;
        m->StartGame();
    }
}

}  // namespace kq
