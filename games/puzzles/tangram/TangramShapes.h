// Tangram's shapes as exact lattice geometry. Every unit cell is split by both diagonals into four
// quarter-cells; each of the seven pieces, in every lattice pose, covers a set of whole
// quarter-cells, so overlap, union, connectivity, holes and outline length are integer operations.
// The generator grows arrangements of the seven pieces edge to edge and keeps the distinct
// silhouettes.
#pragma once

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/puzzles/tangram/TangramRules.h"

namespace kq::tangram {

// A piece's pose on the lattice: its pivot (local 0, 0) at (x, y), turned by `rot` degrees about z
// (a multiple of 90), then turned over (mirrored in x about the pivot) when `flip`.
struct Pose {
    int x = 0, y = 0;
    int rot = 0;
    bool flip = false;
    bool operator==(const Pose&) const = default;
};

// Quarter q (0 bottom, 1 right, 2 top, 3 left) of the cell whose lower left corner is (x, y).
struct Quarter {
    int x = 0, y = 0, q = 0;
    auto operator<=>(const Quarter&) const = default;
};
using QuarterSet = std::set<Quarter>;

// The vertices of piece `piece` in a pose.
std::vector<std::pair<int, int>> PlacedPolygon(int piece, const Pose& pose);
// The quarter-cells it covers.
QuarterSet Cover(int piece, const Pose& pose);

// The seven poses of one shape, in piece order.
using Layout = std::array<Pose, kPieces>;
// Empty when the layout is a proper shape: pieces without overlap, the silhouette connected by
// edges and without holes. Otherwise what is wrong.
std::string CheckLayout(const Layout& layout);
QuarterSet Silhouette(const Layout& layout);
// The silhouette moved to the origin and read in its smallest of the eight turns and mirrors.
std::vector<Quarter> Canonical(const QuarterSet& silhouette);
// Outline length in units x 1000 (cell edges count 1000, half diagonals 707).
int OutlineLength(const QuarterSet& silhouette);

// The 63 shapes: three boards of 21, the easiest first (board 0 the 21 most compact outlines, board
// 2 the 21 most ragged), every silhouette different from the others under moves, turns and mirrors,
// each moved so its lowest left quarter lies at (0, 0) or above.
std::array<std::vector<Layout>, kBoards> GenerateBoards(unsigned seed);

// The content file: unit, origin and turn angle, the pieces, and per board its shapes' slots.
std::string WriteShapes(const std::array<std::vector<Layout>, kBoards>& boards);

}  // namespace kq::tangram
