// Small generated pictures: a coloured badge per game, domain, prize, flag and built-in avatar.
#include "testservice/Pictures.h"

#include "engine/net/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kq::service {

namespace {

// The index wraps around the twelve colours, so 12 gives the same colour as 0. The cast to
// unsigned keeps a negative index from reaching outside the table.
Rgba Hue(int index) {
    static const Rgba palette[] = {
        {231, 76, 60},  {52, 152, 219}, {46, 204, 113}, {241, 196, 15},
        {155, 89, 182}, {230, 126, 34}, {26, 188, 156}, {236, 64, 122},
        {63, 81, 181},  {139, 195, 74}, {121, 85, 72},  {0, 150, 136},
    };
    return palette[unsigned(index) % (sizeof palette / sizeof palette[0])];
}

const Rgba kWhite{255, 255, 255, 255};

// A rounded badge in one colour with a white mark; the mark's shape follows the number so that
// neighbouring pictures differ in shape as well as colour.
Canvas Badge(int number, int size) {
    Canvas c(size, size, {0, 0, 0, 0});
    Rgba fill = Hue(number);
    double r = size * 0.18;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dx and dy say how far a pixel lies outside the inner rectangle and are 0 within it,
            // so only the corners are rounded. At size 128, r is 23.04: pixel (0, 0) has both at
            // 23.04 and stays transparent, while (0, 64) has dy 0 and is filled.
            double dx = std::max({0.0, r - x, x - (size - 1 - r)});
            double dy = std::max({0.0, r - y, y - (size - 1 - r)});
            if (dx * dx + dy * dy <= r * r) c.Set(x, y, fill);
        }
    double mid = (size - 1) / 2.0, half = size * 0.22;
    // The shapes are a disc, a square, a triangle and a diamond. The triangle's point is at the
    // top, since y grows downwards and its width grows with v. The diamond reaches 1.3 times as
    // far along the axes as the others.
    int shape = number % 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double u = x - mid, v = y - mid;
            bool in = false;
            if (shape == 0) in = u * u + v * v <= half * half;
            if (shape == 1) in = std::fabs(u) <= half && std::fabs(v) <= half;
            if (shape == 2) in = v >= -half && v <= half && std::fabs(u) <= (v + half) / 2;
            if (shape == 3) in = std::fabs(u) + std::fabs(v) <= half * 1.3;
            if (in) c.Set(x, y, kWhite);
        }
    return c;
}

// Three horizontal stripes in colours taken from the country code.
Canvas Flag(const std::string& code) {
    Canvas c(48, 32, kWhite);
    unsigned seed = 0;
    // The characters are mixed in order, so swapped letters give another seed. "DE" is 68 * 31 +
    // 69 = 2177.
    for (char ch : code) seed = seed * 31 + unsigned(std::uint8_t(ch));
    // y / 11 makes stripes of 11, 11 and 10 rows. Steps of 5 among twelve colours keep the three
    // apart: seed 2177 leaves remainder 5, so the stripes take colours 5, 10 and 3.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) c.Set(x, y, Hue(int(seed + unsigned(y / 11) * 5)));
    return c;
}

// Flattens the pixels row by row into four bytes each, in the order red, green, blue, alpha, and
// returns the PNG bytes in a string.
std::string EncodeCanvas(const Canvas& canvas) {
    RgbaImage picture;
    picture.width = canvas.width;
    picture.height = canvas.height;
    picture.pixels.reserve(canvas.pixels.size() * 4);
    for (const Rgba& p : canvas.pixels)
        picture.pixels.insert(picture.pixels.end(), {p.r, p.g, p.b, p.a});
    const std::vector<std::uint8_t> png = EncodePng(picture);
    return std::string(png.begin(), png.end());
}

// Accepts one to four digits and nothing else, so the result is at most 9999 and cannot overflow.
// After a failure out may hold a partial value and must not be used.
bool ParseNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 4) return false;
    out = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        out = out * 10 + (ch - '0');
    }
    return true;
}

// A drawing of the seed content as a PNG of size x size pixels; nothing when there is none.
std::optional<std::string> DrawnPicture(const std::string& file, int size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream svg;
    svg << in.rdbuf();
    RgbaImage picture;
    std::string error;
    if (!RasteriseSvg(svg.str(), size, size, picture, error)) return std::nullopt;
    const std::vector<std::uint8_t> png = EncodePng(picture);
    if (png.empty()) return std::nullopt;
    return std::string(png.begin(), png.end());
}

// The number of avatar drawings in the folder (avatar-0.svg, avatar-1.svg, ... without a gap).
int AvatarDrawings(const std::string& mediaDir) {
    // Counting stops at the first missing number. With the error_code overload a failed lookup
    // counts as missing instead of throwing, and the limit of 1000 bounds the loop.
    int n = 0;
    std::error_code ec;
    while (n < 1000 &&
           std::filesystem::exists(mediaDir + "/avatar-" + std::to_string(n) + ".svg", ec))
        ++n;
    return n;
}

}  // namespace

Canvas::Canvas(int w, int h, Rgba fill)
    : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

// Points outside the canvas are ignored, so drawing code need not clip. Pixels are stored row by
// row.
void Canvas::Set(int x, int y, Rgba colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
        pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
}

// Splits the name at its first dash into a kind and the rest. Prizes and avatars prefer a drawing
// from mediaDir and otherwise get a badge; nullopt means that the name fits no picture.
std::optional<std::string> DrawPicture(const std::string& name, const std::string& mediaDir) {
    auto dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::string kind = name.substr(0, dash), rest = name.substr(dash + 1);
    int n = 0;
    // Flags come before ParseNumber because their rest is letters, one to three capitals.
    if (kind == "flag") {
        if (rest.empty() || rest.size() > 3) return std::nullopt;
        for (char ch : rest)
            if (ch < 'A' || ch > 'Z') return std::nullopt;
        return EncodeCanvas(Flag(rest));
    }
    if (!ParseNumber(rest, n)) return std::nullopt;
    if (kind == "game") return EncodeCanvas(Badge(n, 128));
    // The added 3, 7 and 11 shift colour and shape, so that a domain, prize or avatar differs from
    // the game of the same number.
    if (kind == "domain") return EncodeCanvas(Badge(n + 3, 64));
    if (kind == "prize" && !mediaDir.empty())
        if (auto drawn = DrawnPicture(mediaDir + "/prize-" + std::to_string(n) + ".svg", 256))
            return drawn;
    if (kind == "avatar" && !mediaDir.empty())
        if (const int drawings = AvatarDrawings(mediaDir); drawings > 0)
            if (auto drawn = DrawnPicture(
                    mediaDir + "/avatar-" + std::to_string(n % drawings) + ".svg", 256))
                return drawn;
    if (kind == "prize") return EncodeCanvas(Badge(n + 7, 128));
    if (kind == "avatar") return EncodeCanvas(Badge(n + 11, 96));
    return std::nullopt;
}

}  // namespace kq::service
