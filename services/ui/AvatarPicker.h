// The avatar flow shared by sign-up and the profile settings: the gallery kit's picker, the
// picked file read as a picture (at most 1920 x 1080 pixels), the square crop to 256 x 256; and
// the pixels of a sprite for the upload.
#pragma once

#include <functional>
#include <memory>

#include "engine/net/Picture.h"
#include "engine/render/Sprite.h"

namespace kq {

class Texture2D;

// Calls `done` with the cropped sprite; a cancelled pick, an unreadable or too large picture or a
// cancelled crop end silently (the last two with a line in the log).
void PickAndCropAvatar(std::function<void(SpritePtr sprite)> done);

// The pixels of a texture, rows from the top.
std::shared_ptr<const RgbaImage> PixelsOf(const Texture2D& texture);

}  // namespace kq
