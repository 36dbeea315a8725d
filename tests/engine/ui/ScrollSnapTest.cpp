// The snap arithmetic shared by the page scrollers and the picker lists.
#include <gtest/gtest.h>

#include "engine/ui/ScrollSnap.h"

namespace kq {
namespace {

TEST(ScrollSnapTest, PointsAndStep) {
    EXPECT_EQ(SnapPoints(0), std::vector<float>{});
    EXPECT_EQ(SnapPoints(1), std::vector<float>{0.0f});
    EXPECT_EQ(SnapPoints(3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(SnapStepSize(1), 0.0f);
    EXPECT_FLOAT_EQ(SnapStepSize(5), 0.25f);
}

TEST(ScrollSnapTest, ShortDragsMoveOnLongOnesSettleOnTheNearest) {
    // Twelve panels, as the reminders' hour picker has.
    std::vector<float> points = SnapPoints(12);
    float step = SnapStepSize(12);
    struct Case {
        float start, end;
        int panel;
    };
    const Case cases[] = {
        {points[6], points[6], 6},                // a tap leaves it where it rests
        {points[6], points[6] + step * 0.3f, 7},  // a short drag moves on
        {points[6], points[6] - step * 0.3f, 5},
        {points[6], points[9] + step * 0.2f, 9},  // a long drag: the nearest
        {0.0f, -0.2f, 0},                         // past the ends
        {1.0f, 1.3f, 11},
        {points[11], points[11], 11},  // the last point at rest despite rounding
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNearestSnap(c.end, points, step, c.start), c.panel)
            << c.start << " " << c.end;
    EXPECT_EQ(FindNearestSnap(0.4f, {}, 0.0f, 0.4f), -1);
    EXPECT_EQ(FindNearestSnap(0.4f, {0.0f}, 0.0f, 0.0f), 0);
}

}  // namespace
}  // namespace kq
