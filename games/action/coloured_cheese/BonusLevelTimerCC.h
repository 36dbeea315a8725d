// The bonus level's ten-second clock: counts down while its object is active, ticks for its last
// ten seconds, shows "00:00" at the end, and drives nothing else.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;

class BonusLevelTimerCC : public Behaviour {
  public:
    Ref<Text> timerText;     // scene
    AudioClipPtr clockTick;  // scene: the clock's sound
    float sec = 10;
    int sec_int = 10;
    int min = 0;
    static inline bool timerBool = false;
    bool clockTickingBool = false;
    bool stopTimer = false;
    int ticks = 0;  // ticks played since the object became active (tests and diagnostics)

    void OnEnable() override;
    void Update() override;
    void StopTimer(bool val) { stopTimer = val; }

  private:
    Routine Ticking();
};

}  // namespace kq
