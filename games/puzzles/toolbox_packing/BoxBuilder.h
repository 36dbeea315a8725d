// Builds a toolbox layout as scene objects (box, packs turning about their hinges, trays, cells)
// and lays tools and the helmet into its cells.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "games/puzzles/toolbox_packing/ToolboxRules.h"

namespace kq {

class BoxHandlerPTT;
class GameObject;
class Transform;

// A tool as the box shows it.
struct ToolTemplate {
    toolbox::Tool tool;
    SpritePtr sprite;
};

struct BoxLook {
    SpritePtr tray, well, highlight;
    bool tappable = true;  // taps reach the box (not on the start panel's demo)
};

// The box fills `fit` units across (its long side across the screen when unturned).
BoxHandlerPTT* BuildBox(Transform* parent, const std::string& name, const toolbox::Layout& layout,
                        int layoutIndex, const BoxLook& look, float fit = 940.0f);

// A tool of `placement` in its cell (keeps turning with the box). Returns the tool's object.
GameObject* LayTool(BoxHandlerPTT& box, const toolbox::Placement& placement,
                    const ToolTemplate& tool);
// The helmet in cell (pack, cell): upright on screen whatever the box's turn, plus `extraTurn`.
GameObject* LayHelmet(BoxHandlerPTT& box, int pack, int cell, const SpritePtr& sprite, Vector2 size,
                      float extraTurn);
// Tools, marks and helmet of a fill; the helmet's pack's free cells become tappable.
void ApplyFill(BoxHandlerPTT& box, const toolbox::BoxFill& fill,
               const std::vector<ToolTemplate>& tools, const SpritePtr& helmet, Vector2 helmetSize,
               float extraTurn);

}  // namespace kq
