// The bonus level's clock.
#include "games/action/coloured_cheese/BonusLevelTimerCC.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/Media.h"
#include "games/action/coloured_cheese/CheeseRules.h"

namespace kq {

// Counts the bonus level down from ten seconds afresh at each enabling; Update shows whole seconds
// and starts the ticking coroutine once, guarded by clockTickingBool.
void BonusLevelTimerCC::OnEnable() {
    timerBool = true;
    clockTickingBool = false;
    sec = 10;
    sec_int = 10;
    min = 0;
    ticks = 0;
}

void BonusLevelTimerCC::Update() {
    if (stopTimer) return;
    Text* label = timerText.get();
    if (min < 0) {
        if (timerBool) {
            if (label) label->set_text(cheese::ClockLabel(min, 0));
            timerBool = false;
        }
        return;
    }
    if (!timerBool) return;
    sec -= Time::deltaTime;
    // Truncation shows 9 on the first frame with any time passed, so ticking starts almost at
    // once.
    sec_int = int(std::trunc(sec));
    if (label) label->set_text(cheese::ClockLabel(min, sec_int));
    if (sec_int < 10 && min == 0 && !clockTickingBool) {
        clockTickingBool = true;
        StartCoroutine(Ticking());
    }
    // True once sec falls below 1; min then becomes -1, and the next Update writes the closing
    // label and clears timerBool.
    if (sec_int <= 0) {
        sec = 60;
        min -= 1;
    }
}

Routine BonusLevelTimerCC::Ticking() {
    for (int i = 0; i < 10; ++i) {
        Media::PlaySound(gameObject(), clockTick, 0.3f, "clock tick");
        ticks += 1;
        if (i < 9) co_await WaitForSeconds{1.0f};
    }
}

}  // namespace kq
