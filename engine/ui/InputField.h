// InputField: a one-line (or multi-line) text entry with placeholder, content types (password shows
// asterisks), a character limit, value-changed/end-edit/submit events and focus.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0: no limit
    LineType lineType = LineType::SingleLine;
    char32_t asteriskChar = U'*';
    // On-screen keyboard settings: whether the keyboard shows an input line of its own, and whether
    // touches outside it reach the app. Desktop builds have no on-screen keyboard; kept for scenes.
    bool shouldHideMobileInput = false;
    static inline bool hideKeyboardInputLine = false;
    static inline bool touchOutsideKeyboardReachesApp = true;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Replaces the text (validated and limited) and notifies onValueChanged when it changed.
    void set_text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType type);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    // Ends editing: onEndEdit fires with the text.
    void DeactivateInputField();
    // Redraws the label from the text (the mask, the placeholder).
    void ForceLabelUpdate();
    // Types characters at the end as a keyboard would (validation and limit apply; the first
    // character after focusing replaces the whole text, as the focus selects it).
    void Append(const std::string& utf8);
    void Backspace();

    void Update() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

    // Whether a character may be added to `current` under this field's content type.
    bool Accepts(char32_t c, const std::string& current) const;

  private:
    std::string Filtered(const std::string& value) const;
    void Changed(bool notify);
    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    bool replaceOnType_ = false;
    float caretTime_ = 0;
};

}  // namespace kq
