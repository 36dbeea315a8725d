// Input state per frame, built from queued events.
#include "engine/input/Input.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace kq {
namespace {
// Collects input events between frames and turns them into the state that the getters report for
// one frame. The Queue functions only append; BeginFrame runs the event source, clears the
// previous frame's results and replays the queue in order. Keys and mouse buttons share the same
// sets of numbers, and the left button also drives one simulated touch. All of it lives in a
// single State without a lock, so queueing and polling belong on one thread.
struct Queued {
    enum class Kind { Pointer, Key, Text, Scroll } kind;
    PointerEvent pointer;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
    Vector2 scroll;
};

struct State {
    std::vector<Queued> queue;
    // held lasts from press to release, while downNow and upNow cover one frame. A key tapped
    // within a frame is in both of those and no longer in held.
    std::set<int> held, downNow, upNow;  // keys and mouse buttons (as KeyCode::Mouse0 + n)
    Vector2 mouse, lastMouse, scroll;
    std::string typed;
    std::vector<PointerEvent> pointer;
    std::function<void()> source;
    // The value AddHook returned; once it is non-zero, Install does not register the hooks again.
    int hook = 0;
    // The simulated touch of the left button.
    bool touchActive = false, touchEndedNow = false, touchBeganNow = false;
    bool pendingEnd = false;  // began and ended within one frame: Ended is reported next frame
};
State& S() {
    static State s;
    return s;
}
// Button 1 becomes 324, the value of KeyCode::Mouse1, so GetKey with that code and
// GetMouseButton(1) agree.
int MouseKey(int button) {
    return int(KeyCode::Mouse0) + button;
}
}  // namespace

void Input::Install() {
    State& s = S();
    if (s.hook) return;
    s.hook = Engine::AddHook(FramePhase::Input, [] { BeginFrame(); });
    Engine::AddHook(FramePhase::Reset, [] { ResetState(); });
}

void Input::SetEventSource(std::function<void()> source) {
    S().source = std::move(source);
}

void Input::QueuePointer(PointerEvent::Kind kind, Vector2 pos, int button) {
    Queued q{Queued::Kind::Pointer, {kind, pos, button}, KeyCode::None, false, {}, {}};
    S().queue.push_back(q);
}
void Input::QueueKey(KeyCode key, bool down) {
    Queued q{Queued::Kind::Key, {}, key, down, {}, {}};
    S().queue.push_back(q);
}
void Input::QueueText(const std::string& utf8) {
    Queued q{Queued::Kind::Text, {}, KeyCode::None, false, utf8, {}};
    S().queue.push_back(q);
}
void Input::QueueScroll(Vector2 delta) {
    Queued q{Queued::Kind::Scroll, {}, KeyCode::None, false, {}, delta};
    S().queue.push_back(q);
}

void Input::BeginFrame() {
    State& s = S();
    // Runs before the queue is taken, so events it queues count for this frame and not the next.
    if (s.source) s.source();
    s.downNow.clear();
    s.upNow.clear();
    s.typed.clear();
    s.pointer.clear();
    s.scroll = {};
    // Saved before the replay, so the difference to mouse is this frame's whole movement.
    s.lastMouse = s.mouse;
    // A touch stays active through the frame that reports Ended and is dropped one frame later.
    // This must read the flag before the next line clears it.
    if (s.touchEndedNow) s.touchActive = false;
    s.touchEndedNow = false;
    s.touchBeganNow = false;
    // Second half of a quick tap: press and release in frame 1 report Began, frame 2 reports
    // Ended, and in frame 3 the touch is gone.
    if (s.pendingEnd) {
        s.touchEndedNow = true;
        s.pendingEnd = false;
    }
    std::vector<Queued> queue;
    queue.swap(s.queue);
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Queued::Kind::Pointer: {
                const PointerEvent& e = q.pointer;
                s.pointer.push_back(e);
                s.mouse = e.position;
                int k = MouseKey(e.button);
                if (e.kind == PointerEvent::Kind::Down) {
                    // A press of something already held makes no new down edge. Likewise a release
                    // counts only if the press was seen, so letting go of a key after ResetState
                    // reports nothing.
                    if (!s.held.count(k)) s.downNow.insert(k);
                    s.held.insert(k);
                    if (e.button == 0 && !s.touchActive) {
                        s.touchActive = true;
                        s.touchBeganNow = true;
                    }
                } else if (e.kind == PointerEvent::Kind::Up) {
                    if (s.held.count(k)) s.upNow.insert(k);
                    s.held.erase(k);
                    if (e.button == 0 && s.touchActive) {
                        // One touch has a single phase per frame, so an end in the frame of its
                        // beginning waits for the next frame.
                        if (s.touchBeganNow)
                            s.pendingEnd = true;
                        else
                            s.touchEndedNow = true;
                    }
                }
                break;
            }
            case Queued::Kind::Key: {
                int k = int(q.key);
                if (q.down) {
                    if (!s.held.count(k)) s.downNow.insert(k);
                    s.held.insert(k);
                } else {
                    if (s.held.count(k)) s.upNow.insert(k);
                    s.held.erase(k);
                }
                break;
            }
            case Queued::Kind::Text:
                s.typed += q.text;
                break;
            case Queued::Kind::Scroll:
                // Several wheel events in one frame add up: two steps of 1 read as 2.
                s.scroll += q.scroll;
                break;
        }
    }
}

// The source and the hook value survive the reset. Without them the event pump would be lost and a
// later Install would register its hooks a second time.
void Input::ResetState() {
    State& s = S();
    auto source = s.source;
    int hook = s.hook;
    s = State{};
    s.source = source;
    s.hook = hook;
}

bool Input::GetMouseButton(int b) {
    return S().held.count(MouseKey(b)) > 0;
}
bool Input::GetMouseButtonDown(int b) {
    return S().downNow.count(MouseKey(b)) > 0;
}
bool Input::GetMouseButtonUp(int b) {
    return S().upNow.count(MouseKey(b)) > 0;
}
Vector3 Input::mousePosition() {
    return S().mouse;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    State& s = S();
    return s.touchActive ? 1 : 0;
}

// For an index other than 0, or with no touch active, the default Touch comes back. Its phase
// reads Began, so check touchCount first.
Touch Input::GetTouch(int index) {
    State& s = S();
    Touch t;
    if (index != 0 || !s.touchActive) return t;
    t.position = s.mouse;
    // In the first frame the pointer may have jumped to the touch point from elsewhere, and that
    // jump is not a drag.
    t.deltaPosition = s.touchBeganNow ? Vector2{} : s.mouse - s.lastMouse;
    t.deltaTime = Time::unscaledDeltaTime;
    // The order matters: Began and Ended win over movement, so a touch that moves and lifts in one
    // frame reads as Ended.
    if (s.touchBeganNow)
        t.phase = TouchPhase::Began;
    else if (s.touchEndedNow)
        t.phase = TouchPhase::Ended;
    else if (t.deltaPosition.sqrMagnitude() > 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::GetKey(KeyCode key) {
    return S().held.count(int(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().downNow.count(int(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().upNow.count(int(key)) > 0;
}
// Mouse buttons are in the same set, so a held button counts as a key here and a click counts in
// anyKeyDown.
bool Input::anyKey() {
    return !S().held.empty();
}
bool Input::anyKeyDown() {
    return !S().downNow.empty();
}
// Refers to the live buffer, which the next BeginFrame clears; copy it to keep the text longer.
const std::string& Input::inputString() {
    return S().typed;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    return S().pointer;
}

}  // namespace kq
