// SDL event translation, with window coordinates scaled to the renderer's pixels (y up).
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace kq {
namespace {
// Drains SDL's event queue and passes each event it handles on to Input or Application. Pointer
// positions are scaled from window units to output pixels and flipped so that y points up; keys go
// through a fixed map. The quit flag is set by SDL_QUIT and not cleared here, so from then on Pump
// returns false.
bool quit = false;

// Some keys share one code: the Android back key acts as Escape and the keypad's Enter as Return.
// None marks a key that Pump leaves out.
KeyCode Map(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        default:
            break;
    }
    // Letters and digits are consecutive in both enums, so the offset carries over: SDLK_c is 2
    // past SDLK_a and gives 97 + 2, KeyCode::C.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    return KeyCode::None;
}

// For an 800x600 window with 1600x1200 output both factors are 2, so the point (100, 50) becomes
// (200, 1200 - 100) = (200, 1100).
Vector2 ToScreen(SDL_Window* window, int x, int y) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    if (window) {
        SDL_GetWindowSize(window, &ww, &wh);
        // A window without a renderer uses its own size as output size, which makes the scale 1
        // and leaves only the flip.
        if (SDL_Renderer* r = SDL_GetRenderer(window))
            SDL_GetRendererOutputSize(r, &ow, &oh);
        else
            ow = ww, oh = wh;
    }
    // The tests avoid a division by zero when the window reports no size.
    float sx = ww > 0 ? float(ow) / ww : 1, sy = wh > 0 ? float(oh) / wh : 1;
    return {x * sx, oh - y * sy};
}

// SDL numbers the middle button 2 and the right one 3, while Input has right as 1 and middle as 2.
// Extra side buttons also end up as 2.
int Button(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2;
}
}  // namespace

bool SdlInput::quitRequested() {
    return quit;
}

// Runs until SDL's queue is empty, even after a quit event, so input that arrived behind it is
// still delivered.
bool SdlInput::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // No button is passed, so moves carry the default 0, the only button the swipe
                // detector listens to.
                Input::QueuePointer(
                    PointerEvent::Kind::Move,
                    ToScreen(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                Input::QueuePointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                  : PointerEvent::Kind::Up,
                    ToScreen(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y),
                    Button(e.button.button));
                break;
            case SDL_MOUSEWHEEL:
                Input::QueueScroll({float(e.wheel.x), float(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of other keys are dropped, so holding a key gives a single press.
                if (e.key.repeat) {
                    // Held backspace repeats, as text editing expects.
                    if (e.key.keysym.sym == SDLK_BACKSPACE && e.type == SDL_KEYDOWN) {
                        // The release has to come first, because BeginFrame reports a press only
                        // for a key that is not held. The key ends up held again.
                        Input::QueueKey(KeyCode::Backspace, false);
                        Input::QueueKey(KeyCode::Backspace, true);
                    }
                    break;
                }
                if (KeyCode k = Map(e.key.keysym.sym); k != KeyCode::None)
                    Input::QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                // Text arrives apart from key events, so one keystroke can feed both GetKeyDown
                // and inputString.
                Input::QueueText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // Focus changes take effect at once, while input waits in the queue for BeginFrame
                // to replay it.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
                break;
            default:
                break;
        }
    }
    return !quit;
}

}  // namespace kq
