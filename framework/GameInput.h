// Input for a game's play: closed while the play is paused or frozen (time scale 0, or 0.01 under
// the count-down, the tutorial's end and the board) and once the play ended (the scorer's
// playEnded()). Games read their keys through GameInput, and the shell puts a GameInputGate on
// the play area, so neither a key nor a tap reaches a play behind the pause panel or the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace kq {

class CanvasGroup;

class GameInput {
  public:
    // True while the play takes input.
    static bool Open();
    static bool GetKeyDown(KeyCode key) { return Open() && Input::GetKeyDown(key); }
    static bool GetKey(KeyCode key) { return Open() && Input::GetKey(key); }
    static bool GetKeyUp(KeyCode key) { return Open() && Input::GetKeyUp(key); }
    // Pointers on world objects (outside the UI's event system).
    static bool GetMouseButtonDown(int button) {
        return Open() && Input::GetMouseButtonDown(button);
    }
    static bool GetMouseButton(int button) { return Open() && Input::GetMouseButton(button); }
    static bool GetMouseButtonUp(int button) { return Open() && Input::GetMouseButtonUp(button); }
};

// On the play area: its buttons and other pointer targets take nothing while game input is
// closed. It drives the interactable and raycast flags of the play area's own canvas group every
// frame; a game that needs a canvas group of its own puts it on a child.
class GameInputGate : public Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    Ref<CanvasGroup> group_;
};

}  // namespace kq
