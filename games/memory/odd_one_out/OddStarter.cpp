// Starts the odd-one-out play.
#include "games/memory/odd_one_out/OddStarter.h"

#include "framework/GamePlayUIController.h"
#include "games/memory/odd_one_out/OddManager.h"

namespace kq {

void OddStarter::OnEnable() {
    if (started_ || GamePlayUIController::tutorialBool) return;
    if (OddManager* m = OddManager::Instance()) {
        // Set only once a manager is found, so an enable without one leaves the start to a later
        // enable.
        started_ = true;
        m->StartGame();
    }
}

}  // namespace kq
