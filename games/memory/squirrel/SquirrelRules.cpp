// The squirrel game's rules.
#include "games/memory/squirrel/SquirrelRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kq::squirrel {

// Works out the game's rules as functions that keep no state between calls: puzzle order, bands,
// hint prices, judging an exit, the puzzles file and the peanut's path. The triple drawn here goes
// into BandOrder, which uses it to rearrange a band. ParseContent and WriteContent go through
// matching band helpers, so a field added to one side needs the other as well. SimulateFlight
// follows a puzzle from peanut to marker and turns at branches by DirectionForAngles.
std::array<int, 3> DrawTriple(const DrawInt& draw) {
    std::vector<int> dummy{2, 3, 4};
    NonRepetativeRandomNumbers_INT(dummy, 3, draw);
    return {dummy[0], dummy[1], dummy[2]};
}

// Starts with each puzzle at its own position, then rearranges the last three of each group of
// five by the same triple. With 15 puzzles and the triple 4, 2, 3 the order begins 0, 1, 4, 2, 3,
// 5, 6, 9, 7, 8. Each puzzle appears once only if the triple holds 2, 3 and 4 once each.
std::vector<int> BandOrder(int count, const std::array<int, 3>& triple, bool easy) {
    // A negative count gives an empty order.
    std::vector<int> order(std::size_t(std::max(count, 0)));
    for (int p = 0; p < count; ++p) order[std::size_t(p)] = p;
    for (int group = 0; group < 3; ++group)
        for (int k = 0; k < 3; ++k) {
            const int position = 5 * group + 2 + k;
            if (position < count) order[std::size_t(position)] = triple[std::size_t(k)] + 5 * group;
        }
    // Brings puzzle 2 back to position 2 in the easy band: 4, 2, 3 becomes 2, 4, 3. The count
    // check keeps indexes up to 4 inside the order.
    if (easy && count > 4)
        for (int j = 1; j <= 2; ++j)
            if (order[std::size_t(2 + j)] == 2) std::swap(order[2], order[std::size_t(2 + j)]);
    return order;
}

// Negative positions fall in the easy band and everything from twice kBandSize up in the master
// band.
std::string BandAt(int position) {
    return position < kBandSize ? "easy" : position < 2 * kBandSize ? "inter" : "master";
}

// Uses the same limits as BandAt; the two must change together.
int BandIndex(int position) {
    return position < kBandSize ? 0 : position < 2 * kBandSize ? 1 : 2;
}

// Subtracting this from a position gives the position within its band.
int BandStart(int position) {
    return BandIndex(position) * kBandSize;
}

// True for 3, 6, 9 and so on; position 0 is left out although it divides by 3.
bool LevelPanelBefore(int position) {
    return position > 0 && position % 3 == 0;
}

std::string LevelPanelText(const std::string& word, int number) {
    return word + "   " + std::to_string(number);
}

// Counters up to 2 cost 200, then 3 costs 300 and 5 costs 500.
int HintPrice(int counter) {
    return 100 * std::max(counter, 2);
}

// A score equal to the price is enough.
bool HintOffered(int score, int counter) {
    return score >= HintPrice(counter);
}

// Stops at 5, which also holds the price at 500.
int NextHintCounter(int counter) {
    return std::min(counter + 1, 5);
}

// A negative exit counts as a miss even when the choice is the same negative number. A right
// answer sets the misses back to 0.
Judgement JudgeExit(int exit, int chosen, int misses, int position) {
    Judgement j;
    j.right = exit >= 0 && exit == chosen;
    j.misses = j.right ? 0 : misses + 1;
    // Tested before the last position, so with two misses behind the player a third one on the
    // final puzzle gives OutOfLives and not Finished.
    if (j.misses > 2)
        j.next = AfterExit::OutOfLives;
    else if (position >= kPositions - 1)
        j.next = AfterExit::Finished;
    return j;
}

// Takes the length of the three angles, so the sign and the axis do not matter: 0, 0, -90 gives
// the same direction as 0, 0, 90. The comparisons are exact, and other lengths, 360 included, give
// no direction.
std::optional<Point> DirectionForAngles(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return Point{1, 0};
    if (length == 90) return Point{0, 1};
    if (length == 180) return Point{-1, 0};
    if (length == 270) return Point{0, -1};
    return std::nullopt;
}

// ---- The puzzles file ----

namespace {

using Json = nlohmann::ordered_json;

Json Pt(Point p) {
    return Json::array({p.x, p.y});
}

// Throws on a wrong shape; ParseContent turns that into its error text.
Point ReadPt(const Json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error("a point must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Writes len, prints and answer even when they hold the values ReadBand would fill in by itself.
Json WriteBand(const Band& band) {
    Json markers = Json::array();
    for (Point m : band.markers) markers.push_back(Pt(m));
    Json puzzles = Json::array();
    for (const Puzzle& p : band.puzzles) {
        Json branches = Json::array(), prints = Json::array();
        for (const Branch& b : p.branches)
            branches.push_back({{"at", Pt(b.at)}, {"turn", b.turn}, {"len", b.len}});
        for (const Print& r : p.prints) prints.push_back({{"at", Pt(r.at)}, {"kind", r.kind}});
        puzzles.push_back({{"squirrel", Pt(p.squirrel)},
                           {"peanut", Pt(p.peanut)},
                           {"dir", Pt(p.dir)},
                           {"branches", branches},
                           {"prints", prints},
                           {"answer", p.answer}});
    }
    return {{"markers", markers}, {"puzzles", puzzles}};
}

Band ReadBand(const Json& j, const std::string& name) {
    // ParseContent passes a null value for an absent band, so the message can name the band.
    if (!j.is_object()) throw std::runtime_error("no band \"" + name + "\"");
    Band band;
    for (const Json& m : j.at("markers")) band.markers.push_back(ReadPt(m));
    for (const Json& pj : j.at("puzzles")) {
        Puzzle p;
        p.squirrel = ReadPt(pj.at("squirrel"));
        p.peanut = ReadPt(pj.at("peanut"));
        p.dir = ReadPt(pj.at("dir"));
        // A branch without len gets 1, and further down absent prints mean none and an absent
        // answer means -1. The other keys are required, and at() throws without them.
        for (const Json& b : pj.at("branches"))
            p.branches.push_back(
                {ReadPt(b.at("at")), b.at("turn").get<float>(), b.value("len", 1)});
        for (const Json& r : pj.value("prints", Json::array()))
            p.prints.push_back({ReadPt(r.at("at")), r.at("kind").get<std::string>()});
        p.answer = pj.value("answer", -1);
        band.puzzles.push_back(std::move(p));
    }
    return band;
}

}  // namespace

// Returns either the whole content or nothing. The error text is written only on failure, and
// error may be null.
std::optional<Content> ParseContent(const std::string& text, std::string* error) {
    try {
        const Json j = Json::parse(text);
        Content c;
        c.cell = j.at("cell").get<float>();
        // SimulateFlight scales its lane by the cell; at 0 the lane has no width and no point
        // would ever be met.
        if (!(c.cell > 0)) throw std::runtime_error("the cell must be positive");
        const Json& bands = j.at("bands");
        c.easy = ReadBand(bands.value("easy", Json()), "easy");
        c.inter = ReadBand(bands.value("inter", Json()), "inter");
        c.master = ReadBand(bands.value("master", Json()), "master");
        c.tutorial = ReadBand(j.value("tutorial", Json()), "tutorial");
        c.demo = ReadBand(j.value("demo", Json()), "demo");
        return c;
    } catch (const std::exception& e) {
        if (error) *error = std::string("squirrel puzzles: ") + e.what();
        return std::nullopt;
    }
}

std::string WriteContent(const Content& c) {
    Json j;
    j["cell"] = c.cell;
    j["bands"] = {{"easy", WriteBand(c.easy)},
                  {"inter", WriteBand(c.inter)},
                  {"master", WriteBand(c.master)}};
    j["tutorial"] = WriteBand(c.tutorial);
    j["demo"] = WriteBand(c.demo);
    // The ordered JSON type keeps keys in the order they were added, so equal content gives equal
    // text.
    return j.dump(1) + "\n";
}

// ---- The path simulator ----

Flight SimulateFlight(const Puzzle& puzzle, const std::vector<Point>& markers, float cell) {
    Flight f;
    // stored is the direction the next touched branch will send the peanut in; a branch's turn
    // changes it first, if it applies.
    Point pos = puzzle.peanut, dir = puzzle.dir, stored = puzzle.dir;
    bool afterBranch = false;
    std::vector<bool> touched(puzzle.branches.size(), false), printed(puzzle.prints.size(), false);
    // With a cell of 100, eps is 0.1 and the lane reaches just under 50 to either side. eps keeps
    // the point the peanut stands on from being found again.
    const float eps = cell * 1e-3f, lane = cell * 0.5f;
    // How far ahead along the flight `q` lies, when it lies on the lane.
    auto ahead = [&](Point q) -> std::optional<float> {
        const float dx = q.x - pos.x, dy = q.y - pos.y;
        // The dot product gives the distance ahead and the cross product the distance to the side;
        // both are true distances only while dir has length 1.
        const float t = dx * dir.x + dy * dir.y, across = std::fabs(dx * dir.y - dy * dir.x);
        if (t > eps && across < lane) return t;
        return std::nullopt;
    };
    // The limit ends a flight that circles between branches: 3 branches and 9 markers allow 52
    // legs.
    for (int leg = 0; leg < 4 * int(puzzle.branches.size() + markers.size()) + 4; ++leg) {
        float best = std::numeric_limits<float>::infinity();
        int branch = -1, marker = -1;
        for (std::size_t i = 0; i < puzzle.branches.size(); ++i)
            if (auto t = ahead(puzzle.branches[i].at); t && *t < best) {
                best = *t;
                branch = int(i);
            }
        // The strict comparison lets a branch win over a marker at the same distance.
        for (std::size_t i = 0; i < markers.size(); ++i)
            if (auto t = ahead(markers[i]); t && *t < best) {
                best = *t;
                branch = -1;
                marker = int(i);
            }
        // The prints passed on the way, nearest first.
        std::vector<std::pair<float, int>> passed;
        // Takes prints up to the next stop, each once per flight. With nothing ahead, best is
        // still infinite, so all remaining prints on the lane count.
        for (std::size_t i = 0; i < puzzle.prints.size(); ++i)
            if (auto t = ahead(puzzle.prints[i].at); t && *t <= best && !printed[i])
                passed.push_back({*t, int(i)});
        std::sort(passed.begin(), passed.end());
        for (auto [t, i] : passed) {
            printed[std::size_t(i)] = true;
            f.printsShown.push_back(i);
        }
        if (branch >= 0) {
            const Branch& b = puzzle.branches[std::size_t(branch)];
            // A branch applies its turn only at the first touch; later touches send the peanut on
            // in the stored direction. A turn without a direction leaves stored unchanged, so the
            // peanut flies straight on.
            if (!touched[std::size_t(branch)])
                if (auto d = DirectionForAngles(0, 0, b.turn)) stored = *d;
            touched[std::size_t(branch)] = true;
            f.touched.push_back(branch);
            dir = stored;
            pos = b.at;
            f.corners.push_back(pos);
            afterBranch = true;
        } else if (marker >= 0) {
            // A marker met before the first branch is no exit; the flight goes on from there.
            if (afterBranch) {
                f.exit = marker;
                return f;
            }
            pos = markers[std::size_t(marker)];  // passed over
        } else {
            return f;  // off the tree at no marker
        }
    }
    // Reached when the legs run out; exit keeps its initial value.
    return f;
}

}  // namespace kq::squirrel
