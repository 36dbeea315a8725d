// The balance's background sound.
#include "games/numbers/the_balance/BalanceBGAudioPlay.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/core/GameObject.h"

namespace kq {

void BalanceBGAudioPlay::Awake() {
    balanceAudioSource = Ref<AudioSource>(gameObject()->GetComponent<AudioSource>());
}

Routine BalanceBGAudioPlay::BalanceSound() {
    if (AudioSource* a = balanceAudioSource.get()) a->Play();
    co_await WaitForSeconds{delay};
    if (sideIndex == 0) {
        sideIndex = 1;
        delay = 10.0f;
    } else {
        sideIndex = 0;
    }
}

AudioClipPtr BalanceBGAudioPlay::BackgroundTune() {
    static AudioClipPtr tune = [] {
        Pcm pcm;
        // A calm arpeggio in C major, half a second a note, each note dying away.
        const double notes[] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23};
        const int perNote = pcm.rate / 2;
        for (double f : notes)
            for (int i = 0; i < perNote; ++i) {
                const double t = double(i) / pcm.rate;
                const double envelope = std::exp(-3.0 * t) * std::min(1.0, t * 200.0);
                const double v = std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t);
                pcm.samples.push_back(int16_t(2600.0 * envelope * v));
            }
        return AudioClip::FromPcm("balance_background", pcm);
    }();
    return tune;
}

}  // namespace kq
