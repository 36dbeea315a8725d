// Pictures the local kits hand out (profile pictures, gallery picks): RGBA pixels made in code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kq::kits {

struct KitPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// A round face on a coloured square, easy to tell apart from an empty picture.
KitPicture MakeStandInPicture(int width, int height, std::uint32_t rgb);

// A PNG file of the picture (uncompressed deflate: small code, any decoder reads it).
std::string EncodePng(const KitPicture& picture);

}  // namespace kq::kits
