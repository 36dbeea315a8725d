// The sliding-blocks pictures from assets/sliding_blocks/: blocks with their pivot at the first
// cell's corner (100 pixels a unit), the hint marker, arrow and hand, the board and the buttons.
#pragma once

#include "engine/render/Sprite.h"

namespace kq::sliding::pictures {

SpritePtr Block(bool player);  // 200 x 100 pixels: two cells
SpritePtr HintMarker();
SpritePtr Arrow();  // points right
SpritePtr Hand();
SpritePtr Board();  // 486 x 486: the 6 x 6 grid of 76 and its frame
SpritePtr Exit();
SpritePtr Undo();
SpritePtr HintButton(int priceStep);  // 0..4
// The hint's price on its button at each step.
int HintPrice(int priceStep);

}  // namespace kq::sliding::pictures
