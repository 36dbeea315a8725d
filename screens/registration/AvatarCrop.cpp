// Square avatar crop and resampling.
#include "screens/registration/AvatarCrop.h"

#include <algorithm>
#include <cmath>

namespace kq {

// Turns a picture of any shape into the fixed-size square avatar. CropAvatar checks the buffer,
// copies out the centred square row by row and hands it to ScalePicture, which blends four
// neighbouring source pixels per channel. The result goes to the callback, which runs before
// CropAvatar returns.
RgbaImage ScalePicture(const RgbaImage& source, int width, int height) {
    RgbaImage out;
    if (source.empty() || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Going from 512 to 256 wide, x = 128 gives u = 0.5 * 511 = 255.5, an even blend of
            // columns 255 and 256.
            float u = float(x) / float(width) * float(source.width - 1);
            float v = float(y) / float(height) * float(source.height - 1);
            int x0 = int(u), y0 = int(v);
            // A source one pixel wide or high has no next pixel, so it blends with itself.
            int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            float fx = u - float(x0), fy = v - float(y0);
            for (int c = 0; c < 4; ++c) {
                float top = source.at(x0, y0)[c] * (1 - fx) + source.at(x1, y0)[c] * fx;
                float bottom = source.at(x0, y1)[c] * (1 - fx) + source.at(x1, y1)[c] * fx;
                out.at(x, y)[c] = std::uint8_t(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    return out;
}

void CropAvatar(const RgbaImage& picture,
                std::function<void(bool ok, std::shared_ptr<const RgbaImage>)> done) {
    if (!done) return;
    // A buffer shorter than its stated size would make the row copies read past its end.
    if (picture.empty() || picture.pixels.size() < size_t(picture.width) * picture.height * 4) {
        done(false, nullptr);
        return;
    }
    int side = std::min(picture.width, picture.height);
    // A 640 x 480 picture gives side 480, left 80 and top 0.
    int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
    RgbaImage square;
    square.width = square.height = side;
    square.pixels.resize(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        std::copy_n(picture.at(left, top + y), size_t(side) * 4, square.at(0, y));
    done(true, std::make_shared<RgbaImage>(ScalePicture(square, kAvatarSize, kAvatarSize)));
}

}  // namespace kq
