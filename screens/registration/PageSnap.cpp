// Page positions, nearest-page search and glide steps of the page scrollers.
#include "screens/registration/PageSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollSnap.h"

namespace kq {

// Holds the arithmetic of the page scrollers, free of any state: where pages lie, which is nearest
// and how far to move in a frame. One page or fewer gives the single point 0.
std::vector<float> PagePoints(int screens) {
    return screens <= 1 ? std::vector<float>{0.0f} : SnapPoints(screens);
}

int FindNearestPage(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition) {
    // A negative search result becomes page 0.
    return std::max(0, FindNearestSnap(position, points, stepSize, dragStartPosition));
}

GlideStep GlideTowards(float position, float target, float rate, float deltaTime) {
    float f = std::clamp(rate * deltaTime, 0.0f, 1.0f);
    GlideStep step;
    step.position = position + (target - position) * f;
    // Each step covers a fraction of the remaining way, so the last 0.01 is jumped to let the
    // glide end.
    if (std::fabs(target - step.position) < 0.01f) {
        step.position = target;
        step.arrived = true;
    }
    return step;
}

int WelcomePageOf(float position) {
    if (position <= 0.25f) return 0;
    if (position <= 0.75f) return 1;
    return 2;
}

float SlideFraction(float deltaTime) {
    // At 0.005 seconds a frame this is 0.46; from about 0.011 on it is 1, and the target is
    // reached in one frame.
    return std::clamp(92.0f * deltaTime, 0.0f, 1.0f);
}

}  // namespace kq
