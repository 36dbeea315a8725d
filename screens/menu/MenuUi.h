// Building blocks of the games-menu screens: rectangles placed on the 1080x1920 canvas, labels and
// buttons in the menu's look, and labels that follow the chosen text direction.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq::menuui {

struct Look {
    static constexpr Color page{0.96f, 0.96f, 0.99f, 1};
    static constexpr Color brand{0.29f, 0.22f, 0.75f, 1};
    static constexpr Color brandLight{0.86f, 0.84f, 0.98f, 1};
    static constexpr Color accent{1.0f, 0.6f, 0.13f, 1};
    static constexpr Color card{1, 1, 1, 1};
    static constexpr Color ink{0.12f, 0.11f, 0.2f, 1};
    static constexpr Color muted{0.46f, 0.45f, 0.56f, 1};
    static constexpr Color dim{0.72f, 0.72f, 0.78f, 1};
    static constexpr Color dot{0.9f, 0.2f, 0.25f, 1};
};

// Where an element sits in its parent: anchors (0..1), pivot, position and size in reference
// pixels. Stretched elements take their size from the anchors, less `size`.
struct Spot {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    static Spot At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, {0.5f, 0.5f}};
    }
    static Spot Fill() { return {{0, 0}, {1, 1}, {}, {0, 0}, {0.5f, 0.5f}}; }
    // A band across the parent's top (or bottom) of the given height.
    static Spot Top(float height, float y = 0) {
        return {{0, 1}, {1, 1}, {0, -y}, {0, height}, {0.5f, 1}};
    }
    static Spot Bottom(float height) { return {{0, 0}, {1, 0}, {}, {0, height}, {0.5f, 0}}; }
};

RectTransform* RectOf(GameObject* object);
RectTransform* RectOf(Component* component);
GameObject* Node(const std::string& name, Transform* parent, const Spot& spot = Spot::Fill());
void Put(GameObject* object, const Spot& spot);
Image* Fill(const std::string& name, Transform* parent, Color color,
            const Spot& spot = Spot::Fill());
Text* Caption(const std::string& name, Transform* parent, const std::string& text, int fontSize,
              Color color, TextAnchor alignment, const Spot& spot);
// A filled button; its label is the child "Text".
Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               Color ink, const Spot& spot, int fontSize = 44);
Text* LabelOf(Button* button);
// A fixed size for layout groups.
void Sized(GameObject* object, float width, float height);

// Whether the chosen language is written right to left ("languageDir" is "rtl").
bool Rtl();
// Lays a grid out from the reading side of the chosen language: its start corner and alignment,
// and `margin` reference pixels on that side (none on the other).
void ReadingSideGrid(GridLayoutGroup* grid, int margin);
// Sets a label's text for the chosen direction (shaped and mirrored when right to left).
void Show(Text* label, const std::string& text);

}  // namespace kq::menuui
