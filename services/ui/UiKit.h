// The app's one UI-builder kit: its palette, where an element sits on the 1080x1920 canvas, the
// widgets of the app's look (panels, labels, buttons, links, fields, check boxes) and the text
// direction of the chosen language. Screens, the game frame and games build their UI with it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq::kit {

// The app's colours.
struct Palette {
    static constexpr Color page{0.97f, 0.96f, 1.0f, 1};
    static constexpr Color brand{0.38f, 0.25f, 0.82f, 1};
    static constexpr Color brandDark{0.24f, 0.14f, 0.58f, 1};
    static constexpr Color brandLight{0.86f, 0.84f, 0.98f, 1};
    static constexpr Color accent{1.0f, 0.62f, 0.16f, 1};
    static constexpr Color card{1, 1, 1, 1};
    static constexpr Color fieldBorder{0.78f, 0.76f, 0.88f, 1};
    static constexpr Color ink{0.13f, 0.12f, 0.2f, 1};
    static constexpr Color muted{0.45f, 0.44f, 0.55f, 1};
    static constexpr Color dim{0.72f, 0.72f, 0.78f, 1};
    static constexpr Color dot{0.9f, 0.2f, 0.25f, 1};
    static constexpr Color error{0.86f, 0.16f, 0.2f, 1};
    static constexpr Color facebook{0.23f, 0.35f, 0.6f, 1};
    static constexpr Color google{0.86f, 0.27f, 0.22f, 1};
    static constexpr Color apple{0.08f, 0.08f, 0.08f, 1};
};

// Where an element sits in its parent: anchors (0..1), pivot, position and size in reference
// pixels. Stretched elements take their size from the anchors, less `size`.
struct Spot {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Centred on an anchor point.
    static Spot At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, {0.5f, 0.5f}};
    }
    // Centred on the parent's centre.
    static Spot Centre(Vector2 position, Vector2 size) { return At({0.5f, 0.5f}, position, size); }
    static Spot Fill() { return {{0, 0}, {1, 1}, {}, {0, 0}, {0.5f, 0.5f}}; }
    // A band across the parent's top (or bottom) of the given height.
    static Spot Top(float height, float y = 0) {
        return {{0, 1}, {1, 1}, {0, -y}, {0, height}, {0.5f, 1}};
    }
    static Spot Bottom(float height) { return {{0, 0}, {1, 0}, {}, {0, height}, {0.5f, 0}}; }
};

RectTransform* RectOf(GameObject* object);
RectTransform* RectOf(Component* component);
// An object with a RectTransform under `parent` (stretched over it unless placed).
GameObject* Node(const std::string& name, Transform* parent, const Spot& spot = Spot::Fill());
void Put(GameObject* object, const Spot& spot);
// A coloured full-size panel.
GameObject* Panel(const std::string& name, Transform* parent, Color color);
Image* Fill(const std::string& name, Transform* parent, Color color,
            const Spot& spot = Spot::Fill());
// A label whose text is set as given; a direction mirror over it lays it out.
Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
            Color color, TextAnchor alignment, const Spot& spot);
// Lets a label shrink from its size down to `minSize` so a long text still fits its rectangle.
void ShrinkToFit(Text* label, int minSize);
// A label that follows the chosen direction by itself (see Show).
Text* Caption(const std::string& name, Transform* parent, const std::string& text, int fontSize,
              Color color, TextAnchor alignment, const Spot& spot);
// A filled button; its bold label is the child "Text".
Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               Color ink, const Spot& spot, int fontSize = 44);
// A button with a white label sized to its height (the game frame's look), calling `onClick`.
Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               const Spot& spot, std::function<void()> onClick);
// A text-only button (links such as "Sign in"); its label is the child "Text".
Button* Link(const std::string& name, Transform* parent, const std::string& text, int fontSize,
             const Spot& spot);
Text* LabelOf(Button* button);
// An arrow picture on a button in place of its caption: "ui/arrow_back" (pointing to where a
// left-to-right reader came from) or "ui/arrow_next", tinted; it is drawn mirrored while the
// language reads right to left, so it always points the reading way.
Image* ArrowOn(Button* button, const std::string& picture, Color tint, float size);
// A one-line input with its placeholder ("Placeholder") and text ("Text") children.
InputField* Input(const std::string& name, Transform* parent, bool password, const Spot& spot);
Text* PlaceholderOf(InputField* field);
// A check box with a tick ("Checkmark") and a label beside it (the child "Label").
Toggle* Check(const std::string& name, Transform* parent, const Spot& spot);
Text* CheckLabel(Toggle* toggle);
// A fixed size for layout groups.
void Sized(GameObject* object, float width, float height);

// Calls `method` on `handler` when the button is clicked, while the handler lives.
template <class T>
void Bind(Button* button, T* handler, void (T::*method)()) {
    Ref<T> ref(handler);
    button->onClick.AddListener([ref, method] {
        if (T* h = ref.get()) (h->*method)();
    });
}

// --- Text direction ---
// Sets a label's text for the chosen direction: shaped when drawn right to left, its alignment
// left to the direction mirror over it.
void SetText(Text* label, const std::string& text);
void SetPlaceholder(InputField* field, const std::string& text);
// Sets a label's text for the chosen direction and mirrors its own alignment when the direction
// changed (labels outside a direction mirror).
void Show(Text* label, const std::string& text);
// Lays a grid out from the reading side of the chosen language: its start corner and alignment,
// and `margin` reference pixels on that side (none on the other).
void ReadingSideGrid(GridLayoutGroup* grid, int margin);

// Marks an element whose own placement the direction mirror leaves alone (page rows and pages,
// which are laid out by their scroller); its children are still mirrored.
class KeepLayout : public Behaviour {};

// Mirrors the horizontal layout of a subtree (anchors, pivots, positions, alignments) for the
// stored direction; a subtree already laid out for it is left alone. Panels call it when shown.
class DirectionMirror : public Behaviour {
  public:
    bool laidOutRtl = false;
    void OnEnable() override;
    // Mirrors now when the direction changed since the last call.
    void Apply();
};

}  // namespace kq::kit
