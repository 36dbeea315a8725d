// The shipped squirrel puzzles: the generator's output, every answer the path simulator's, the
// bands as hard as they are meant to be, the demo's exits and the tutorial's way under its hand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "tools/squirrel_gen/SquirrelGenerator.h"

namespace kq::squirrel {
namespace {

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up
// later as a failed parse or a failed comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kFile = std::string(KQ_ASSETS_DIR) + "/Squirrel/puzzles.json";

// gtest's ASSERT macros need a function that returns void, so a parse failure is recorded with
// EXPECT and the caller goes on with an empty Content.
Content Shipped() {
    std::string error;
    auto c = ParseContent(ReadFile(kFile), &error);
    EXPECT_TRUE(c) << error;
    return c.value_or(Content{});
}

// The texts are compared byte for byte, so the generator must give the same output on each run,
// and an edit made by hand to the JSON fails here.
TEST(SquirrelContent, TheShippedFileIsTheGeneratorsOutput) {
    EXPECT_EQ(ReadFile(kFile), WriteContent(GenerateContent()))
        << "run build/debug/tools/squirrel_gen/squirrel_gen assets/Squirrel/puzzles.json";
}

TEST(SquirrelContent, EveryPuzzleReachesItsAnswerOverItsOwnBranchesOnce) {
    const Content c = Shipped();
    struct BandCase {
        const char* name;
        // A reference into the Content above the table, which therefore has to outlive it.
        const Band& band;
        int minTurns, maxTurns, minDecoys, maxDecoys;
    };
    // The numbers bound the branches the flight meets, then the ones it does not: a master puzzle
    // turns the peanut 3 to 5 times and has 3 or 4 decoys.
    const BandCase bands[] = {{"easy", c.easy, 1, 2, 1, 1},
                              {"inter", c.inter, 2, 3, 2, 3},
                              {"master", c.master, 3, 5, 3, 4},
                              {"tutorial", c.tutorial, 1, 2, 1, 1},
                              {"demo", c.demo, 1, 2, 1, 1}};
    EXPECT_GE(c.easy.markers.size(), 9u) << "the demo picks marker 8";
    for (const BandCase& b : bands) {
        EXPECT_EQ(b.band.puzzles.size(),
                  std::string(b.name) == "tutorial" || std::string(b.name) == "demo" ? 3u : 15u)
            << b.name;
        for (std::size_t i = 0; i < b.band.puzzles.size(); ++i) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(i));
            const Puzzle& p = b.band.puzzles[i];
            const Flight f = SimulateFlight(p, b.band.markers, c.cell);
            // A flight that meets no marker has exit -1; without this check a puzzle whose stored
            // answer is -1 would pass the comparison below.
            EXPECT_GE(f.exit, 0);
            EXPECT_EQ(f.exit, p.answer);
            // The set drops repeats, so a flight over 0, 1, 2, 3, 0 would leave 4 entries against
            // 5 touched and fail.
            const std::set<int> once(f.touched.begin(), f.touched.end());
            EXPECT_EQ(once.size(), f.touched.size()) << "no branch is met twice";
            EXPECT_GE(int(f.touched.size()), b.minTurns);
            EXPECT_LE(int(f.touched.size()), b.maxTurns);
            // This difference counts the untouched branches only as long as no branch is touched
            // twice: 6 branches with 4 distinct ones touched leave 2 decoys.
            const int decoys = int(p.branches.size() - f.touched.size());
            EXPECT_GE(decoys, b.minDecoys);
            EXPECT_LE(decoys, b.maxDecoys);
            EXPECT_EQ(f.printsShown.size(), p.prints.size()) << "every print lies on the way";
            // Branches on cells of their own, inside the ring of markers.
            std::set<std::pair<int, int>> cells;
            for (const Branch& br : p.branches) {
                // Positions are rounded to the nearest cell, so two branches slightly apart in one
                // cell collapse into one entry. With a cell of 64, x = 130 falls in column 2.
                cells.insert(
                    {int(std::lround(br.at.x / c.cell)), int(std::lround(br.at.y / c.cell))});
                EXPECT_LT(std::fabs(br.at.x), 6 * c.cell);
                EXPECT_LT(std::fabs(br.at.y), 7 * c.cell);
            }
            EXPECT_EQ(cells.size(), p.branches.size());
        }
    }
    std::vector<int> demoExits;
    for (const Puzzle& p : c.demo.puzzles) demoExits.push_back(p.answer);
    EXPECT_EQ(demoExits, (std::vector<int>{0, 8, 6}));
}

// The distance from `q` to the flight's way: the start, the corners and the exit marker.
float DistanceToFlight(Point q, const Puzzle& p, const Flight& f, const std::vector<Point>& m) {
    std::vector<Point> way{p.peanut};
    way.insert(way.end(), f.corners.begin(), f.corners.end());
    // The exit must be a real marker: -1 cast to an unsigned index would read far outside the
    // vector, so the caller asserts on it first.
    way.push_back(m[std::size_t(f.exit)]);
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const Point a = way[i], b = way[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // t is where q projects onto the segment, and a segment of no length uses its start
        // instead of dividing by zero. Clamping keeps the nearest point on the segment: from (0,
        // 0) to (10, 0), q = (15, 3) gives t = 1.5, cut to 1, and a distance of about 5.8.
        float t = len2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2 : 0;
        t = std::fmax(0, std::fmin(1, t));
        best = std::fmin(best, std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y));
    }
    return best;
}

TEST(SquirrelContent, TheTutorialHandTracesTheWayOfBothPlayedPuzzles) {
    const Content c = Shipped();
    // One hand path serves puzzles 0 and 1, so a change to either puzzle's way must still fit the
    // same points.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Puzzle& p = c.tutorial.puzzles[std::size_t(i)];
        const Flight f = SimulateFlight(p, c.tutorial.markers, c.cell);
        ASSERT_GE(f.exit, 0);
        for (Point h : kHandPath) {
            // Hand points are measured from another origin than the puzzles; subtracting the
            // board's centre brings them into puzzle coordinates.
            const Point onBoard{h.x - kBoardCentre.x, h.y - kBoardCentre.y};
            EXPECT_LT(DistanceToFlight(onBoard, p, f, c.tutorial.markers), 0.5f * c.cell)
                << h.x << ", " << h.y;
        }
    }
}

}  // namespace
}  // namespace kq::squirrel
