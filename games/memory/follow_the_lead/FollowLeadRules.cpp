// Follow the lead's rules.
#include "games/memory/follow_the_lead/FollowLeadRules.h"

#include <cmath>

namespace kq::follow_lead {

// Turns input and play state into directions, indices and waits, keeping nothing between calls.
// Directions come as optionals because right is 0, so callers test presence, not value. A swipe of
// (3, 3) gives a = 0.24997 and reads as right; (-3, 3) gives 0.7499 and reads as up.
std::optional<float> SwipeDirection(float dx, float dy, bool swipeBool) {
    if (!(dx < -2 || dx > 2 || dy < -2 || dy > 2)) return std::nullopt;
    // 3.142, slightly more than pi: the bands end at 45.006 and 135.018 degrees.
    const float a = std::atan2(dy, dx) / 3.142f;
    if (a > 0.25f && a < 0.75f) return kUp;
    if (a > -0.75f && a < -0.25f) return kDown;
    if ((a < -0.75f || a > 0.75f) && swipeBool) return kLeft;
    if (a > -0.25f && a < 0.25f && swipeBool && dx > 1) return kRight;
    return std::nullopt;
}

std::optional<float> KeyDirection(bool left, bool right, bool up, bool down) {
    if (left) return kLeft;
    if (right) return kRight;
    if (up) return kUp;
    if (down) return kDown;
    return std::nullopt;
}

int NextFormationIndex(int drawn, int previous, int count) {
    if (drawn != previous) return drawn;
    // With count 5, a repeated 2 becomes 3 and a repeated 4 becomes 1.
    return drawn < count - 1 ? drawn + 1 : drawn - 3;
}

float NextTutorialWait(float wait) {
    return wait > 0.3f ? wait - 0.02f : wait;
}

int HandForAngle(float angle, int previous) {
    // The cast truncates: 90.7 counts as 90, while 89.9 keeps `previous`.
    switch (int(angle)) {
        case 0:
        case 360:
            return 0;
        case 90:
            return 1;
        case 180:
            return 2;
        case 270:
            return 3;
        default:
            return previous;
    }
}

}  // namespace kq::follow_lead
