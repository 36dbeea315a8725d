// Page snapping of horizontal page scrollers on the normalised position 0 (first) .. 1 (last).
#pragma once

#include <vector>

namespace kq {

// Normalised positions of `screens` evenly spaced pages (0, 1/(n-1), ..., 1); one page gives {0}.
std::vector<float> PagePoints(int screens);

// The page a drag settles on. A short swipe (less than half a step from where the drag began)
// moves on to the neighbour in its direction; a longer drag settles on the nearest page.
int FindNearestPage(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition);

// One frame of a glide towards target: position + (target - position) * clamp(rate * dt, 0, 1),
// landing exactly on the target once within 0.01.
struct GlideStep {
    float position = 0;
    bool arrived = false;
};
GlideStep GlideTowards(float position, float target, float rate, float deltaTime);

// The three-page welcome scroller's target page for a released position.
int WelcomePageOf(float position);

// The raise step of a form panel: the share of the way to its target covered this frame.
float SlideFraction(float deltaTime);

}  // namespace kq
