// Follow the lead's rules as plain functions: a swipe or arrow key turned into a direction, the
// next formation's index, the tutorial's shrinking wait and its hand for a direction.
#pragma once

#include <optional>

namespace kq::follow_lead {

// Directions in degrees, as the lead plane's angle about z: 0 right, 90 up, 180 left, 270 down.
inline constexpr float kRight = 0, kUp = 90, kLeft = 180, kDown = 270;
// Stands for no direction: it matches no plane.
inline constexpr float kNoDirection = 45;

// The direction of a one-finger swipe of (dx, dy) screen pixels (y upward): nothing for a move
// of 2 pixels or less in both axes, or on a band's exact limit; left and right only while
// `swipeBool`, right also needs dx > 1. The angle is atan2 over 3.142 in single precision.
std::optional<float> SwipeDirection(float dx, float dy, bool swipeBool);
// The arrow keys that went down this frame: left, right, up, down in that order of precedence.
std::optional<float> KeyDirection(bool left, bool right, bool up, bool down);

// The formation to show of a group of `count` when `drawn` came up and `previous` is on show:
// never the same twice running (+1 below the last index, -3 at the last).
int NextFormationIndex(int drawn, int previous, int count);

// The tutorial's wait after a right answer: 0.02 less while above 0.3.
float NextTutorialWait(float wait);
// The hand animation for a lead angle (0 right, 1 up, 2 left, 3 down); other angles keep
// `previous`.
int HandForAngle(float angle, int previous);

}  // namespace kq::follow_lead
