// Building blocks of the games menu's pages and panels: generated glyph sprites, a scrolling page,
// headings and grids, a full-screen panel with its title bar, tab strips whose selected label is
// bold with its dot, fill bars and drop-downs; all laid out from the chosen reading side.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "services/ui/UiKit.h"

namespace kq::menu {

// A sprite drawn in code: a shape with a glyph on it.
SpritePtr Glyph(const std::string& glyph, Color color, SpriteShape shape = SpriteShape::Circle,
                int size = 96, Color glyphColor = Color::white());

// The colour of a skill domain (its cards, bars and stand-in icons).
Color DomainColour(int domain);

// The spot as laid out for left-to-right reading, mirrored for right to left (anchors, pivot and
// horizontal position).
kit::Spot Reading(kit::Spot spot);

// A vertical scroll view filling `parent` whose content (returned) grows with its children.
Transform* ScrollPage(const std::string& name, Transform* parent, float spacing,
                      float width = 1080);
// A bold line of text for a vertical layout.
Text* Heading(const std::string& name, Transform* parent, int size = 40, float height = 70,
              float width = 1020);
GridLayoutGroup* Grid(const std::string& name, Transform* parent, Vector2 cell, int columns);
// A vertical list inside a layout: its children stack, it grows with them.
GameObject* Column(const std::string& name, Transform* parent, float width, float spacing);

// A full-screen panel over the menu: a title bar (title and back button) and a body below.
struct PanelFrame {
    GameObject* root = nullptr;
    Transform* body = nullptr;
    Text* title = nullptr;
    Button* back = nullptr;
};
PanelFrame OverlayPanel(const std::string& name, Transform* parent, float barHeight = 170);

// A row of tab buttons along a strip, in reading order; each label has a child "dot".
std::vector<Text*> TabStrip(const std::string& name, Transform* parent,
                            const std::vector<std::string>& names, const kit::Spot& spot,
                            int fontSize = 34);
// Marks tab `selected` of `labels`: bold font and `on` colour with its dot; the others semi-bold,
// `off`, no dot. A label that is gone is skipped.
void SelectTab(const std::vector<Ref<Text>>& labels, int selected, Color on, Color off);

// A horizontal bar: a track and a filled image (returned) over it, filled from the reading side.
Image* FillBar(const std::string& name, Transform* parent, const kit::Spot& spot, Color fill,
               Color track);

// A drop-down in the app's look.
Dropdown* MenuDropdown(const std::string& name, Transform* parent, const kit::Spot& spot,
                       int fontSize = 34);

// Sets the options of a drop-down without notifying, keeping a selection within them.
void SetOptions(Dropdown* dropdown, const std::vector<std::string>& texts);

}  // namespace kq::menu
