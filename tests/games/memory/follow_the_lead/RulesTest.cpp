// Follow the lead's rules: swipe bands, key precedence, the formation draw and the tutorial waits.
#include <gtest/gtest.h>

#include <cmath>

#include "games/memory/follow_the_lead/FollowLeadRules.h"

namespace kq::follow_lead {
namespace {

// Turns an angle and a length into a swipe's dx and dy. Zero degrees points right and positive
// angles turn toward positive y, which the tables count as up: 60 degrees at length 200 gives
// about (100, 173).
std::pair<float, float> AtDegrees(float degrees, float length) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {length * std::cos(r), length * std::sin(r)};
}

// The short rows pin where a swipe begins: 3 px along one axis answers, 2 px on both axes does
// not. With swipeBool false the left and right rows expect no direction, while up still answers.
TEST(FollowLeadSwipe, BandsOfThreePointOneFourTwo) {
    const std::optional<float> none;
    struct Case {
        const char* what;
        float dx, dy;
        bool swipeBool;
        std::optional<float> direction;
    } cases[] = {
        {"3 px right", 3, 0, true, kRight},
        {"2 px both ways: no swipe", 2, 2, true, none},
        {"-2 px: no swipe", -2, 0, true, none},
        {"45 degrees is right", 10, 10, true, kRight},
        {"135 degrees is up", -10, 10, true, kUp},
        {"straight down", 0, -3, true, kDown},
        {"straight up", 0, 200, true, kUp},
        {"left", -200, 0, true, kLeft},
        {"left while swipes are off", -200, 0, false, none},
        {"right while swipes are off", 200, 0, false, none},
        {"up while swipes are off still answers", 0, 200, false, kUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SwipeDirection(c.dx, c.dy, c.swipeBool), c.direction);
    }
    struct Angle {
        float degrees;
        std::optional<float> direction;
    } angles[] = {{150, kLeft},  {120, kUp},   {-60, kDown}, {-150, kLeft},
                  {-30, kRight}, {30, kRight}, {60, kUp}};
    // A length of 200 is far past the shortest swipe, so the angle alone decides. The samples lie
    // 15 degrees either side of the diagonals: 30 is right and 60 is up, around the 45 that the
    // first table gives to right.
    for (const Angle& a : angles) {
        SCOPED_TRACE(a.degrees);
        auto [dx, dy] = AtDegrees(a.degrees, 200);
        EXPECT_EQ(SwipeDirection(dx, dy, true), a.direction);
    }
}

// The arguments are the left, right, up and down keys. Each row releases the strongest key of the
// row before, so the next one in the order has to win.
TEST(FollowLeadKeys, LeftRightUpDownInThatOrder) {
    EXPECT_EQ(KeyDirection(true, true, true, true), kLeft);
    EXPECT_EQ(KeyDirection(false, true, true, false), kRight);
    EXPECT_EQ(KeyDirection(false, false, true, true), kUp);
    EXPECT_EQ(KeyDirection(false, false, false, true), kDown);
    EXPECT_EQ(KeyDirection(false, false, false, false), std::nullopt);
}

// Only a draw equal to the previous index is moved. The last index steps back by three, so 3 of 4
// gives 0; four is the smallest count for which that step stays in range.
TEST(FollowLeadDraw, NeverTheSameFormationTwiceRunning) {
    struct Case {
        int drawn, previous, count, shown;
    } cases[] = {
        {4, 4, 5, 1},  // the last index steps back by three
        {3, 3, 4, 0},  // with four formations still in range
        {2, 2, 5, 3},  // below the last: the next one
        {4, 2, 5, 4},  // a different index stays, even the last
        {0, 1, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextFormationIndex(c.drawn, c.previous, c.count), c.shown)
            << c.drawn << " after " << c.previous;
}

TEST(FollowLeadTutorial, WaitsShrinkToAboveThreeTenthsAndHandsFollowTheAngle) {
    float wait = 0.5f;
    const float expected[] = {0.48f, 0.46f, 0.44f};
    // Each result is fed into the next call, so the steps of 0.02 add up from 0.5, and the
    // tolerance absorbs float rounding.
    for (float e : expected) {
        wait = NextTutorialWait(wait);
        EXPECT_NEAR(wait, e, 1e-6);
    }
    EXPECT_FLOAT_EQ(NextTutorialWait(0.3f), 0.3f);
    // The second argument is the previous hand. It differs from the expected one in the rows for
    // known angles, so falling back to it would fail them.
    EXPECT_EQ(HandForAngle(0, 2), 0);
    EXPECT_EQ(HandForAngle(360, 2), 0);
    EXPECT_EQ(HandForAngle(90, 0), 1);
    EXPECT_EQ(HandForAngle(180.5f, 0), 2);  // the whole-number part
    EXPECT_EQ(HandForAngle(270, 0), 3);
    EXPECT_EQ(HandForAngle(45, 3), 3);  // any other keeps the previous hand
}

}  // namespace
}  // namespace kq::follow_lead
