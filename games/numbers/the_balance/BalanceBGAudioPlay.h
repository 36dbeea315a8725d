// The balance's background sound: its own audio source, and a routine that plays it once and turns
// the side index over. The scene loops the background tune on the source by itself.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class AudioSource;

class BalanceBGAudioPlay : public Behaviour {
  public:
    Ref<AudioSource> balanceAudioSource;  // found when created
    int sideIndex = 0;
    float delay = 10.0f;  // scene

    void Awake() override;
    // Plays the source, waits `delay`, then flips the side index (0 -> 1 with a 10 s delay, 1 ->
    // 0).
    Routine BalanceSound();

    // The quiet tune that loops under the play ("balanceTune" of the clip table).
    static AudioClipPtr BackgroundTune();
};

}  // namespace kq
