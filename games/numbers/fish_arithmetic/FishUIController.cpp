// The fish game's keypad: digits, back-space, erase and Enter, on screen and on the keyboard.
#include "games/numbers/fish_arithmetic/FishUIController.h"

#include "engine/ui/Text.h"
#include "framework/GameInput.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/FishRules.h"

namespace kq {

// Keeps the typed answer in the on-screen text itself, so buttons and keyboard edit one string.
// Enter copies it to the manager's answerString, blanks the display and then calls AnswerChecking,
// while enterBool shuts out further Enters for 0.2 seconds.
void FishUIController::Awake() {
    SetEntry("");
}

void FishUIController::OnEnable() {
    enterBool = true;
}

std::string FishUIController::Entry() const {
    Text* t = inputText.get();
    return t ? t->text() : "";
}

void FishUIController::SetEntry(const std::string& text) {
    if (Text* t = inputText.get()) t->set_text(text);
}

void FishUIController::Digit(int d) {
    // The character is found by its offset from '0', so d must be 0 to 9: with "4" showing,
    // Digit(2) leaves "42".
    SetEntry(Entry() + char('0' + d));
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
}

void FishUIController::Erase() {
    SetEntry("");
}

void FishUIController::BackSpace() {
    const std::string entry = Entry();
    if (entry.empty()) return;
    textLength = int(entry.size());
    SetEntry(fish::BackSpace(entry));
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
}

void FishUIController::EnterButton() {
    if (!enterBool) return;
    FishGameManager* m = fishGameManager.get();
    if (!m) return;
    m->answerString = Entry();
    SetEntry("");
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
    m->AnswerChecking();
    enterBool = false;
    // The delayed call holds a Ref and tests it first, so it does nothing if the keypad is gone by
    // then.
    Ref<FishUIController> self(this);
    Invoke(
        [self] {
            if (self) self->enterBool = true;
        },
        0.2f);
}

void FishUIController::Update() {
    for (int d = 0; d <= 9; ++d)
        if (GameInput::GetKeyDown(KeyCode(int(KeyCode::Alpha0) + d))) Digit(d);
    if (GameInput::GetKeyDown(KeyCode::Backspace)) BackSpace();
    if (GameInput::GetKeyDown(KeyCode::Return)) EnterButton();
}

}  // namespace kq
