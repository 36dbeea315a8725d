// Input polling over frames: keys, buttons and the pointer's touch phases.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace kq {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Input is installed after the engine reset, so each test starts with no keys held or
        // touches left from the one before.
        Input::Install();
    }
    void TearDown() override { Engine::Reset(); }
    void Frame() { Engine::Step(1.0 / 60); }
};

TEST_F(InputTest, KeysReadDownHeldAndUpInTheRightFrames) {
    Input::QueueKey(KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    // The down edge lasts for a single frame, while the held state stays until the release is
    // queued.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::QueueKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Pressed and released between two frames: both edges are seen in the next one.
    Input::QueueKey(KeyCode::LeftArrow, true);
    Input::QueueKey(KeyCode::LeftArrow, false);
    Input::QueueText("ab");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_EQ(Input::inputString(), "ab");
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftArrow));
    // Typed text is also kept for one frame only.
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ThePointerIsOneTouchWithItsPhases) {
    EXPECT_EQ(Input::touchCount(), 0);
    Input::QueuePointer(PointerEvent::Kind::Down, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    // With no new event, the pressed pointer remains a touch and only its phase changes.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueuePointer(PointerEvent::Kind::Move, {15, 25});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the previous frame: (15 - 10, 25 - 20) = (5, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 5}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{15, 25, 0}));
    Input::QueuePointer(PointerEvent::Kind::Up, {15, 25});
    Frame();
    // The touch is still counted in the frame of its release, so callers can read the Ended phase;
    // it disappears one frame later.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A tap within one frame still shows Began, then Ended.
    Input::QueuePointer(PointerEvent::Kind::Down, {1, 1});
    // Both events are queued before the same frame, yet a touch has only one phase per frame, so
    // the release is shown one frame late.
    Input::QueuePointer(PointerEvent::Kind::Up, {1, 1});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Nothing new is queued here; this frame delivers the release that was held back.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ResetForgetsHeldKeys) {
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    Engine::Reset();
    // The step after the reset shows that no earlier key state returns when input is next polled.
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

}  // namespace
}  // namespace kq
