// The tangram's content file (assets/tangram/content/shapes.json) read into plain records, and the
// geometry the scene builds from it: trigger outlines shrunk inside a piece, the border band
// around a silhouette, where a silhouette sits on the board and where each piece waits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/puzzles/tangram/TangramShapes.h"

namespace kq::tangram {

using LatticePolygon = std::vector<std::pair<int, int>>;
using Polygon = std::vector<std::pair<float, float>>;

// The tutorial's hints on its shape: the piece it guides, the area around that piece's slot
// (where the turn is shown; in the shape's lattice) and the area around the piece's place in the
// tray (where the drag is shown again; in the board's lattice).
struct TutorialHints {
    int guided = 6;
    LatticePolygon area1, area2;
};

struct ShapeEntry {
    Layout slots{};
    std::optional<TutorialHints> tutorial;
};

struct Content {
    float unit = 0.5f;
    float originX = -2.0f, originY = -2.0f;  // lower left of the silhouettes' box on the board
    int turnAngle = 90;
    std::array<std::vector<ShapeEntry>, kBoards> boards;
};

// Reads the file; nothing (and the reason in `error`) when it is not three boards of 21 shapes of
// seven lattice poses.
std::optional<Content> ParseContent(const std::string& json, std::string* error = nullptr);

// A convex polygon moved inward by `by` on every edge (lattice units in, lattice units out).
Polygon Shrunk(const LatticePolygon& poly, float by);

// The border band of a silhouette: every quarter-cell outside it in the cells around its own
// cells, a whole cell as one square, lattice units.
std::vector<Polygon> BorderBand(const QuarterSet& silhouette);

// The lattice offset that centres a shape in the silhouettes' box (9 x 9 units).
constexpr int kBoxUnits = 9;
std::pair<int, int> CentringShift(const Layout& layout);

// Where piece i waits in the tray when a shape starts (its pivot in the board's lattice, not
// turned), and the trigger inset of every piece (lattice units).
Pose TrayPose(int piece);
constexpr float kTriggerInset = 0.08f;

// Does the piece look the same (up to a move) in both poses?
bool SameLook(int piece, const Pose& a, const Pose& b);
// The tutorial's hints for a shape whose pieces 0 to 3 start in place: the movable piece that
// must be turned to fit (the parallelogram first), the box around its slot and the box around
// its tray place, each one step wider.
TutorialHints MakeTutorialHints(const Layout& layout);

}  // namespace kq::tangram
