// The sliding-blocks pictures: blocks (pivot at the first cell's corner, 100 pixels a unit), the
// hint marker, arrow and hand, the board, the buttons and the demo's blocks.
#pragma once

#include "engine/render/Sprite.h"

namespace kq::sliding::pictures {

SpritePtr Block(bool player);  // 200 x 100 pixels: two cells
SpritePtr HintMarker();
SpritePtr Arrow();  // points right
SpritePtr Hand();
SpritePtr BoardFrame();
SpritePtr Exit();
SpritePtr Undo();
SpritePtr HintButton(int priceStep);  // 0..4: 200, 200, 300, 400, 500
SpritePtr DemoBoard();
SpritePtr DemoBlock(bool horizontal, bool player);

}  // namespace kq::sliding::pictures
