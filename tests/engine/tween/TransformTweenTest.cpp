// Transform shortcuts on real objects: moves, scales, rotations, jumps, shakes and punches.
#include <algorithm>
#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace kq;
using namespace kq::testing;

namespace {

// Plays transform tweens on real objects at 60 frames a second, so half a second is 30 frames, and
// compares position, rotation or scale midway and at the end. Vectors are compared axis by axis,
// so a failure names the axis. The fixture's child hangs under a moved and scaled parent to tell
// world space from local space; tests that don't need this make a transform of their own. Shakes
// and punches have no fixed path here, so they are held to bounds on the way and to their start
// value at the end.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTweenTest : public TweenTest {
  protected:
    void SetUp() override {
        TweenTest::SetUp();
        parent = NewTransform("parent");
        parent->set_localPosition({10, 0, 0});
        // World x of the child is now 10 + 2 * local x and world y is 2 * local y, so a tween that
        // confuses the spaces ends on different numbers.
        parent->set_localScale({2, 2, 1});
        child = NewTransform("child", parent);
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTweenTest, WorldAndLocalMoves) {
    // The child starts at world (10, 0, 0), so halfway is (11, 1, 0). The end, (12, 2, 0), is
    // local ((12 - 10) / 2, 2 / 2) = (1, 1).
    Tweens::Move(child, {12, 2, 0}, 0.5f)->SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(child->position(), {11, 1, 0});
    Frames(15);
    ExpectNear(child->position(), {12, 2, 0});
    ExpectNear(child->localPosition(), {1, 1, 0});

    // No ease is set because only the end is checked. Local x 3 is world 10 + 2 * 3 = 16.
    Tweens::LocalMove(child, {3, 1, 0}, 0.5f);
    Frames(30);
    ExpectNear(child->localPosition(), {3, 1, 0});
    ExpectNear(child->position(), {16, 2, 0});
}

TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    child->set_localPosition({1, 5, 0});
    Tweens::LocalMoveX(child, 3, 0.5f);
    Tweens::MoveY(child, 0, 0.5f);  // world y 10 -> 0 under the doubling parent
    Frames(15);
    // Changes z while both tweens are running and hands x and y back as they are. The 7 survives
    // only if each tween writes its own axis and leaves the rest as it finds them.
    child->set_localPosition({child->localPosition().x, child->localPosition().y, 7});
    Frames(15);
    ExpectNear(child->localPosition(), {3, 0, 7});
}

TEST_F(TransformTweenTest, MoveByAndSpeedBasedMove) {
    Transform* t = NewTransform();
    t->set_position({2, 0, 0});
    Tweens::MoveBy(t, {1, -1, 0}, 0.5f);
    Frames(30);
    ExpectNear(t->position(), {3, -1, 0});

    // 20 units per second over 10 units: half a second.
    t->set_position({-8, 0, 0});
    // With SetSpeedBased the last argument is a speed rather than a duration, so the tween must
    // still be active after 29 frames and arrive on the 30th.
    Tween* slide = Tweens::MoveX(t, 2, 20)->SetSpeedBased();
    Frames(29);
    EXPECT_TRUE(slide->IsActive());
    Frames(1);
    ExpectNear(t->position(), {2, 0, 0});
}

TEST_F(TransformTweenTest, ScalesUniformVectorAndAxis) {
    Transform* t = NewTransform();
    t->set_localScale({0, 0, 0});
    // OutBack overshoots on the way, so this also checks that it settles on exactly the target.
    // The single number is applied to all three axes.
    Tweens::Scale(t, 1, 0.3f)->SetEase(Ease::OutBack);
    Frames(18);
    ExpectNear(t->localScale(), {1, 1, 1});
    Tweens::Scale(t, Vector3{2, 3, 1}, 0.5f);
    Frames(30);
    ExpectNear(t->localScale(), {2, 3, 1});
    Tweens::ScaleY(t, 0, 0.5f);
    Frames(30);
    ExpectNear(t->localScale(), {2, 0, 1});
}

TEST_F(TransformTweenTest, ScaleFromZeroGrowsToThePresentScale) {
    Transform* t = NewTransform();
    t->set_localScale({1.5f, 1.5f, 1});
    // From turns the tween round: the given 0 becomes the start and is applied at once, before any
    // frame, while the scale the object had becomes the end.
    Tweens::Scale(t, 0, 0.5f)->From();
    ExpectNear(t->localScale(), {0, 0, 0});
    Frames(30);
    ExpectNear(t->localScale(), {1.5f, 1.5f, 1});
}

TEST_F(TransformTweenTest, RotationsTakeTheShortWayUnlessAskedNot) {
    struct Case {
        float from, to;
        RotateMode mode;
        float quarter;  // z after a quarter of the tween
    };
    // From 0 to 270 the short way is -90, a quarter of which is -22.5, read back as 337.5.
    // FastBeyond360 takes the full 270, and a quarter of that is 67.5.
    const Case cases[] = {
        {350, 10, RotateMode::Fast, 355},  // through 360, not back through 180
        {10, 350, RotateMode::Fast, 5},
        {0, 270, RotateMode::Fast, 337.5f},  // -90 is shorter
        {0, 270, RotateMode::FastBeyond360, 67.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Transform* t = NewTransform();
        t->set_localEulerAngles({0, 0, c.from});
        Tweens::LocalRotate(t, {0, 0, c.to}, 1, c.mode)->SetEase(Ease::Linear);
        Frames(15);
        EXPECT_NEAR(t->localEulerAngles().z, c.quarter, 1e-2f);
        Frames(45);
        // Compared as a difference of angles, so that 350 and -10 count as the same direction.
        EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, c.to), 0, 1e-2f);
    }
}

TEST_F(TransformTweenTest, RotateByTurnsPastAFullCircle) {
    Transform* t = NewTransform();
    t->set_localEulerAngles({0, 0, 30});
    // Two full turns end at the angle they began with, so the end alone can't tell them from no
    // turn at all. The loop adds up the steps of 720 / 60 = 12 degrees, small enough for
    // DeltaAngle to keep their direction.
    Tweens::RotateBy(t, {0, 0, 720}, 1)->SetEase(Ease::Linear);
    float travelled = 0, last = 30;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        float z = t->localEulerAngles().z;
        travelled += Mathf::DeltaAngle(last, z);
        last = z;
    }
    EXPECT_NEAR(travelled, 720, 0.1f);
    EXPECT_NEAR(t->localEulerAngles().z, 30, 1e-2f);
}

TEST_F(TransformTweenTest, WorldRotationUnderATurnedParent) {
    parent->set_localEulerAngles({0, 0, 30});
    child->set_localEulerAngles({0, 0, 0});
    // The target is a world angle: under a parent turned by 30, world 90 leaves the child at local
    // 60.
    Tweens::Rotate(child, {0, 0, 90}, 0.5f);
    Frames(30);
    EXPECT_NEAR(child->eulerAngles().z, 90, 1e-2f);
    EXPECT_NEAR(child->localEulerAngles().z, 60, 1e-2f);

    // Out of the screen plane the quaternion path is taken.
    Transform* t = NewTransform();
    Tweens::Rotate(t, {0, 90, 0}, 0.5f);
    Frames(30);
    // A quarter turn about y carries forward from +z to +x.
    Vector3 f = t->forward();
    ExpectNear(f, {1, 0, 0}, 1e-3f);
}

TEST_F(TransformTweenTest, LocalJumpHopsAndLands) {
    Transform* t = NewTransform();
    // Two hops of height 2 share the one second, so each lasts 30 frames and peaks at its 15th. x
    // moves evenly meanwhile, one unit every 15 frames.
    Tweens::LocalJump(t, {4, 0, 0}, 2, 2, 1)->SetEase(Ease::Linear);
    float highest = 0;
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        highest = std::max(highest, t->localPosition().y);
    }
    ExpectNear(t->localPosition(), {1, 2, 0});  // top of the first hop
    Frames(15);
    ExpectNear(t->localPosition(), {2, 0, 0});  // down between the hops
    Frames(30);
    ExpectNear(t->localPosition(), {4, 0, 0});
    EXPECT_NEAR(highest, 2, 1e-3f);
}

TEST_F(TransformTweenTest, ShakesStayWithinTheirStrengthAndEndAtTheStart) {
    // A fixed seed makes the shakes repeat from run to run, which the lower bounds on movement
    // below rely on.
    Random::InitState(11);
    Transform* t = NewTransform();
    t->set_localPosition({1, 2, 0});
    t->set_localEulerAngles({0, 0, 40});
    t->set_localScale({1, 1, 1});
    Tweens::ShakePosition(t, 1, {0.5f, 0.25f, 0});
    Tweens::ShakeRotation(t, 1, {0, 0, 20});
    Tweens::ShakeScale(t, 1, {0.2f, 0.2f, 0});
    float moved = 0, turned = 0;
    // Stops one frame short of the end, because the last frame is checked separately for the
    // return to the start.
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        Vector3 off = t->localPosition() - Vector3{1, 2, 0};
        EXPECT_LE(std::fabs(off.x), 0.5f + 1e-4f);
        EXPECT_LE(std::fabs(off.y), 0.25f + 1e-4f);
        // An axis with zero strength must not move at all, hence the exact comparison.
        EXPECT_EQ(off.z, 0);
        float turn = Mathf::DeltaAngle(40, t->localEulerAngles().z);
        EXPECT_LE(std::fabs(turn), 20 + 1e-3f);
        moved = std::max(moved, off.magnitude());
        turned = std::max(turned, std::fabs(turn));
    }
    // The limits inside the loop would also hold for an object that never moved; these two make
    // sure that it did.
    EXPECT_GT(moved, 0.1f);
    EXPECT_GT(turned, 4.0f);
    Frames(1);
    ExpectNear(t->localPosition(), {1, 2, 0}, 1e-6f);
    EXPECT_NEAR(Mathf::DeltaAngle(40, t->localEulerAngles().z), 0, 1e-4f);
    ExpectNear(t->localScale(), {1, 1, 1}, 1e-6f);
}

TEST_F(TransformTweenTest, PunchesGoOutTowardsThePunchAndSpringBack) {
    struct Case {
        float elasticity;
        float lowest;  // least x scale reached
    };
    for (Case c : {Case{1, 0.6f}, Case{0, 1.0f}}) {
        SCOPED_TRACE(c.elasticity);
        Transform* t = NewTransform();
        Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1, 4, c.elasticity);
        float high = 1, low = 1;
        for (int i = 0; i < 59; ++i) {
            Frames(1);
            high = std::max(high, t->localScale().x);
            low = std::min(low, t->localScale().x);
        }
        // The full punch would reach 1 + 0.5 = 1.5.
        EXPECT_GT(high, 1.4f);  // the first swing nearly reaches the full punch
        // Elasticity decides whether the swing passes the start on its way back: with 1 it dips
        // below 0.8, with 0 it stays on the side of the punch.
        if (c.elasticity == 0)
            EXPECT_GE(low, 1.0f - 1e-5f);  // never back beyond the start
        else
            EXPECT_LT(low, 0.8f);
        Frames(1);
        ExpectNear(t->localScale(), {1, 1, 1}, 1e-6f);
    }

    Transform* t = NewTransform();
    t->set_localPosition({0, 1, 0});
    // The punch is an offset from where the object stands, so y rises above 1 and comes back to 1,
    // not to 0.
    Tweens::PunchPosition(t, {0, 1, 0}, 0.5f);
    Frames(1);
    EXPECT_GT(t->localPosition().y, 1.0f);
    Frames(29);
    ExpectNear(t->localPosition(), {0, 1, 0}, 1e-6f);
}

TEST_F(TransformTweenTest, GenericShakeOfAnyVectorProperty) {
    Random::InitState(3);
    Vector3 anchored{100, 200, 0};
    // The property is reached only through the two lambdas, so it can be a plain variable. They
    // hold it by reference, and it has to stay alive until the shake ends at frame 30.
    Tweens::Shake([&] { return anchored; }, [&](Vector3 v) { anchored = v; }, 0.5f, {30, 30, 0}, 20,
                  45, child);
    Frames(10);
    EXPECT_NE(anchored.x, 100);
    Frames(20);
    // The much tighter tolerance asks for the start value itself, not merely a shake that has
    // faded out.
    ExpectNear(anchored, {100, 200, 0}, 1e-6f);
}

}  // namespace
