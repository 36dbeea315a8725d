// Text entry: focus, keyboard input, validation and display.
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace kq {

// Runs a text field from focus to the end of the edit. A click, selection or submit leads to
// ActivateInputField; while focused_ is set, Update passes the frame's keys to Append and
// Backspace, which change text_ and call Changed to refresh the label and tell listeners.
// DeactivateInputField closes the edit on submit, deselect or disable. Typed and assigned text
// both pass through Accepts, whose `current` is the text before the new character, so a minus in a
// number passes only in first place.
bool InputField::Accepts(char32_t c, const std::string& current) const {
    if (c < 0x20 && !(c == '\n' && lineType == LineType::MultiLineNewline)) return false;
    if (c == 0x7f) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::Pin:
            return c >= '0' && c <= '9';
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   ((c == '.' || c == ',') && current.find_first_of(".,") == std::string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                   c > 0x7f;
        case ContentType::EmailAddress:
            return c != ' ' && c != '\t';
        default:
            return true;
    }
}

std::string InputField::Filtered(const std::string& value) const {
    std::string out;
    size_t count = 0;
    for (char32_t c : text::Utf8ToUtf32(value)) {
        // The limit counts accepted code points, not bytes or refused characters: with a limit of
        // 2, an IntegerNumber field turns "a123" into "12".
        if (characterLimit > 0 && count >= size_t(characterLimit)) break;
        if (!Accepts(c, out)) continue;
        text::AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::set_text(const std::string& value) {
    std::string v = Filtered(value);
    // Compared after filtering, so an equal result raises no onValueChanged, and a listener that
    // sets the same text back does not loop.
    if (v == text_) {
        ForceLabelUpdate();
        return;
    }
    text_ = v;
    Changed(true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Filtered(value);
    Changed(false);
}

void InputField::Changed(bool notify) {
    ForceLabelUpdate();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::set_contentType(ContentType type) {
    contentType_ = type;
    ForceLabelUpdate();
}

void InputField::ForceLabelUpdate() {
    Text* label = textComponent.get();
    if (label) {
        std::string shown;
        const bool masked =
            contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        if (masked) {
            // One mask character per code point; a byte count would show several for a letter
            // outside ASCII.
            size_t n = text::CodePointCount(text_);
            for (size_t i = 0; i < n; ++i) text::AppendUtf8(shown, asteriskChar);
        } else {
            shown = text_;
        }
        // A caret while editing, blinking twice a second, after the last letter typed: for
        // right-to-left text that is at its left end, where the shaping path puts it.
        if (focused_ && std::fmod(caretTime_, 1.0f) < 0.5f) shown += "|";
        // The label lays the typed text (kept in reading order) out as every label does.
        label->supportRichText = false;
        label->set_text(shown);
    }
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        focused_ = true;
        // Text present at focus is replaced as a whole by the first accepted character.
        replaceOnType_ = !text_.empty();
        caretTime_ = 0;
    }
    // focused_ is already set, so when OnSelect calls back here the edit is not started a second
    // time.
    if (EventSystem::current()->currentSelectedGameObject() != gameObject()) Select();
    ForceLabelUpdate();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit, so a listener or a following OnDeselect that ends the edit again
    // returns early.
    focused_ = false;
    replaceOnType_ = false;
    ForceLabelUpdate();
    onEndEdit.Invoke(text_);
}

void InputField::Append(const std::string& utf8) {
    if (!focused_) return;
    for (char32_t c : text::Utf8ToUtf32(utf8)) {
        if (c == '\r') c = '\n';
        if (c == '\n' && lineType != LineType::MultiLineNewline) continue;
        // A refused character must leave the old text alone, so the replacement is built in `base`
        // first: with "42" awaiting replacement in a number field, x keeps "42" and 7 gives "7",
        // even at a limit of 2.
        std::string base = replaceOnType_ ? std::string() : text_;
        if (!Accepts(c, base)) continue;
        if (characterLimit > 0 && text::CodePointCount(base) >= size_t(characterLimit)) continue;
        text::AppendUtf8(base, c);
        replaceOnType_ = false;
        text_ = base;
        Changed(true);
    }
}

void InputField::Backspace() {
    if (!focused_) return;
    if (replaceOnType_) {
        replaceOnType_ = false;
        text_.clear();
        Changed(true);
        return;
    }
    if (text_.empty()) return;
    auto cps = text::Utf8ToUtf32(text_);
    // Removes a whole code point; dropping one byte could leave broken UTF-8.
    cps.pop_back();
    text_ = text::Utf32ToUtf8(cps);
    Changed(true);
}

void InputField::Update() {
    if (!focused_) return;
    // Unscaled time keeps the caret blinking when game time is slowed or stopped.
    caretTime_ += Time::unscaledDeltaTime;
    if (!Input::inputString().empty()) Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    ForceLabelUpdate();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    ActivateInputField();
}

void InputField::OnSubmit() {
    if (!focused_) {
        ActivateInputField();
        return;
    }
    if (lineType == LineType::MultiLineNewline) return;
    // onSubmit comes before the onEndEdit raised by DeactivateInputField.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace kq
