// Drawing the stand-in pictures.
#include "engine/kits/Picture.h"

#include <algorithm>

namespace kq::kits {

// Fills an RGBA buffer with an opaque background in `rgb` and a centred disc in one fixed colour,
// after raising a zero or negative width or height to 1.
RgbaImage MakeStandInPicture(int width, int height, std::uint32_t rgb) {
    RgbaImage p;
    p.width = std::max(1, width);
    p.height = std::max(1, height);
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    const double cx = p.width / 2.0, cy = p.height / 2.0;
    const double r = std::min(p.width, p.height) * 0.38;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Measuring from pixel centres keeps the disc symmetric: at 100 by 50 the middle is
            // (50, 25) and the radius 19.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const bool face = dx * dx + dy * dy <= r * r;
            std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
            px[0] = face ? 0xF5 : static_cast<std::uint8_t>(rgb >> 16);
            px[1] = face ? 0xD0 : static_cast<std::uint8_t>(rgb >> 8);
            px[2] = face ? 0xA8 : static_cast<std::uint8_t>(rgb);
            px[3] = 0xFF;
        }
    }
    return p;
}

}  // namespace kq::kits
