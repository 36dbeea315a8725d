// Page positions, nearest-page search and glide steps of the page scrollers.
#include "screens/registration/PageSnap.h"

#include <algorithm>
#include <cmath>

namespace kq {

std::vector<float> PagePoints(int screens) {
    if (screens <= 1) return {0.0f};
    std::vector<float> points(static_cast<size_t>(screens));
    float step = 1.0f / float(screens - 1);
    for (int i = 0; i < screens; ++i) points[size_t(i)] = float(i) * step;
    return points;
}

int FindNearestPage(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition) {
    if (points.empty()) return 0;
    std::vector<float> d(points.size());
    for (size_t i = 0; i < points.size(); ++i) d[i] = std::fabs(points[i] - position);
    std::vector<float> sorted = d;
    std::sort(sorted.begin(), sorted.end());
    float candidate = sorted[0];
    // The neighbour of a resting page lies exactly one step away; rounding of the page points
    // must not make it look nearer, or a tap on the last page would move it.
    const float tolerance = 1e-4f;
    if (sorted.size() > 1 && sorted[1] < stepSize - tolerance &&
        std::fabs(position - dragStartPosition) < stepSize * 0.5f)
        candidate = sorted[1];
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i] == candidate) return int(i);
    return 0;
}

GlideStep GlideTowards(float position, float target, float rate, float deltaTime) {
    float f = std::clamp(rate * deltaTime, 0.0f, 1.0f);
    GlideStep step;
    step.position = position + (target - position) * f;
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
    return std::clamp(92.0f * deltaTime, 0.0f, 1.0f);
}

}  // namespace kq
