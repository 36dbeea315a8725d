// The scene clock's arithmetic: one frame of the count-down of minutes and seconds.
#pragma once

#include <optional>
#include <string>

namespace kq {

// The clock's fields, with the names games set.
struct ClockState {
    float sec = 0.0f;  // seconds left in the current minute
    int sec_int = 0;   // sec cut toward zero
    int min = 0;       // whole minutes left; below 0: time is up
    bool clockTickingBool = false;
};

struct ClockOutcome {
    std::optional<std::string> text;  // the label's new text
    bool startTicking = false;        // the last ten seconds begin: tick ten times, 1 s apart
    bool timeUp = false;              // end the play (once: the caller then stops the clock)
};

// One frame of `dt` scaled seconds while the clock runs (`running` is Timer.timerBool).
ClockOutcome ClockStep(ClockState& clock, bool running, float dt);

// "M :SS" the way the label writes it (2 :10, 0 :09).
std::string ClockText(int min, int secInt);

}  // namespace kq
