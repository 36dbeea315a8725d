// The clock's label, ticking and end, frame by frame.
#include <gtest/gtest.h>

#include "framework/ClockRules.h"

using namespace kq;

namespace {
// Feeds ClockStep with fixed frame times and compares the label texts it gives out. RunClock
// gathers one run in a ClockRun, where a frame of -1 means that the ticking or the time-up did not
// come.
struct ClockRun {
    std::vector<std::string> texts;
    int tickStartFrame = -1, timeUpFrame = -1, timeUps = 0;
};
// Runs the clock for `frames` frames of `dt`, stopping it on time-up as the Timer does.
ClockRun RunClock(ClockState c, float dt, int frames) {
    ClockRun r;
    bool running = true;
    for (int f = 0; f < frames; ++f) {
        // Stepping goes on with running false after the time-up, so a second time-up would show in
        // timeUps.
        ClockOutcome o = ClockStep(c, running, dt);
        if (o.text) r.texts.push_back(*o.text);
        if (o.startTicking) r.tickStartFrame = f;
        if (o.timeUp) {
            r.timeUps += 1;
            r.timeUpFrame = f;
            running = false;
        }
    }
    return r;
}
}  // namespace

TEST(ClockRules, TwelveSecondsTickFromNineAndEndOnce) {
    ClockState c;
    c.min = 0;
    c.sec = 12;
    ClockRun r = RunClock(c, 0.25f, 100);
    ASSERT_FALSE(r.texts.empty());
    EXPECT_EQ(r.texts.front(), "0 :11");
    EXPECT_EQ(r.timeUps, 1);
    EXPECT_EQ(r.texts.back(), "00:00");
    EXPECT_EQ(r.texts[size_t(r.texts.size()) - 2], "0 :00");
    ASSERT_GE(r.tickStartFrame, 0);
    // 12 s less nine frames of 0.25 s leaves 9.75 s, so frame 8 is the first to show 9. The frame
    // number can index texts because each frame up to then has written one.
    EXPECT_EQ(r.texts[size_t(r.tickStartFrame)], "0 :09");
}

TEST(ClockRules, MinuteBoundaryShowsTheMinuteThenFiftyNine) {
    ClockState c;
    c.min = 1;
    c.sec = 0;
    ClockRun r = RunClock(c, 0.02f, 2);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"1 :00", "0 :59"}));
    EXPECT_EQ(r.tickStartFrame, -1);
}

TEST(ClockRules, LabelFormats) {
    EXPECT_EQ(ClockText(2, 10), "2 :10");
    EXPECT_EQ(ClockText(0, 9), "0 :09");
    EXPECT_EQ(ClockText(0, -1), "0 :00");
}

TEST(ClockRules, AStoppedClockKeepsItsFields) {
    ClockState c;
    c.min = 0;
    c.sec = 5;
    ClockOutcome o = ClockStep(c, false, 1.0f);
    EXPECT_FALSE(o.text);
    EXPECT_FLOAT_EQ(c.sec, 5.0f);
}
