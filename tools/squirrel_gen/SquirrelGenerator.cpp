// The squirrel puzzle generator.
#include "tools/squirrel_gen/SquirrelGenerator.h"

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

namespace kq::squirrel {
namespace {

using Cell = std::pair<int, int>;
// Makes puzzles by trial: Walk draws a random path, GeneratePuzzle adds decoys and prints, and
// SimulateFlight replays the result, which is kept only if it matches the path. One engine per
// puzzle supplies every draw, so adding or reordering a draw changes what follows it. The work is
// done in whole cells around (0, 0), with At and Cells converting to and from reference units.
// GenerateContent combines generated bands with two hand-placed tutorial puzzles.
const Cell kDirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // 0, 90, 180, 270 degrees

// The grid is 11 x 13 cells around the centre; the marker ring lies one cell outside it.
bool Inside(Cell c) {
    return std::abs(c.first) <= kHalfWidth && std::abs(c.second) <= kHalfHeight;
}

Cell Step(Cell c, int dir, int n = 1) {
    return {c.first + kDirs[dir].first * n, c.second + kDirs[dir].second * n};
}

Point At(Cell c, float cell) {
    return {float(c.first) * cell, float(c.second) * cell};
}

// Markers as cells on the ring.
std::vector<Cell> Cells(const std::vector<Point>& markers, float cell) {
    // Order is kept, so an index here is also the marker's index. Rounding to the nearest cell
    // absorbs float error.
    std::vector<Cell> out;
    for (Point m : markers)
        out.push_back({int(std::lround(m.x / cell)), int(std::lround(m.y / cell))});
    return out;
}

// A path in whole cells, before conversion; exit is the ring cell where it leaves.
struct Draft {
    Cell squirrel;
    int dir = 0;
    std::vector<std::pair<Cell, int>> branches;  // the path's turns, in order
    std::vector<Cell> path;                      // every cell the peanut crosses, start included
    Cell exit;
};

// A walk of `turns` turns that leaves the grid at one of `exits`, or nothing.
std::optional<Draft> Walk(int turns, const std::vector<Cell>& exits, std::optional<int> exitIndex,
                          std::mt19937& rng) {
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Draft d;
    // The start keeps one cell from the edge: x in -4..4, y in -5..5.
    d.squirrel = {draw(-kHalfWidth + 1, kHalfWidth - 1), draw(-kHalfHeight + 1, kHalfHeight - 1)};
    d.dir = draw(0, 3);
    d.path.push_back(d.squirrel);
    // The path may cross itself on plain cells but not on a branch, so branches are tracked apart
    // from it.
    std::set<Cell> branchCells;
    Cell pos = d.squirrel;
    int dir = d.dir;
    for (int t = 0; t < turns; ++t) {
        // The lengths that stay inside and cross no branch; the new branch on no crossed cell.
        std::vector<int> lengths;
        // Legs are at least 2 cells long. Looking at cell n - 1 each time covers all cells before
        // the end, and an end on an earlier branch is refused as already crossed. From x = 1
        // heading right, lengths 2, 3 and 4 fit and 5 leaves the grid.
        for (int n = 2;; ++n) {
            const Cell c = Step(pos, dir, n);
            if (!Inside(c) || branchCells.count(Step(pos, dir, n - 1))) break;
            if (std::find(d.path.begin(), d.path.end(), c) == d.path.end()) lengths.push_back(n);
        }
        // A dead end drops the whole walk; the caller draws a new one.
        if (lengths.empty()) return std::nullopt;
        const int n = lengths[std::size_t(draw(0, int(lengths.size()) - 1))];
        for (int k = 1; k <= n; ++k) d.path.push_back(Step(pos, dir, k));
        pos = Step(pos, dir, n);
        // Adding 1 or 3 modulo 4 is a quarter turn either way, never straight on or back:
        // direction 0 becomes 1 or 3.
        const int turn = (dir + (draw(0, 1) ? 1 : 3)) % 4;
        d.branches.push_back({pos, turn});
        branchCells.insert(pos);
        dir = turn;
    }
    // The last leg: out of the grid over no branch, onto a marker.
    Cell c = pos;
    while (true) {
        c = Step(c, dir);
        if (!Inside(c)) break;
        if (branchCells.count(c)) return std::nullopt;
        d.path.push_back(c);
    }
    // c is now the first cell outside the grid, so it must be a marker's cell.
    const auto hit = std::find(exits.begin(), exits.end(), c);
    if (hit == exits.end()) return std::nullopt;
    if (exitIndex && int(hit - exits.begin()) != *exitIndex) return std::nullopt;
    d.exit = c;
    return d;
}

}  // namespace

Puzzle GeneratePuzzle(const PuzzleSpec& spec, const std::vector<Point>& markers, float cell,
                      std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<Cell> exits = Cells(markers, cell);
    // The limit turns a spec that cannot be met into an exception instead of an endless loop.
    for (int attempt = 0; attempt < 200000; ++attempt) {
        const int turns = draw(spec.minTurns, spec.maxTurns);
        auto walk = Walk(turns, exits, spec.exit, rng);
        if (!walk) continue;
        Puzzle p;
        p.squirrel = At(walk->squirrel, cell);
        const Cell dir = kDirs[walk->dir];
        p.dir = {float(dir.first), float(dir.second)};
        p.peanut = {p.squirrel.x + p.dir.x * 60, p.squirrel.y + p.dir.y * 60};
        for (auto [at, turn] : walk->branches)
            p.branches.push_back({At(at, cell), 90.0f * float(turn), draw(1, 2)});
        // Decoys off the path, on cells of their own.
        const std::set<Cell> used(walk->path.begin(), walk->path.end());
        // Starts with the whole path, so no decoy can deflect the peanut, and grows so that no two
        // decoys share a cell.
        std::set<Cell> taken = used;
        const int decoys = draw(spec.minDecoys, spec.maxDecoys);
        // Only a placed decoy advances k. The cap on tries ends the loop on a crowded grid,
        // possibly with fewer decoys.
        for (int k = 0, tries = 0; k < decoys && tries < 1000; ++tries) {
            const Cell c{draw(-kHalfWidth, kHalfWidth), draw(-kHalfHeight, kHalfHeight)};
            if (taken.count(c)) continue;
            taken.insert(c);
            // Braces evaluate left to right, which fixes the order of the two draws.
            p.branches.push_back({At(c, cell), 90.0f * float(draw(0, 3)), draw(1, 2)});
            ++k;
        }
        // Prints on every other crossed cell after the start, turns left out.
        std::set<Cell> printed;
        std::set<Cell> turnCells;
        for (auto& b : walk->branches) turnCells.insert(b.first);
        // Index 0 is the start, so this visits cells 2, 4, 6 and so on; a cell crossed twice gets
        // one print.
        for (std::size_t i = 2; i < walk->path.size(); i += 2) {
            const Cell c = walk->path[i];
            if (turnCells.count(c) || printed.count(c)) continue;
            printed.insert(c);
            // Alternates by prints placed, not by path index, so skipped cells do not break the
            // pattern.
            p.prints.push_back({At(c, cell), p.prints.size() % 2 ? "be" : "basket"});
        }
        const Flight f = SimulateFlight(p, markers, cell);
        const auto want = std::find(exits.begin(), exits.end(), walk->exit) - exits.begin();
        // The flight must leave by the walk's marker and touch as many branches as the walk has
        // turns.
        if (f.exit != int(want) || int(f.touched.size()) != turns) continue;
        p.answer = f.exit;
        return p;
    }
    throw std::runtime_error("squirrel_gen: no puzzle for the spec");
}

namespace {

// Markers are numbered top, right, bottom, left, with y upwards. The lists passed here run
// clockwise, so the index does too.
std::vector<Point> Ring(const std::vector<int>& top, const std::vector<int>& right,
                        const std::vector<int>& bottom, const std::vector<int>& left, float cell) {
    std::vector<Point> m;
    for (int x : top) m.push_back({float(x) * cell, float(kHalfHeight + 1) * cell});
    for (int y : right) m.push_back({float(kHalfWidth + 1) * cell, float(y) * cell});
    for (int x : bottom) m.push_back({float(x) * cell, -float(kHalfHeight + 1) * cell});
    for (int y : left) m.push_back({-float(kHalfWidth + 1) * cell, float(y) * cell});
    return m;
}

Band MakeBand(std::vector<Point> markers, const PuzzleSpec& spec, int count, float cell,
              std::uint32_t seed) {
    Band b;
    b.markers = std::move(markers);
    // Each puzzle has its own seed, so a larger count leaves the earlier ones unchanged: from
    // 1401, puzzle 2 uses 1401 + 2 * 7919 = 17239.
    for (int i = 0; i < count; ++i)
        b.puzzles.push_back(GeneratePuzzle(spec, b.markers, cell, seed + std::uint32_t(i) * 7919u));
    return b;
}

// A tutorial puzzle along the hand's way: down the column x = 2 to the branch at (2, -2), then
// left out at the marker (-6, -2).
Puzzle TutorialPuzzle(bool fromTheLeft, float cell, const std::vector<Point>& markers) {
    Puzzle p;
    // From (-3, 2) it flies right to (2, 2), where 270 sends it down to join the other puzzle's
    // way at (2, -2). The last branch is off the path.
    if (fromTheLeft) {
        p.squirrel = {-3 * cell, 2 * cell};
        p.dir = {1, 0};
        p.branches = {{{2 * cell, 2 * cell}, 270, 1},
                      {{2 * cell, -2 * cell}, 180, 2},
                      {{-2 * cell, 4 * cell}, 0, 1}};
    } else {
        p.squirrel = {2 * cell, 5 * cell};
        p.dir = {0, -1};
        p.branches = {{{2 * cell, -2 * cell}, 180, 2}, {{-2 * cell, 1 * cell}, 90, 1}};
    }
    p.peanut = {p.squirrel.x + p.dir.x * 60, p.squirrel.y + p.dir.y * 60};
    // These cells lie on the stretch both variants share, so one trail serves both.
    const std::vector<Point> trail = {{2 * cell, 0}, {0, -2 * cell}, {-4 * cell, -2 * cell}};
    for (std::size_t i = 0; i < trail.size(); ++i)
        p.prints.push_back({trail[i], i % 2 ? "be" : "basket"});
    // Taken from the simulator, so it follows the branches if they are moved.
    p.answer = SimulateFlight(p, markers, cell).exit;
    return p;
}

}  // namespace

Content GenerateContent() {
    Content c;
    c.cell = 72;
    const float cell = c.cell;
    const auto easyMarkers = Ring({-4, 0, 4}, {4, 0, -4}, {4, 0, -4}, {-4, 0, 4}, cell);
    // The spec's values go by position: turns from and to, decoys from and to, then the exit,
    // where {} accepts any marker.
    c.easy = MakeBand(easyMarkers, {1, 2, 1, 1, {}}, kBandSize, cell, 1401);
    c.inter = MakeBand(Ring({-5, -2, 2, 5}, {5, 2, -2, -5}, {5, 2, -2, -5}, {-5, -2, 2, 5}, cell),
                       {2, 3, 2, 3, {}}, kBandSize, cell, 1402);
    c.master = MakeBand(
        Ring({-4, -2, 0, 2, 4}, {6, 3, 0, -3, -6}, {4, 2, 0, -2, -4}, {-6, -3, 0, 3, 6}, cell),
        {3, 5, 3, 4, {}}, kBandSize, cell, 1403);

    // The left side needs -2, since both hand-placed puzzles leave there; it is marker 6, after
    // two on each other side.
    c.tutorial.markers = Ring({-3, 3}, {3, -3}, {3, -3}, {-2, 3}, cell);
    c.tutorial.puzzles = {TutorialPuzzle(false, cell, c.tutorial.markers),
                          TutorialPuzzle(true, cell, c.tutorial.markers),
                          GeneratePuzzle({1, 1, 1, 1, {}}, c.tutorial.markers, cell, 1404)};

    c.demo.markers = easyMarkers;
    // Fixed exits on the twelve easy markers: 0 is (-4, 7), 8 is (-4, -7) and 6 is (4, -7). Adding
    // the exit gives each its own seed.
    for (int exit : {0, 8, 6})
        c.demo.puzzles.push_back(
            GeneratePuzzle({1, 2, 1, 1, exit}, c.demo.markers, cell, 1405 + std::uint32_t(exit)));
    return c;
}

}  // namespace kq::squirrel
