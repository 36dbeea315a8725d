// Small generated pictures: a coloured badge per game, domain, prize, flag and built-in avatar.
#include "testservice/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kq::service {

namespace {

std::uint32_t Crc32(const std::string& data, size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i)
        c = table[(c ^ std::uint8_t(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
    out += char(v >> 24);
    out += char(v >> 16);
    out += char(v >> 8);
    out += char(v);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, std::uint32_t(data.size()));
    size_t start = out.size();
    out += type;
    out += data;
    Put32(out, Crc32(out, start));
}

// A zlib stream of stored (uncompressed) blocks: simple, and tiny pictures stay small anyway.
std::string Zlib(const std::string& raw) {
    std::string out = "\x78\x01";
    size_t at = 0;
    do {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        out += char(last ? 1 : 0);
        out += char(n & 0xFF);
        out += char(n >> 8);
        out += char(~n & 0xFF);
        out += char((~n >> 8) & 0xFF);
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(out, (b << 16) | a);
    return out;
}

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
            double dx = std::max({0.0, r - x, x - (size - 1 - r)});
            double dy = std::max({0.0, r - y, y - (size - 1 - r)});
            if (dx * dx + dy * dy <= r * r) c.Set(x, y, fill);
        }
    double mid = (size - 1) / 2.0, half = size * 0.22;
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
    for (char ch : code) seed = seed * 31 + unsigned(std::uint8_t(ch));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) c.Set(x, y, Hue(int(seed + unsigned(y / 11) * 5)));
    return c;
}

bool ParseNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 4) return false;
    out = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        out = out * 10 + (ch - '0');
    }
    return true;
}

}  // namespace

Canvas::Canvas(int w, int h, Rgba fill)
    : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

void Canvas::Set(int x, int y, Rgba colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
        pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
}

std::string EncodePng(const Canvas& canvas) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, std::uint32_t(canvas.width));
    Put32(header, std::uint32_t(canvas.height));
    header += "\x08\x06";  // 8 bits, RGBA
    header += std::string(3, '\0');
    Chunk(out, "IHDR", header);
    std::string raw;
    raw.reserve(size_t(canvas.height) * (size_t(canvas.width) * 4 + 1));
    for (int y = 0; y < canvas.height; ++y) {
        raw += '\0';
        for (int x = 0; x < canvas.width; ++x) {
            const Rgba& p = canvas.pixels[size_t(y) * size_t(canvas.width) + size_t(x)];
            raw += char(p.r);
            raw += char(p.g);
            raw += char(p.b);
            raw += char(p.a);
        }
    }
    Chunk(out, "IDAT", Zlib(raw));
    Chunk(out, "IEND", "");
    return out;
}

std::optional<std::string> DrawPicture(const std::string& name) {
    auto dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::string kind = name.substr(0, dash), rest = name.substr(dash + 1);
    int n = 0;
    if (kind == "flag") {
        if (rest.empty() || rest.size() > 3) return std::nullopt;
        for (char ch : rest)
            if (ch < 'A' || ch > 'Z') return std::nullopt;
        return EncodePng(Flag(rest));
    }
    if (!ParseNumber(rest, n)) return std::nullopt;
    if (kind == "game") return EncodePng(Badge(n, 128));
    if (kind == "domain") return EncodePng(Badge(n + 3, 64));
    if (kind == "prize") return EncodePng(Badge(n + 7, 128));
    if (kind == "avatar") return EncodePng(Badge(n + 11, 96));
    return std::nullopt;
}

}  // namespace kq::service
