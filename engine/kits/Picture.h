// Pictures the local kits hand out (profile pictures, gallery picks): RGBA pixels made in code.
#pragma once

#include <cstdint>

#include "engine/net/Picture.h"

namespace kq::kits {

// A round face on a coloured square, easy to tell apart from an empty picture.
RgbaImage MakeStandInPicture(int width, int height, std::uint32_t rgb);

}  // namespace kq::kits
