// The balance's background sound.
#include "games/numbers/the_balance/BalanceBGAudioPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace kq {

void BalanceBGAudioPlay::Awake() {
    balanceAudioSource = Ref<AudioSource>(gameObject()->GetComponent<AudioSource>());
}

Routine BalanceBGAudioPlay::BalanceSound() {
    if (AudioSource* a = balanceAudioSource.get()) a->Play();
    co_await WaitForSeconds{delay};
    // The wait above has already used the old delay. A scene value other than 10 therefore holds
    // until the first turn to 1, which sets 10 s for the calls after it.
    if (sideIndex == 0) {
        sideIndex = 1;
        delay = 10.0f;
    } else {
        sideIndex = 0;
    }
}

AudioClipPtr BalanceBGAudioPlay::BackgroundTune() {
    return AudioClips::Get("balanceTune");
}

}  // namespace kq
