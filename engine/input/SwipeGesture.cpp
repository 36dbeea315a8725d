// The swipe detector over the frame's pointer events.
#include "engine/input/SwipeGesture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace kq {

namespace {

// Recognises drags of the left button and reports their start, movement and end to subscribed
// handlers. A hook in the input phase passes the frame's pointer events to OnPointer, which
// follows the press in the shared State, builds a Gesture and has Raise call the handlers of the
// matching channel. Nothing is reported until the pointer has moved past a threshold, so plain
// clicks stay silent.
enum class Channel { Start, Move, End };

struct Subscription {
    int token;
    Channel channel;
    SwipeGesture::Handler handler;
};

struct State {
    bool installed = false;
    // Only ever counts up, so a token is not handed out twice and 0 is free to mean no
    // subscription.
    int nextToken = 1;
    std::vector<Subscription> subscriptions;
    bool down = false;
    bool started = false;
    // start is the press point. last is where the latest Move was raised, or the press point
    // before that.
    Vector2 start, last;
};

State& S() {
    static State s;
    return s;
}

void Raise(Channel channel, const Gesture& gesture) {
    // A handler may unsubscribe itself or others: call the ones still subscribed, in order.
    std::vector<int> tokens;
    // The tokens are collected first, so a handler subscribed during this call is not run until
    // the next event.
    for (const auto& s : S().subscriptions)
        if (s.channel == channel) tokens.push_back(s.token);
    for (int token : tokens) {
        auto& subs = S().subscriptions;
        auto it = std::find_if(subs.begin(), subs.end(),
                               [&](const Subscription& s) { return s.token == token; });
        if (it == subs.end()) continue;
        // Copied because the handler may unsubscribe itself or add others, which would destroy or
        // move the stored one while it runs.
        SwipeGesture::Handler handler = it->handler;
        handler(gesture);
    }
}

// deltaPosition covers the step since the last raised Move, while swipe is judged over the whole
// way from the press. Callers must therefore update last only afterwards.
Gesture Make(Vector2 at) {
    State& s = S();
    Gesture g;
    g.position = at;
    g.startPosition = s.start;
    g.deltaPosition = at - s.last;
    g.swipe = SwipeGesture::Classify(at - s.start);
    return g;
}

void OnPointer(const PointerEvent& e) {
    State& s = S();
    if (e.button != 0) return;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            s.down = true;
            s.started = false;
            s.start = s.last = e.position;
            break;
        case PointerEvent::Kind::Move: {
            if (!s.down) break;
            const Gesture g = Make(e.position);
            if (!s.started) {
                // The reference distance is meant for a screen 1080 pixels wide and scales with
                // the width: a reference of 30 becomes 15 at 540.
                const float threshold =
                    SwipeGesture::thresholdReferencePixels * float(Screen::width) / 1080.0f;
                const Vector2 d = e.position - s.start;
                // Leaving here keeps last at the press point, so the first reported delta includes
                // the distance covered below the threshold.
                if (std::sqrt(d.x * d.x + d.y * d.y) < threshold) break;
                s.started = true;
                // The event that crosses the threshold raises Start and then Move with the same
                // gesture.
                Raise(Channel::Start, g);
            }
            Raise(Channel::Move, g);
            s.last = e.position;
            break;
        }
        case PointerEvent::Kind::Up: {
            if (!s.down) break;
            // The state is cleared before End is raised, so handlers run with the drag already
            // closed.
            s.down = false;
            if (s.started) {
                s.started = false;
                Raise(Channel::End, Make(e.position));
            }
            break;
        }
    }
}

int Subscribe(Channel channel, SwipeGesture::Handler handler) {
    SwipeGesture::Install();
    const int token = S().nextToken++;
    S().subscriptions.push_back({token, channel, std::move(handler)});
    return token;
}

}  // namespace

// The longer axis decides, with y pointing up: (30, -50) is Down. An exact diagonal such as (10,
// 10) is Other.
SwipeType SwipeGesture::Classify(Vector2 move) {
    const float ax = std::fabs(move.x), ay = std::fabs(move.y);
    if (ax == 0 && ay == 0) return SwipeType::None;
    if (ax > ay) return move.x > 0 ? SwipeType::Right : SwipeType::Left;
    if (ay > ax) return move.y > 0 ? SwipeType::Up : SwipeType::Down;
    return SwipeType::Other;
}

void SwipeGesture::Install() {
    State& s = S();
    // A second set of hooks would deliver each pointer event twice.
    if (s.installed) return;
    s.installed = true;
    // Input's own hook is registered before the one below, which reads the events that BeginFrame
    // prepares.
    Input::Install();
    Engine::AddHook(FramePhase::Input, [] {
        // Copied: a handler may change the pointer state (a scene load never does mid-frame).
        const std::vector<PointerEvent> events = Input::pointerEvents();
        for (const PointerEvent& e : events) OnPointer(e);
    });
    // A reset drops a drag in progress without raising End; the subscriptions stay.
    Engine::AddHook(FramePhase::Reset, [] {
        S().down = false;
        S().started = false;
    });
}

int SwipeGesture::OnSwipeStart(Handler handler) {
    return Subscribe(Channel::Start, std::move(handler));
}
int SwipeGesture::OnSwipe(Handler handler) {
    return Subscribe(Channel::Move, std::move(handler));
}
int SwipeGesture::OnSwipeEnd(Handler handler) {
    return Subscribe(Channel::End, std::move(handler));
}

// An unknown token removes nothing. Calling this from a handler works because Raise looks up each
// token again before using it.
void SwipeGesture::Unsubscribe(int token) {
    auto& subs = S().subscriptions;
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [&](const Subscription& s) { return s.token == token; }),
               subs.end());
}

}  // namespace kq
