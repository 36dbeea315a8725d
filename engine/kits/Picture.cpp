// Drawing the stand-in pictures and writing them as PNG.
#include "engine/kits/Picture.h"

#include <algorithm>
#include <array>

namespace kq::kits {
namespace {

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    PutU32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.append(type, 4);
    png.append(data);
    PutU32(png, Crc32(png, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string ZlibStored(const std::string& raw) {
    std::string out = {'\x78', '\x01'};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(~n & 0xFF));
        out.push_back(static_cast<char>((~n >> 8) & 0xFF));
        out.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

}  // namespace

KitPicture MakeStandInPicture(int width, int height, std::uint32_t rgb) {
    KitPicture p;
    p.width = std::max(1, width);
    p.height = std::max(1, height);
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    const double cx = p.width / 2.0, cy = p.height / 2.0;
    const double r = std::min(p.width, p.height) * 0.38;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const bool face = dx * dx + dy * dy <= r * r;
            std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            px[0] = face ? 0xF5 : static_cast<std::uint8_t>(rgb >> 16);
            px[1] = face ? 0xD0 : static_cast<std::uint8_t>(rgb >> 8);
            px[2] = face ? 0xA8 : static_cast<std::uint8_t>(rgb);
            px[3] = 0xFF;
        }
    }
    return p;
}

std::string EncodePng(const KitPicture& picture) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutU32(header, static_cast<std::uint32_t>(picture.width));
    PutU32(header, static_cast<std::uint32_t>(picture.height));
    header += std::string{'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8-bit RGBA, no interlace
    Chunk(png, "IHDR", header);
    std::string raw;
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    raw.reserve((row + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back('\0');  // filter: none
        raw.append(reinterpret_cast<const char*>(picture.rgba.data()) + y * row, row);
    }
    Chunk(png, "IDAT", ZlibStored(raw));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace kq::kits
