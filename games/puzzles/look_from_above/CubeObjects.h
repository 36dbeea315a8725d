// The objects look from above shows: coloured cube columns on a 3 x 3 footprint, 0 to 3 high. The
// front view is what one sees along the depth (per column x and height, the colour of the
// front-most cube); the top view shows each column's top face in its colour with its height, so it
// tells the object apart. Neighbouring pictures differ by one column, because a question's options
// are the answer's neighbours.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kq::look_from_above {

constexpr int kSide = 3;  // columns across and deep
constexpr int kMaxHeight = 3;
constexpr int kColours = 4;

struct CubeObject {
    // Index x + 3 * depth, depth 0 at the front. A column of height 0 has colour 0.
    std::array<int, kSide * kSide> height{};
    std::array<int, kSide * kSide> colour{};
    bool operator==(const CubeObject&) const = default;
};

// Per column x and level h (index x + 3 * h, h 0 at the bottom): the colour seen from the front,
// -1 where nothing stands.
using FrontView = std::array<int, kSide * kMaxHeight>;
FrontView Front(const CubeObject& object);

// The 36 objects of the game, one per picture index, from a seed (the shipped pictures use 6).
std::vector<CubeObject> MakeObjects(unsigned seed = 6);

// Empty when every option set the game can show is fair: for every answer s, slot k and option
// count, no other option has the front view of s and no two options are the same object. Otherwise
// the first problem found.
std::string CheckObjects(const std::vector<CubeObject>& objects);

// The colours of the cubes ("#rrggbb").
const char* CubeColour(int colour);

}  // namespace kq::look_from_above
