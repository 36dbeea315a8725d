// The scene clock's arithmetic.
#include "framework/ClockRules.h"

#include <algorithm>
#include <cmath>

namespace kq {

std::string ClockText(int min, int secInt) {
    secInt = std::max(secInt, 0);  // a frame longer than a second never shows a minus sign
    return std::to_string(min) + (secInt < 10 ? " :0" : " :") + std::to_string(secInt);
}

ClockOutcome ClockStep(ClockState& c, bool running, float dt) {
    ClockOutcome out;
    if (!running) return out;
    if (c.min < 0) {
        out.text = "00:00";
        out.timeUp = true;
        return out;
    }
    c.sec -= dt;
    c.sec_int = int(std::trunc(c.sec));
    out.text = ClockText(c.min, c.sec_int);
    if (c.sec_int < 10 && c.min == 0 && !c.clockTickingBool) {
        out.startTicking = true;
        c.clockTickingBool = true;
    }
    if (c.sec_int <= 0) {
        c.sec = 60.0f;
        c.min -= 1;
    }
    return out;
}

}  // namespace kq
