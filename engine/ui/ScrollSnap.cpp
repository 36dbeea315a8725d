// Snap points and the nearest-point search of snapping scroll views.
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

namespace kq {

std::vector<float> SnapPoints(int count) {
    if (count < 1) return {};
    std::vector<float> points(size_t(count), 0.0f);
    for (int i = 1; i < count; ++i) points[size_t(i)] = float(i) / float(count - 1);
    return points;
}

float SnapStepSize(int count) {
    return count < 2 ? 0.0f : 1.0f / float(count - 1);
}

int FindNearestSnap(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition) {
    if (points.empty()) return -1;
    std::vector<float> distance(points.size());
    for (size_t i = 0; i < points.size(); ++i) distance[i] = std::fabs(points[i] - position);
    std::vector<float> sorted = distance;
    std::sort(sorted.begin(), sorted.end());
    float chosen = sorted[0];
    // A resting point's neighbour lies exactly one step away: rounding of the points must not
    // make it look nearer, or a tap without a drag would move the view.
    const float tolerance = 1e-4f;
    if (sorted.size() > 1 && sorted[1] < stepSize - tolerance &&
        std::fabs(position - dragStartPosition) < stepSize * 0.5f)
        chosen = sorted[1];
    for (size_t i = 0; i < distance.size(); ++i)
        if (distance[i] == chosen) return int(i);
    return 0;
}

}  // namespace kq
