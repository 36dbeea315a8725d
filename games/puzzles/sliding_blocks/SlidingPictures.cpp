// The sliding-blocks pictures, drawn in code.
#include "games/puzzles/sliding_blocks/SlidingPictures.h"

#include <string>

namespace kq::sliding::pictures {

namespace {

const Color kRed{0.86f, 0.2f, 0.18f, 1};
const Color kWood{0.78f, 0.56f, 0.3f, 1};
const Color kFrame{0.36f, 0.24f, 0.14f, 1};

// The same picture with another pivot.
SpritePtr Pivoted(const SpritePtr& s, Vector2 pivot, const std::string& name) {
    SpritePtr out = Sprite::Create(s->texture, s->rect, pivot, s->pixelsPerUnit);
    out->name = name;
    return out;
}

SpritePtr Named(SpritePtr s, const std::string& name) {
    SpritePtr out = Sprite::Create(s->texture, s->rect, s->pivot, s->pixelsPerUnit);
    out->name = name;
    return out;
}

}  // namespace

SpritePtr Block(bool player) {
    SpriteRecipe recipe{SpriteShape::RoundedRect,
                        player ? kRed : kWood,
                        player ? "\xE2\x96\xB6" : "",
                        Color::white(),
                        200,
                        100,
                        6.0f};
    // Pivot at the top-left corner: a block is placed by its first cell.
    return Pivoted(Sprites::Generate(recipe), {0, 1}, player ? "PlayerBlock" : "Block");
}

SpritePtr HintMarker() {
    return Pivoted(Sprites::Generate(
                       {SpriteShape::RoundedRect, Color::white(), "", Color::white(), 200, 100, 0}),
                   {0, 1}, "HintMarker");
}

SpritePtr Arrow() {
    return Named(
        Sprites::Generate(
            {SpriteShape::Circle, {1, 0.85f, 0.1f, 1}, "\xE2\x9E\x9C", kFrame, 60, 60, 3.0f}),
        "HintArrow");
}

SpritePtr Hand() {
    return Named(Sprites::Generate(
                     {SpriteShape::Circle, {1, 1, 1, 0.9f}, "\xE2\x98\x9B", kFrame, 70, 70, 3.0f}),
                 "Hand");
}

SpritePtr BoardFrame() {
    return Named(Sprites::Generate({SpriteShape::RoundedRect,
                                    {0.55f, 0.38f, 0.22f, 1},
                                    "",
                                    Color::white(),
                                    486,
                                    486,
                                    10.0f}),
                 "BoardFrame");
}

SpritePtr Exit() {
    return Named(Sprites::Generate({SpriteShape::Triangle, kRed, "", Color::white(), 40, 60, 0}),
                 "BoardExit");
}

SpritePtr Undo() {
    return Named(Sprites::Generate({SpriteShape::Circle,
                                    {0.25f, 0.5f, 0.85f, 1},
                                    "\xE2\x86\xB6",
                                    Color::white(),
                                    200,
                                    200,
                                    6.0f}),
                 "UndoIcon");
}

SpritePtr HintButton(int priceStep) {
    static const char* prices[5] = {"200", "200", "300", "400", "500"};
    const int k = priceStep < 0 ? 0 : priceStep > 4 ? 4 : priceStep;
    const Color tint{1.0f, 0.78f - 0.08f * float(k), 0.15f, 1};
    return Named(Sprites::Generate({SpriteShape::Circle, tint, std::string("? ") + prices[k],
                                    kFrame, 200, 200, 6.0f}),
                 "HintIcon" + std::to_string(k));
}

SpritePtr DemoBoard() {
    return Named(Sprites::Generate({SpriteShape::RoundedRect,
                                    {0.55f, 0.38f, 0.22f, 1},
                                    "",
                                    Color::white(),
                                    360,
                                    360,
                                    8.0f}),
                 "DemoBoard");
}

SpritePtr DemoBlock(bool horizontal, bool player) {
    return Named(
        Sprites::Generate({SpriteShape::RoundedRect, player ? kRed : kWood, "", Color::white(),
                           horizontal ? 240 : 110, horizontal ? 110 : 240, 5.0f}),
        "DemoBlock");
}

}  // namespace kq::sliding::pictures
