// Input: polling of mouse buttons, touches and keys for game code, fed by events (SDL in a window,
// the script driver headless). Escape is the device's back key.
//
// Events queued between frames are applied at the start of the next frame (the Input phase), so a
// key pressed and released within one frame still reads as down and up in that frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kq {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    LeftShift = 304,
    LeftControl = 306,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// One pointer event of the frame, in order, for the UI event system.
struct PointerEvent {
    enum class Kind { Down, Up, Move } kind = Kind::Move;
    Vector2 position;  // screen pixels from the bottom-left
    int button = 0;
};

class Input {
  public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    // The pointer is reported as one touch while its left button is held (and on the frame it
    // ends).
    static int touchCount();
    static Touch GetTouch(int index);
    static inline bool touchSupported = true;
    static inline bool multiTouchEnabled = false;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame (UTF-8).
    static const std::string& inputString();

    // ---- feeding (platform layer and script driver) ----
    static void QueuePointer(PointerEvent::Kind kind, Vector2 screenPosition, int button = 0);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& utf8);
    static void QueueScroll(Vector2 delta);
    // Called at the start of each frame's input step to pull platform events (the SDL pump).
    static void SetEventSource(std::function<void()> source);
    // Installs the frame hook once; later calls do nothing.
    static void Install();
    // Applies queued events: the Input hook calls it, tests may too.
    static void BeginFrame();
    // Forgets every pressed key and button and all queued events.
    static void ResetState();

    static const std::vector<PointerEvent>& pointerEvents();
};

}  // namespace kq
