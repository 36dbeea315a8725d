// The scene clock of timed games: minutes and seconds down on a label, ticking through the last ten
// seconds, and the end of the play through the scorer when time is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ClockRules.h"
#include "framework/Media.h"

namespace kq {

class Text;

class Timer : public Behaviour, public ClockState {
  public:
    Ref<Text> timerText;  // scene
    // The clock runs while set; games clear and set it between levels.
    static inline bool timerBool = false;
    AudioClipPtr tickClip;  // scene: the tick sound

    void OnEnable() override;
    void Update() override;

  private:
    Routine Ticking();
};

}  // namespace kq
