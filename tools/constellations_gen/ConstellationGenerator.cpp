// The constellation content generator: figures grow as trees from a first star, a few closing
// lines make loops, and every step is kept only when the figure still passes the content checks.
#include "tools/constellations_gen/ConstellationGenerator.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace kq::constellations {

namespace {

// Uniform numbers straight from the engine's output, so every library gives the same file.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    double Real(double lo, double hi) {
        return lo + (hi - lo) * (double(engine_()) / 4294967296.0);
    }
    int Int(int lo, int hi) { return lo + int(engine_() % std::uint32_t(hi - lo + 1)); }

  private:
    std::mt19937 engine_;
};

std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

double Round2(double v) {
    return std::round(v * 100) / 100;
}

bool Valid(const Attempt& a) {
    return CheckAttempt(a).empty();
}

// Own stars are named "s1", "s2" ...: lower case, never an "E".
std::string OwnName(int k) {
    return "s" + std::to_string(k + 1);
}

std::optional<Attempt> TryFigure(const std::string& stem, AttemptType type, int lines, int decoys,
                                 Draw& draw) {
    const Sky sky;
    const double margin = 0.15;
    Attempt a;
    a.stem = stem;
    a.type = type;
    a.stars.push_back({OwnName(0), Round2(draw.Real(-1.0, 1.0)), Round2(draw.Real(-0.8, 1.2))});
    // Loops: one in a figure of five lines or more, two from eight.
    const int loops = lines >= 8 ? 2 : lines >= 5 ? 1 : 0;
    const int treeLines = lines - loops;
    for (int tries = 0; int(a.solution.size()) < treeLines; ++tries) {
        if (tries > 400) return std::nullopt;
        // Grow mostly from the newest stars, so the figure reads as a chain with branches.
        const int n = int(a.stars.size());
        const int from = draw.Int(0, 3) == 0 ? draw.Int(0, n - 1) : n - 1;
        const double angle = draw.Real(0, 2 * M_PI);
        const double length = draw.Real(0.7, 1.3);
        Star s{OwnName(n), Round2(a.stars[std::size_t(from)].x + length * std::cos(angle)),
               Round2(a.stars[std::size_t(from)].y + length * std::sin(angle))};
        if (s.x < sky.xMin + margin || s.x > sky.xMax - margin || s.y < sky.yMin + margin ||
            s.y > sky.yMax - margin)
            continue;
        Attempt next = a;
        next.stars.push_back(s);
        next.solution.push_back(LineOf(a.stars[std::size_t(from)].name, s.name));
        if (Valid(next)) a = std::move(next);
    }
    for (int tries = 0, closed = 0; closed < loops; ++tries) {
        if (tries > 400) return std::nullopt;
        const int n = int(a.stars.size());
        const int p = draw.Int(0, n - 1), q = draw.Int(0, n - 1);
        if (p == q) continue;
        const Star& sp = a.stars[std::size_t(p)];
        const Star& sq = a.stars[std::size_t(q)];
        if (std::hypot(sp.x - sq.x, sp.y - sq.y) > 1.6) continue;
        std::vector<std::string> more = a.solution;
        more.push_back(LineOf(sp.name, sq.name));
        if (DistinctLines(more).size() == a.solution.size()) continue;  // already a line
        Attempt next = a;
        next.solution.push_back(LineOf(sp.name, sq.name));
        if (Valid(next)) {
            a = std::move(next);
            ++closed;
        }
    }
    for (int tries = 0, placed = 0; placed < decoys; ++tries) {
        if (tries > 2000) return std::nullopt;
        Star s{"E" + std::to_string(placed + 1),
               Round2(draw.Real(sky.xMin + margin, sky.xMax - margin)),
               Round2(draw.Real(sky.yMin + margin, sky.yMax - margin))};
        Attempt next = a;
        next.stars.push_back(s);
        if (Valid(next)) {
            a = std::move(next);
            ++placed;
        }
    }
    return a;
}

}  // namespace

Attempt GenerateAttempt(const std::string& stem, AttemptType type, int lines, int decoys,
                        std::uint32_t seed) {
    Draw draw(seed);
    for (int round = 0; round < 200; ++round)
        if (auto a = TryFigure(stem, type, lines, decoys, draw)) return *a;
    throw std::runtime_error("no figure for " + stem);
}

Content GenerateContent() {
    struct Entry {
        const char* stem;
        int lines;
        bool withColor;
    };
    // Easy figures of 3 and 4 lines, middle ones of 5 and 6, hard ones of 7 to 9.
    const std::vector<Entry> easy = {{"CRATER", 3, false},       {"LEPUS", 3, false},
                                     {"BETELGEUSE", 3, false},   {"ALDEBARAN", 4, false},
                                     {"CAPRICORNUSIS", 3, true}, {"GRUS", 4, false},
                                     {"PAVO", 4, false},         {"AQUILA", 3, false},
                                     {"LUPUS", 4, true},         {"PHOENIX", 4, false}};
    const std::vector<Entry> mid = {
        {"ORION", 6, false},     {"AURIGA", 5, false}, {"BOOTES", 5, false},
        {"PISCES", 6, false},    {"CANIS", 5, false},  {"CETUS", 6, false},
        {"ANDROMEDA", 5, false}, {"GEMINI", 6, false}, {"USRA_MINOR", 6, false}};
    const std::vector<Entry> hard = {
        {"PUPPIS", 7, false},    {"PERSEUS", 8, false},     {"AQUARIUS", 9, false},
        {"DRACO", 9, false},     {"SAGITTARIUS", 8, false}, {"PEGASUS", 7, false},
        {"CENTAURUS", 8, false}, {"USRA_MAJOR", 7, false},  {"OPHIUCHUS", 9, false}};
    Content c;
    const std::vector<Entry>* pools[3] = {&easy, &mid, &hard};
    for (int p = 0; p < 3; ++p) {
        const AttemptType type = AttemptType(p);
        for (const Entry& e : *pools[p]) {
            Attempt a = GenerateAttempt(e.stem, type, e.lines, DecoysFor(type), Hash(e.stem));
            a.withColor = e.withColor;
            c.pools[p].push_back(std::move(a));
        }
    }
    c.tutorial = GenerateAttempt("ORION", AttemptType::Easy, 3, DecoysFor(AttemptType::Easy),
                                 Hash("tutorial"));
    // The demo: a dipper of six lines, stars named by letter.
    c.demo.stem = "USRA_MAJOR";
    const double xy[7][2] = {{-1.4, 0.5}, {-0.7, 0.6}, {-0.1, 0.3}, {0.5, 0.1},
                             {0.6, -0.6}, {1.5, -0.5}, {1.4, 0.2}};
    for (int k = 0; k < 7; ++k)
        c.demo.stars.push_back({std::string(1, char('a' + k)), xy[k][0], xy[k][1]});
    c.demo.solution = {"a_b", "b_c", "c_d", "d_e", "e_f", "f_g", "g_d"};
    return c;
}

}  // namespace kq::constellations
