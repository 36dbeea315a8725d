// The pictures the service serves itself (game icons, domain icons, prizes, flags, avatars),
// drawn in code and encoded as PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kq::service {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A picture in memory, rows top to bottom.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Canvas(int w, int h, Rgba fill);
    void Set(int x, int y, Rgba colour);
};

// The PNG for a served picture name such as "game-7", "domain-3", "prize-2", "flag-AE" or
// "avatar-5"; nothing for a name it does not know. Prizes and avatars are the drawings in
// `mediaDir` (prize-1.svg, avatar-5.svg: the avatars repeat after the last one drawn); a badge
// stands in for one that is not there.
std::optional<std::string> DrawPicture(const std::string& name, const std::string& mediaDir = {});

}  // namespace kq::service
