// The sliding-blocks pictures, loaded from assets/sliding_blocks/.
#include "games/puzzles/sliding_blocks/SlidingPictures.h"

#include <string>

namespace kq::sliding::pictures {

namespace {

SpritePtr Load(const std::string& name, int w, int h) {
    return Sprites::Load("sliding_blocks/" + name, w, h);
}

// The same picture with its pivot at the top-left corner: a block is placed by its first cell.
SpritePtr Cornered(const std::string& name) {
    SpritePtr s = Load(name, 200, 100);
    SpritePtr out = Sprite::Create(s->texture, s->rect, {0, 1}, 100.0f);
    out->name = name;
    return out;
}

}  // namespace

SpritePtr Block(bool player) {
    return Cornered(player ? "block_player" : "block_wood");
}
SpritePtr HintMarker() {
    return Cornered("hint_marker");
}
SpritePtr Arrow() {
    return Load("arrow", 60, 60);
}
SpritePtr Hand() {
    return Load("hand", 80, 80);
}
SpritePtr Board() {
    return Load("board", 486, 486);
}
SpritePtr Exit() {
    return Load("exit", 30, 45);
}
SpritePtr Undo() {
    return Load("undo", 200, 200);
}

SpritePtr HintButton(int priceStep) {
    const int k = priceStep < 0 ? 0 : priceStep > 4 ? 4 : priceStep;
    return Load("hint_" + std::to_string(k), 200, 200);
}

int HintPrice(int priceStep) {
    static const int prices[5] = {200, 200, 300, 400, 500};
    return prices[priceStep < 0 ? 0 : priceStep > 4 ? 4 : priceStep];
}

}  // namespace kq::sliding::pictures
