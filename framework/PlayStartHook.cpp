// The once-per-load play start.
#include "framework/PlayStartHook.h"

#include "framework/GamePlayUIController.h"

namespace kq {

void PlayStartHook::OnEnable() {
    if (fired_ || GamePlayUIController::tutorialBool || !onPlayStart) return;
    fired_ = true;
    auto start = onPlayStart;
    start();
}

}  // namespace kq
