// Pictures as plain RGBA pixels: decoding PNG/JPEG bytes and encoding PNG/JPEG.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kq {

// 4 bytes a pixel in the order R, G, B, A; rows from top to bottom, no padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
};

// PNG or JPEG bytes into pixels. Anything else, or broken data, gives false and an error text.
bool DecodeImage(std::string_view bytes, RgbaImage& image, std::string& error);
// An SVG document drawn at width x height pixels (its aspect kept, as the app's loader draws it).
bool RasteriseSvg(std::string_view svg, int width, int height, RgbaImage& image,
                  std::string& error);

// Encoded bytes; empty (with an error text when asked) if the image cannot be encoded.
std::vector<std::uint8_t> EncodeJpeg(const RgbaImage& image, int quality = 75,
                                     std::string* error = nullptr);
std::vector<std::uint8_t> EncodePng(const RgbaImage& image, std::string* error = nullptr);

}  // namespace kq
