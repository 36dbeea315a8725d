// Starts the fish play under the tutorial panel: the tutorial runs on the same play, clock stopped.
#include "games/numbers/fish_arithmetic/FishTutorialStarter.h"

#include "engine/core/GameObject.h"
#include "framework/GamePlayUIController.h"
#include "framework/Timer.h"

namespace kq {

void FishTutorialStarter::OnEnable() {
    GamePlayUIController::tutorialBool = true;
    if (GameObject* play = gamePlayPanel.get()) play->SetActive(true);
    Timer::timerBool = false;
}

}  // namespace kq
