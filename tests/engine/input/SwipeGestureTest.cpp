// The swipe detector: threshold, event order, classification and unsubscribing mid-event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"

namespace kq {
namespace {

class SwipeGestureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Subscribes one logging handler to each of the three events. An entry reads
        // name:swipe@x,y with the swipe type as a number, so start:2@130,95 is a start of type 2
        // at (130, 95). The name is copied into the handler, since the loop variable is gone when
        // it runs.
        for (auto [channel, subscribe] : {std::pair{"start", &SwipeGesture::OnSwipeStart},
                                          std::pair{"move", &SwipeGesture::OnSwipe},
                                          std::pair{"end", &SwipeGesture::OnSwipeEnd}})
            tokens.push_back(subscribe([this, name = std::string(channel)](const Gesture& g) {
                log.push_back(name + ":" + std::to_string(int(g.swipe)) + "@" +
                              std::to_string(int(g.position.x)) + "," +
                              std::to_string(int(g.position.y)));
            }));
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture and the subscriptions are not part of it, so
        // they must be removed before the fixture is destroyed.
        for (int t : tokens) SwipeGesture::Unsubscribe(t);
        Engine::Reset();
    }
    void Pointer(PointerEvent::Kind kind, float x, float y) {
        Input::QueuePointer(kind, {x, y});
        // Steps one frame per event, so the detector sees each position separately.
        Engine::Step(1.0 / 60);
    }
    std::vector<int> tokens;
    std::vector<std::string> log;
};

TEST_F(SwipeGestureTest, StartsPastTheThresholdThenMovesAndEnds) {
    Pointer(PointerEvent::Kind::Down, 100, 100);
    Pointer(PointerEvent::Kind::Move, 105, 101);  // under 10 reference pixels
    EXPECT_TRUE(log.empty());
    // Crossing the threshold raises start and move in the same frame, both at the current
    // position.
    Pointer(PointerEvent::Kind::Move, 130, 95);
    // The type is judged by the whole offset from the press: (30, -5) is mostly sideways and gives
    // 2, while (40, 60) is mostly upward and gives 3. The type can therefore change within one
    // swipe.
    Pointer(PointerEvent::Kind::Move, 140, 160);  // now mostly upward from the start
    Pointer(PointerEvent::Kind::Up, 140, 160);
    const std::vector<std::string> expected = {"start:2@130,95", "move:2@130,95", "move:3@140,160",
                                               "end:3@140,160"};
    EXPECT_EQ(log, expected);
}

TEST_F(SwipeGestureTest, ATapRaisesNothingAndMovesWithoutAPressAreIgnored) {
    Pointer(PointerEvent::Kind::Move, 10, 10);
    // This jump is far beyond the threshold, so only the missing press keeps it from starting a
    // swipe.
    Pointer(PointerEvent::Kind::Move, 300, 10);
    Pointer(PointerEvent::Kind::Down, 300, 10);
    Pointer(PointerEvent::Kind::Up, 300, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(SwipeGestureTest, ClassifiesByTheDominantAxis) {
    EXPECT_EQ(SwipeGesture::Classify({-5, 2}), SwipeType::Left);
    EXPECT_EQ(SwipeGesture::Classify({0, -3}), SwipeType::Down);
    // Equal lengths on both axes have no dominant one and give Other; no movement at all gives
    // None.
    EXPECT_EQ(SwipeGesture::Classify({4, 4}), SwipeType::Other);
    EXPECT_EQ(SwipeGesture::Classify({0, 0}), SwipeType::None);
}

TEST_F(SwipeGestureTest, AHandlerMayUnsubscribeOthersDuringTheEvent) {
    int later = 0;
    int second = 0;
    // The handler takes the second token by reference, because that token is only assigned after
    // this handler has been subscribed.
    const int first = SwipeGesture::OnSwipeStart([&](const Gesture&) {
        SwipeGesture::Unsubscribe(second);
        ++later;
    });
    second = SwipeGesture::OnSwipeStart([&](const Gesture&) { later += 100; });
    Pointer(PointerEvent::Kind::Down, 0, 0);
    Pointer(PointerEvent::Kind::Move, 50, 0);
    Pointer(PointerEvent::Kind::Up, 50, 0);
    // The first handler adds 1 and the second would add 100. A result of 1 shows that a handler
    // removed during an event is skipped in that same event; otherwise it would be 101.
    EXPECT_EQ(later, 1);
    // The handler refers to local variables of this test, so it must be gone before they are. The
    // second one has already been removed by the first.
    SwipeGesture::Unsubscribe(first);
}

}  // namespace
}  // namespace kq
