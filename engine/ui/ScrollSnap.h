// Snap arithmetic of scroll views that rest on one of evenly spaced points of the normalised
// position 0 (first) .. 1 (last): page scrollers and picker lists.
#pragma once

#include <vector>

namespace kq {

// Evenly spaced points from 0 to 1 for `count` panels: one gives {0}, none gives {}.
std::vector<float> SnapPoints(int count);
// 1 / (count - 1), or 0 when there are fewer than two panels.
float SnapStepSize(int count);
// The point a drag settles on. A short drag (less than half a step from where it began) moves
// on to the neighbour in its direction; a longer one settles on the nearest point, the lowest
// index on ties. -1 when there is no point.
int FindNearestSnap(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition);

}  // namespace kq
