// SwipeGesture: the swipe detector games subscribe to. Fed by the frame's pointer events (the mouse
// is one touch), it raises a swipe start once the finger has moved past a threshold, a swipe on
// every move after that, and a swipe end on the release that follows a start.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace kq {

enum class SwipeType { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, Other = 5 };

struct Gesture {
    SwipeType swipe = SwipeType::None;  // by the dominant axis of the move from the start
    Vector2 position;                   // screen pixels from the bottom-left
    Vector2 startPosition;
    Vector2 deltaPosition;  // since the previous event
    Vector2 swipeVector() const { return position - startPosition; }
};

class SwipeGesture {
  public:
    using Handler = std::function<void(const Gesture&)>;

    // Subscriptions give a token to unsubscribe with (components do it when disabled).
    static int OnSwipeStart(Handler handler);
    static int OnSwipe(Handler handler);
    static int OnSwipeEnd(Handler handler);
    static void Unsubscribe(int token);

    // The move before a swipe starts, in pixels of the 1080-wide reference screen.
    static inline float thresholdReferencePixels = 10.0f;

    // The classification of a move, as the events carry it.
    static SwipeType Classify(Vector2 move);
    // Installs the frame hook (after Input's own); subscribing does it too.
    static void Install();
};

}  // namespace kq
