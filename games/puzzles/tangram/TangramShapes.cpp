/*
 * Generates the puzzle shapes and writes them out as JSON. A pose becomes a polygon, then a set of
 * quarter-cells, and the later tests work on such sets: overlap is a shared element, connection
 * and holes are flood fills over edge neighbours. GenerateBoards grows random layouts piece by
 * piece, drops those with holes or a known silhouette, sorts the rest by outline length and deals
 * them to the boards. WriteShapes takes that result as it stands, so turning and shifting the
 * layouts has to be finished before it runs.
 */
#include "games/puzzles/tangram/TangramShapes.h"

#include "games/puzzles/tangram/TangramContent.h"

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <sstream>

namespace kq::tangram {

// Turn first, then mirror, then move; the order matters, because the parallelogram's corner (3, 1)
// at 90 with flip goes to (-1, 3) and then (1, 3), while mirroring first would give (-1, -3). A
// flip also reverses the winding of the result, so callers must not rely on its direction.
std::vector<std::pair<int, int>> PlacedPolygon(int piece, const Pose& pose) {
    std::vector<std::pair<int, int>> out;
    for (auto [x, y] : Pieces()[std::size_t(piece)].poly) {
        // The double modulo brings negative turns into 0 to 3, so -90 becomes three quarter turns.
        // The pair holds copies of the old values, so x is not overwritten before it is used.
        for (int r = ((pose.rot / 90) % 4 + 4) % 4; r > 0; --r) std::tie(x, y) = std::pair{-y, x};
        if (pose.flip) x = -x;
        out.emplace_back(pose.x + x, pose.y + y);
    }
    return out;
}

namespace {
// Is (px, py) inside the polygon? Both scaled by 6, the point never on an edge.
bool Inside(const std::vector<std::pair<int, int>>& poly, int px, int py) {
    // Even-odd rule: each edge crossed to the right of the point toggles the answer, so either
    // winding works.
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const int xi = poly[i].first * 6, yi = poly[i].second * 6;
        const int xj = poly[j].first * 6, yj = poly[j].second * 6;
        // Centroid heights are never multiples of 6, so no vertex lies level with the point, and a
        // horizontal edge fails this test. That leaves yj - yi nonzero below.
        if ((yi > py) != (yj > py)) {
            // x of the edge at py compared with px, without division.
            const long long lhs = (long long)(px - xi) * (yj - yi);
            const long long rhs = (long long)(xj - xi) * (py - yi);
            // Multiplying by a negative yj - yi turns the inequality round, hence the two cases.
            if ((yj > yi) ? lhs < rhs : lhs > rhs) in = !in;
        }
    }
    return in;
}
// Centroid of a quarter, scaled by 6.
std::pair<int, int> Centroid(const Quarter& c) {
    // The factor 6 makes the thirds whole: the bottom quarter (0, 0), (6, 0), (3, 3) has its
    // centroid at (3, 1).
    static const int dx[4] = {3, 5, 3, 1}, dy[4] = {1, 3, 5, 3};
    return {6 * c.x + dx[c.q], 6 * c.y + dy[c.q]};
}
// The quarters sharing an edge with c.
std::array<Quarter, 3> Neighbours(const Quarter& c) {
    static const int ox[4] = {0, 1, 0, -1}, oy[4] = {-1, 0, 1, 0};
    return {Quarter{c.x, c.y, (c.q + 1) % 4}, Quarter{c.x, c.y, (c.q + 3) % 4},
            Quarter{c.x + ox[c.q], c.y + oy[c.q], (c.q + 2) % 4}};
}
}  // namespace

// Testing one point per quarter is enough because the pieces' edges follow cell edges and
// diagonals at multiples of 90 degrees, so a quarter is wholly inside or wholly outside.
QuarterSet Cover(int piece, const Pose& pose) {
    const auto poly = PlacedPolygon(piece, pose);
    int x0 = poly[0].first, x1 = x0, y0 = poly[0].second, y1 = y0;
    for (auto [x, y] : poly)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    QuarterSet cover;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            for (int q = 0; q < 4; ++q) {
                const Quarter c{x, y, q};
                const auto [px, py] = Centroid(c);
                if (Inside(poly, px, py)) cover.insert(c);
            }
    return cover;
}

QuarterSet Silhouette(const Layout& layout) {
    QuarterSet all;
    for (int i = 0; i < kPieces; ++i) {
        const QuarterSet c = Cover(i, layout[std::size_t(i)]);
        all.insert(c.begin(), c.end());
    }
    return all;
}

std::string CheckLayout(const Layout& layout) {
    QuarterSet all;
    std::size_t total = 0;
    for (int i = 0; i < kPieces; ++i) {
        const QuarterSet c = Cover(i, layout[std::size_t(i)]);
        // A quarter has area 1/4, so a piece needs four per unit of area, twice TwiceArea: L1 has
        // 2 * 8 = 16. The unplaced polygon is used, as a flip would make the area negative.
        if (int(c.size()) != 2 * TwiceArea(Pieces()[std::size_t(i)].poly))
            return std::string("piece ") + Pieces()[std::size_t(i)].name + " is not on the lattice";
        total += c.size();
        all.insert(c.begin(), c.end());
    }
    // A set stores a shared quarter once, so any overlap makes the union smaller than the sum.
    if (all.size() != total) return "pieces overlap";
    // Connected by edges.
    QuarterSet seen = {*all.begin()};
    std::queue<Quarter> open;
    open.push(*all.begin());
    while (!open.empty()) {
        // Pieces that meet at a corner alone are not neighbours here and count as unconnected.
        for (const Quarter& n : Neighbours(open.front()))
            if (all.count(n) && seen.insert(n).second) open.push(n);
        open.pop();
    }
    if (seen.size() != all.size()) return "pieces not connected";
    // No hole: the empty quarters of the box around it all reach the border.
    int x0 = all.begin()->x, x1 = x0, y0 = all.begin()->y, y1 = y0;
    for (const Quarter& c : all)
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y),
        y1 = std::max(y1, c.y);
    // One extra cell on every side gives an empty ring around the shape, so the fill has a free
    // starting quarter and can reach every side.
    --x0, --y0, ++x1, ++y1;
    QuarterSet outside = {{x0, y0, 0}};
    open.push({x0, y0, 0});
    while (!open.empty()) {
        for (const Quarter& n : Neighbours(open.front()))
            if (n.x >= x0 && n.x <= x1 && n.y >= y0 && n.y <= y1 && !all.count(n) &&
                outside.insert(n).second)
                open.push(n);
        open.pop();
    }
    const std::size_t box = std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1) * 4;
    // Quarters closed in by the shape are in neither set, so the sum falls short of the box. An
    // empty space joined to the outside by just a corner is a hole too.
    if (outside.size() + all.size() != box) return "the shape has a hole";
    return {};
}

// Gives equal results for silhouettes that differ by a move, turn or mirror, so they can be
// compared as set keys. The silhouette must not be empty, since v[0] is read.
std::vector<Quarter> Canonical(const QuarterSet& silhouette) {
    std::vector<Quarter> best;
    for (int flip = 0; flip < 2; ++flip)
        for (int rot = 0; rot < 4; ++rot) {
            std::vector<Quarter> v;
            for (Quarter c : silhouette) {
                // Turn the cell's centre (x + .5, y + .5) doubled: (2x + 1, 2y + 1).
                int cx = 2 * c.x + 1, cy = 2 * c.y + 1, q = c.q;
                // Quarters are numbered counter-clockwise, so a quarter turn adds one to q; the
                // mirror below swaps right and left and keeps bottom and top.
                for (int r = 0; r < rot; ++r)
                    std::tie(cx, cy) = std::pair{-cy, cx}, q = (q + 1) % 4;
                if (flip) cx = -cx, q = (q == 1 ? 3 : q == 3 ? 1 : q);
                v.push_back({(cx - 1) / 2, (cy - 1) / 2, q});  // cx, cy stay odd: exact
            }
            int mx = v[0].x, my = v[0].y;
            for (const Quarter& c : v) mx = std::min(mx, c.x), my = std::min(my, c.y);
            for (Quarter& c : v) c.x -= mx, c.y -= my;
            // Turning disturbs the set's order, and two lists of the same quarters compare equal
            // only once sorted.
            std::sort(v.begin(), v.end());
            if (best.empty() || v < best) best = v;
        }
    return best;
}

int OutlineLength(const QuarterSet& s) {
    int length = 0;
    for (const Quarter& c : s) {
        const auto n = Neighbours(c);
        // An edge counts when the quarter across it is missing. S1 has two cell edges and four
        // half diagonals outside: 2000 + 2828 = 4828.
        length += !s.count(n[0]) * 707 + !s.count(n[1]) * 707 + !s.count(n[2]) * 1000;
    }
    return length;
}

// Draws come straight from the engine in a fixed order, so a seed gives the same boards again.
// Adding, removing or reordering a draw changes the shapes that follow.
std::array<std::vector<Layout>, kBoards> GenerateBoards(unsigned seed) {
    std::mt19937 random(seed);
    struct Found {
        Layout layout;
        int outline;
    };
    std::vector<Found> found;
    std::set<std::vector<Quarter>> known;
    constexpr int kWanted = 200, kSpan = 9;  // candidates kept; the silhouette fits 9 x 9 units
    for (int attempt = 0; attempt < 200000 && int(found.size()) < kWanted; ++attempt) {
        Layout layout;
        QuarterSet all;
        bool ok = true;
        for (int i = 0; i < kPieces && ok; ++i) {
            ok = false;
            for (int tries = 0; tries < 60 && !ok; ++tries) {
                Pose p{int(random() % kSpan), int(random() % kSpan), int(random() % 4) * 90,
                       random() % 2 == 1};
                // The four draws are used up even for the first piece. Its fixed pivot can still
                // fail: turned by 180 without a flip, L1 reaches x = -1 and is tried again.
                if (i == 0) p = {3, 3, p.rot, p.flip};
                const QuarterSet c = Cover(i, p);
                bool touches = i == 0, clash = false;
                for (const Quarter& q : c) {
                    if (all.count(q) || q.x < 0 || q.y < 0 || q.x >= kSpan || q.y >= kSpan)
                        clash = true;
                    for (const Quarter& n : Neighbours(q)) touches = touches || all.count(n);
                }
                // A piece must share an edge with those already placed, which keeps the shape
                // connected as it grows.
                if (clash || !touches) continue;
                layout[std::size_t(i)] = p;
                all.insert(c.begin(), c.end());
                ok = true;
            }
        }
        // Growth already rules out overlap and loose pieces, so what CheckLayout can still reject
        // here is a hole.
        if (!ok || !CheckLayout(layout).empty()) continue;
        if (!known.insert(Canonical(all)).second) continue;
        found.push_back({layout, OutlineLength(all)});
    }
    // Stable, so layouts of equal outline stay in the order they were found and the result is
    // repeatable.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.outline < b.outline; });
    // Board 0 the 21 easiest, board 2 the 21 hardest, board 1 from the middle.
    std::array<std::vector<Layout>, kBoards> boards;
    // With fewer than 63 layouts the loop does not run, mid goes unused and all boards stay empty.
    // At 63 the ranges just meet: 0 to 20, 21 to 41, 42 to 62; at 200 the middle is 90 to 110.
    const std::size_t n = found.size(), mid = n / 2 - kShapesPerBoard / 2;
    for (int s = 0; s < kShapesPerBoard && n >= std::size_t(kLevels); ++s) {
        boards[0].push_back(found[std::size_t(s)].layout);
        boards[1].push_back(found[mid + std::size_t(s)].layout);
        boards[2].push_back(found[n - kShapesPerBoard + std::size_t(s)].layout);
    }
    // The tutorial shape turned a quarter when its parallelogram would fit without a turn, so
    // that the tutorial can show the turn buttons at work (the outline stays the shortest).
    if (!boards[0].empty() && SameLook(6, boards[0][0][6], TrayPose(6)))
        for (Pose& p : boards[0][0]) {
            // The whole layout turns about the origin. A flip is applied after the turn, so a
            // flipped piece must turn backwards to follow: rot 0 becomes 270. Pivots may go
            // negative here, which the shift below allows for.
            p = {-p.y, p.x, p.flip ? (p.rot + 270) % 360 : (p.rot + 90) % 360, p.flip};
        }
    // Each moved so its lowest left quarter sits at the lattice origin.
    for (auto& board : boards)
        for (Layout& layout : board) {
            const QuarterSet all = Silhouette(layout);
            int mx = all.begin()->x, my = all.begin()->y;
            // The minima come from covered cells, not pivots, and are taken separately, so cell
            // (0, 0) itself may be empty.
            for (const Quarter& c : all) mx = std::min(mx, c.x), my = std::min(my, c.y);
            for (Pose& p : layout) p.x -= mx, p.y -= my;
        }
    return boards;
}

// Separators go before each element but the first, so no list ends in a comma. Names are written
// unescaped and must not contain quotes or backslashes.
std::string WriteShapes(const std::array<std::vector<Layout>, kBoards>& boards) {
    std::ostringstream out;
    out << "{\"unit\": 0.5, \"origin\": [-2.0, -2.0], \"turnAngle\": 90,\n \"pieces\": [";
    for (int i = 0; i < kPieces; ++i) {
        out << (i ? ",\n            " : "") << "{\"name\": \"" << Pieces()[std::size_t(i)].name
            << "\", \"poly\": [";
        const auto& poly = Pieces()[std::size_t(i)].poly;
        for (std::size_t v = 0; v < poly.size(); ++v)
            out << (v ? ", " : "") << "[" << poly[v].first << ", " << poly[v].second << "]";
        out << "]}";
    }
    out << "],\n \"boards\": [";
    for (int b = 0; b < kBoards; ++b) {
        out << (b ? ",\n  " : "\n  ") << "[";
        for (std::size_t s = 0; s < boards[std::size_t(b)].size(); ++s) {
            out << (s ? ",\n   " : "") << "{\"slots\": [";
            const Layout& layout = boards[std::size_t(b)][s];
            for (int i = 0; i < kPieces; ++i) {
                const Pose& p = layout[std::size_t(i)];
                out << (i ? ", " : "") << "{\"x\": " << p.x << ", \"y\": " << p.y
                    << ", \"rot\": " << p.rot << ", \"flip\": " << (p.flip ? "true" : "false")
                    << "}";
            }
            out << "]";
            // The tutorial is the first beginner shape.
            if (b == 0 && s == 0) {
                const TutorialHints h = MakeTutorialHints(layout);
                auto poly = [&out](const std::vector<std::pair<int, int>>& p) {
                    out << "[";
                    for (std::size_t v = 0; v < p.size(); ++v)
                        out << (v ? ", " : "") << "[" << p[v].first << ", " << p[v].second << "]";
                    out << "]";
                };
                out << ",\n    \"tutorial\": {\"guided\": " << h.guided << ", \"area1\": ";
                poly(h.area1);
                out << ", \"area2\": ";
                poly(h.area2);
                out << "}";
            }
            out << "}";
        }
        out << "]";
    }
    out << "]}\n";
    return out.str();
}

}  // namespace kq::tangram
