// Building blocks of the registration screens: panels, labels, buttons, fields and toggles placed
// on the 1080x1920 portrait canvas, and the direction of the chosen language.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq::regui {

// The look of the registration scene.
struct Palette {
    static constexpr Color background{0.97f, 0.96f, 1.0f, 1};
    static constexpr Color primary{0.38f, 0.25f, 0.82f, 1};
    static constexpr Color primaryDark{0.24f, 0.14f, 0.58f, 1};
    static constexpr Color accent{1.0f, 0.62f, 0.16f, 1};
    static constexpr Color field{1, 1, 1, 1};
    static constexpr Color fieldBorder{0.78f, 0.76f, 0.88f, 1};
    static constexpr Color ink{0.13f, 0.12f, 0.2f, 1};
    static constexpr Color muted{0.45f, 0.44f, 0.55f, 1};
    static constexpr Color error{0.86f, 0.16f, 0.2f, 1};
    static constexpr Color facebook{0.23f, 0.35f, 0.6f, 1};
    static constexpr Color google{0.86f, 0.27f, 0.22f, 1};
    static constexpr Color apple{0.08f, 0.08f, 0.08f, 1};
};

RectTransform* RectOf(GameObject* object);

// An object with a RectTransform under `parent`, stretched over it.
GameObject* Node(const std::string& name, Transform* parent);
// A coloured full-size panel.
GameObject* Panel(const std::string& name, Transform* parent, Color color);
// Places an element by its centre: anchor point in the parent (0..1), offset and size in
// reference pixels.
void Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size);
// Stretches an element over its parent.
void Stretch(GameObject* object);

Image* Box(const std::string& name, Transform* parent, Color color, Vector2 anchor,
           Vector2 position, Vector2 size);
Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
            Color color, TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size);
// A filled button with a centred label (found again as the child "Text").
Button* MakeButton(const std::string& name, Transform* parent, const std::string& text, Color fill,
                   Color ink, Vector2 anchor, Vector2 position, Vector2 size);
// A text-only button (links such as "Sign in").
Button* LinkButton(const std::string& name, Transform* parent, const std::string& text,
                   int fontSize, Vector2 anchor, Vector2 position, Vector2 size);
Text* ButtonLabel(Button* button);
// A one-line input with its placeholder ("Placeholder") and text ("Text") children.
InputField* MakeInput(const std::string& name, Transform* parent, bool password, Vector2 anchor,
                      Vector2 position, Vector2 size);
Text* PlaceholderOf(InputField* field);
// A check box with a tick and a label beside it (the label is the child "Label").
Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size);
Text* ToggleLabel(Toggle* toggle);

// Whether the stored language is written right to left.
bool IsRtl();
// Sets a label's text for the chosen direction: right-to-left text is shaped when drawn and its
// alignment mirrored.
void SetText(Text* label, const std::string& text);
void SetPlaceholder(InputField* field, const std::string& text);

// Marks an element whose own placement the direction mirror leaves alone (page rows and pages,
// which are laid out by their scroller); its children are still mirrored.
class KeepLayout : public Behaviour {};

// Calls `method` on `handler` when the button is clicked, while the handler lives.
template <class T>
void Bind(Button* button, T* handler, void (T::*method)()) {
    Ref<T> ref(handler);
    button->onClick.AddListener([ref, method] {
        if (T* h = ref.get()) (h->*method)();
    });
}

// Mirrors the horizontal layout of a subtree (anchors, pivots, positions, alignments) for the
// stored direction; a subtree already laid out for it is left alone. Panels call it when shown.
class DirectionMirror : public Behaviour {
  public:
    bool laidOutRtl = false;
    void OnEnable() override;
    // Mirrors now when the direction changed since the last call.
    void Apply();
};

}  // namespace kq::regui
