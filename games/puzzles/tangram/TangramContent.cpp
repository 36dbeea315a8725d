/*
 * Turns the puzzle's JSON into checked content and supplies the lattice geometry for outlines,
 * placement and tutorial hints. ParseContent works from the outside in: file-wide values, then
 * boards, then each shape through ReadShape and CheckLayout, and it gives up at the first error
 * with no partial result. The geometry functions keep no state and depend only on their arguments.
 * Those that compare or surround shapes work on quarters, the four triangles of a unit cell, so
 * diagonal edges are handled exactly in whole numbers. MakeTutorialHints combines the tray poses,
 * SameLook and GrownBox to derive hints from a layout.
 */
#include "games/puzzles/tangram/TangramContent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kq::tangram {

namespace {

// Returns false so that a reader can report and leave in one statement. The error pointer may be
// null when the caller wants no text.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Points are appended, so the caller passes an empty list; after a false return it may hold the
// points read before the bad one.
bool ReadPolygon(const nlohmann::json& j, LatticePolygon& out) {
    if (!j.is_array() || j.size() < 3) return false;
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() ||
            !p[1].is_number_integer())
            return false;
        out.emplace_back(p[0].get<int>(), p[1].get<int>());
    }
    return true;
}

bool ReadShape(const nlohmann::json& j, ShapeEntry& shape, std::string* error) {
    if (!j.is_object() || !j.contains("slots") || !j["slots"].is_array() ||
        j["slots"].size() != std::size_t(kPieces))
        return Fail(error, "a shape without its seven slots");
    for (int i = 0; i < kPieces; ++i) {
        // A missing key yields a JSON null, which fails the type test, so absent and wrongly typed
        // values are refused alike before get is called.
        const auto& s = j["slots"][std::size_t(i)];
        if (!s.is_object() || !s.value("x", nlohmann::json()).is_number_integer() ||
            !s.value("y", nlohmann::json()).is_number_integer() ||
            !s.value("rot", nlohmann::json()).is_number_integer() ||
            !s.value("flip", nlohmann::json()).is_boolean())
            return Fail(error, "a slot is not a lattice pose");
        Pose& p = shape.slots[std::size_t(i)];
        p = {s["x"].get<int>(), s["y"].get<int>(), s["rot"].get<int>(), s["flip"].get<bool>()};
        // The remainder test alone would let -90 and 360 through, so the range is tested too; 45
        // fails on the remainder.
        if (p.rot % 90 != 0 || p.rot < 0 || p.rot >= 360)
            return Fail(error, "a slot's turn is not 0, 90, 180 or 270");
        if (std::abs(p.x) > 100 || std::abs(p.y) > 100) return Fail(error, "a slot off the board");
    }
    // The tutorial block is optional, but once present it must be complete: a bad hint rejects the
    // shape, and with it the whole content.
    if (j.contains("tutorial")) {
        const auto& t = j["tutorial"];
        TutorialHints hints;
        if (!t.is_object() || !t.value("guided", nlohmann::json()).is_number_integer() ||
            !ReadPolygon(t.value("area1", nlohmann::json()), hints.area1) ||
            !ReadPolygon(t.value("area2", nlohmann::json()), hints.area2))
            return Fail(error, "the tutorial's hints are not a piece and two areas");
        hints.guided = t["guided"].get<int>();
        if (hints.guided < 0 || hints.guided >= kPieces)
            return Fail(error, "the tutorial guides no piece");
        shape.tutorial = hints;
    }
    return true;
}

}  // namespace

std::optional<Content> ParseContent(const std::string& json, std::string* error) {
    // Exceptions are turned off for the parse, so malformed text comes back as a discarded value
    // and is reported like other errors.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(error, "not JSON");
        return std::nullopt;
    }
    Content c;
    const float unit = root.value("unit", 0.5f);
    // The exact comparison works because 0.5 has an exact binary form. The key may be left out,
    // but another value is refused.
    if (unit != 0.5f) {
        Fail(error, "the unit is not 0.5");
        return std::nullopt;
    }
    const auto origin = root.value("origin", nlohmann::json::array({-2.0, -2.0}));
    if (!origin.is_array() || origin.size() != 2 || !origin[0].is_number() ||
        !origin[1].is_number()) {
        Fail(error, "the origin is not a point");
        return std::nullopt;
    }
    c.originX = origin[0].get<float>();
    c.originY = origin[1].get<float>();
    // The snap floors world positions to the lattice: the origin must lie on it.
    if (std::fmod(c.originX, unit) != 0.0f || std::fmod(c.originY, unit) != 0.0f) {
        Fail(error, "the origin is not on the lattice");
        return std::nullopt;
    }
    c.turnAngle = root.value("turnAngle", 90);
    const auto boards = root.value("boards", nlohmann::json());
    if (!boards.is_array() || boards.size() != std::size_t(kBoards)) {
        Fail(error, "not three boards");
        return std::nullopt;
    }
    for (int b = 0; b < kBoards; ++b) {
        const auto& board = boards[std::size_t(b)];
        if (!board.is_array() || board.size() != std::size_t(kShapesPerBoard)) {
            Fail(error, "board " + std::to_string(b) + " has not 21 shapes");
            return std::nullopt;
        }
        for (const auto& s : board) {
            ShapeEntry shape;
            if (!ReadShape(s, shape, error)) return std::nullopt;
            // An empty string means the layout passed; other text is the reason, reported with the
            // board's number, counted from 0.
            const std::string wrong = CheckLayout(shape.slots);
            if (!wrong.empty()) {
                Fail(error, "board " + std::to_string(b) + ": " + wrong);
                return std::nullopt;
            }
            c.boards[std::size_t(b)].push_back(shape);
        }
    }
    return c;
}

// Moves each edge inward by the given distance and rebuilds the corners where neighbouring edges
// meet. Neighbouring points must differ and neighbouring edges must not be parallel, since the
// edge length and the determinant are divisors. The square (0,0) to (2,2) shrunk by 0.25 becomes
// (0.25,0.25) to (1.75,1.75).
Polygon Shrunk(const LatticePolygon& poly, float by) {
    const std::size_t n = poly.size();
    // Counter-clockwise: the inside lies left of every edge.
    const float sign = TwiceArea(poly) >= 0 ? 1.0f : -1.0f;
    struct Line {
        double px, py, dx, dy;
    };
    std::vector<Line> lines;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [x0, y0] = poly[i];
        const auto [x1, y1] = poly[(i + 1) % n];
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        // Turning the edge a quarter to the left points inward for counter-clockwise outlines; the
        // sign reverses it for clockwise ones.
        const double nx = -dy / len * sign, ny = dx / len * sign;  // inward normal
        lines.push_back({x0 + nx * by, y0 + ny * by, dx, dy});
    }
    Polygon out;
    for (std::size_t i = 0; i < n; ++i) {
        // Corner i lies between edge i - 1 and edge i. Adding n before the remainder lets corner 0
        // use the last edge without a negative index.
        const Line& a = lines[(i + n - 1) % n];
        const Line& b = lines[i];
        // a.p + t a.d = b.p + u b.d
        const double det = a.dx * (-b.dy) - a.dy * (-b.dx);
        const double t = ((b.px - a.px) * (-b.dy) - (b.py - a.py) * (-b.dx)) / det;
        out.emplace_back(float(a.px + t * a.dx), float(a.py + t * a.dy));
    }
    return out;
}

// Covers the empty space in and directly around the silhouette. One fully covered cell gives eight
// squares, one for each neighbour, and nothing for itself.
std::vector<Polygon> BorderBand(const QuarterSet& silhouette) {
    std::set<std::pair<int, int>> cells, around;
    for (const Quarter& q : silhouette) cells.insert({q.x, q.y});
    // Diagonal neighbours are included so that the band has no gaps at the corners.
    for (auto [x, y] : cells)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) around.insert({x + dx, y + dy});
    std::vector<Polygon> band;
    for (auto [x, y] : around) {
        bool outside[4];
        int count = 0;
        // The assignment inside the sum records each quarter's flag and counts it in the same
        // step.
        for (int q = 0; q < 4; ++q) count += outside[q] = !silhouette.count({x, y, q});
        const float fx = float(x), fy = float(y);
        // A wholly empty cell becomes one square instead of four triangles; a partly covered cell
        // gives one triangle per empty quarter.
        if (count == 4) {
            band.push_back({{fx, fy}, {fx + 1, fy}, {fx + 1, fy + 1}, {fx, fy + 1}});
            continue;
        }
        // Quarter q: the cell's centre and its side q (bottom, right, top, left).
        static const float sx[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        static const float sy[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int q = 0; q < 4; ++q)
            if (outside[q])
                band.push_back({{fx + sx[q][0], fy + sy[q][0]},
                                {fx + sx[q][1], fy + sy[q][1]},
                                {fx + 0.5f, fy + 0.5f}});
    }
    return band;
}

// Returns the shift that centres the layout's bounding box in the square box. The silhouette must
// not be empty, because its first quarter seeds the limits.
std::pair<int, int> CentringShift(const Layout& layout) {
    const QuarterSet all = Silhouette(layout);
    int x0 = all.begin()->x, x1 = x0, y0 = all.begin()->y, y1 = y0;
    for (const Quarter& q : all)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y),
        y1 = std::max(y1, q.y);
    // Cell indexes are inclusive, hence the 1: cells 3 to 8 are 6 wide.
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Halves round down, so 5 spare units leave 2 on the low side and 3 on the high side. A shape
    // larger than the box starts at 0 instead of a negative position.
    return {std::max(0, (kBoxUnits - w) / 2) - x0, std::max(0, (kBoxUnits - h) / 2) - y0};
}

Pose TrayPose(int piece) {
    static const Pose tray[kPieces] = {{-6, -7, 0, false},  {-1, -7, 0, false},  {4, -7, 0, false},
                                       {-6, -10, 0, false}, {-3, -10, 0, false}, {0, -11, 0, false},
                                       {3, -10, 0, false}};
    // Out-of-range numbers take the nearest end: -1 gives the pose of piece 0, and 9 that of piece
    // 6.
    return tray[std::clamp(piece, 0, kPieces - 1)];
}

namespace {
// Bounding box widened on all four sides, counter-clockwise. The triangle (0,0), (2,0), (0,2)
// grown by 1 gives (-1,-1) to (3,3). The outline needs at least one point.
LatticePolygon GrownBox(const LatticePolygon& poly, int by) {
    int x0 = poly[0].first, x1 = x0, y0 = poly[0].second, y1 = y0;
    for (auto [x, y] : poly)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return {{x0 - by, y0 - by}, {x1 + by, y0 - by}, {x1 + by, y1 + by}, {x0 - by, y1 + by}};
}
}  // namespace

// Compares what the poses cover, not their numbers, so a square turned by 90 degrees counts as
// unchanged. Position is ignored.
bool SameLook(int piece, const Pose& a, const Pose& b) {
    auto look = [piece](const Pose& p) {
        QuarterSet c = Cover(piece, {0, 0, p.rot, p.flip});
        // A turn or flip can move the cover away from the origin, so it is shifted to start at 0
        // on both axes before comparing.
        int mx = c.begin()->x, my = c.begin()->y;
        for (const Quarter& q : c) mx = std::min(mx, q.x), my = std::min(my, q.y);
        std::vector<Quarter> v;
        for (Quarter q : c) v.push_back({q.x - mx, q.y - my, q.q});
        return v;
    };
    return look(a) == look(b);
}

TutorialHints MakeTutorialHints(const Layout& layout) {
    TutorialHints h;
    // The parallelogram unless another movable piece needs a turn and it does not.
    h.guided = 6;
    // Searches from piece 6 down to 4 and stops at the first whose slot looks different from its
    // tray pose. If 6 matches and 5 differs, 5 is guided and 4 is not examined; if all match, 6
    // stays.
    for (int i = kPieces - 1; i >= 4; --i)
        if (!SameLook(i, layout[std::size_t(i)], TrayPose(i))) {
            h.guided = i;
            break;
        }
    // The first area surrounds the piece's slot and the second its place in the tray, each with a
    // margin of one unit.
    h.area1 = GrownBox(PlacedPolygon(h.guided, layout[std::size_t(h.guided)]), 1);
    h.area2 = GrownBox(PlacedPolygon(h.guided, TrayPose(h.guided)), 1);
    return h;
}

}  // namespace kq::tangram
