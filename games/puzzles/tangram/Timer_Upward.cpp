/*
 * Adds up frame time into minutes and seconds and rewrites the label on each running frame.
 */
#include "games/puzzles/tangram/Timer_Upward.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "games/puzzles/tangram/TangramRules.h"

namespace kq {

void Timer_Upward::OnEnable() {
    timerBool = true;
    min = 0;
    secTimer = 0;
    sec = 0;
    Show();
}

void Timer_Upward::Update() {
    if (!timerBool) return;
    sec += Time::deltaTime;
    secTimer = int(sec);
    if (secTimer >= 60) {
        // sec and secTimer go to zero together, so the label passes from 59 to the next minute's
        // 0.
        sec = 0;
        secTimer = 0;
        min += 1;
    }
    Show();
}

void Timer_Upward::Show() {
    if (Text* t = timerText.get()) t->set_text(tangram::ClockLabel(min, secTimer));
}

}  // namespace kq
