// The constellation game's rules.
#include "games/puzzles/constellations/ConstellationRules.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace kq::constellations {

namespace {

using Json = nlohmann::ordered_json;

// The std::getline loop yields nothing for an empty text and drops an empty piece after a last
// separator, so "1," needs the extra push below to give "1" and "". ParseSaved relies on this:
// three empty lists joined by JoinSaved must come back as three pieces.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, sep)) pieces.push_back(piece);
    if (!text.empty() && text.back() == sep) pieces.emplace_back();
    return pieces;
}

// Takes digits only, so a sign, a space or an empty piece gives nullopt. The limit of nine digits
// keeps the value at 999999999 or less, which fits an int, so std::stoi cannot throw here.
std::optional<int> Decimal(const std::string& piece) {
    if (piece.empty() || piece.size() > 9) return std::nullopt;
    for (char c : piece)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(piece);
}

const char* TypeName(AttemptType t) {
    switch (t) {
        case AttemptType::Easy:
            return "Easy";
        case AttemptType::Medium:
            return "Medium";
        case AttemptType::Hard:
            return "Hard";
    }
    return "Easy";
}

// Stars and solution are required and throw when absent, while stem, type and withColor fall back
// to defaults, which lets the demo leave them out. The exceptions are caught in ParseContent.
Attempt ReadAttempt(const Json& j) {
    Attempt a;
    a.stem = j.value("stem", "");
    const std::string type = j.value("type", "Easy");
    if (type == "Medium")
        a.type = AttemptType::Medium;
    else if (type == "Hard")
        a.type = AttemptType::Hard;
    else if (type != "Easy")
        throw std::runtime_error("unknown type " + type);
    a.withColor = j.value("withColor", false);
    for (const Json& s : j.at("stars"))
        a.stars.push_back(
            {s.at("name").get<std::string>(), s.at("x").get<double>(), s.at("y").get<double>()});
    for (const Json& l : j.at("solution")) a.solution.push_back(l.get<std::string>());
    if (a.stars.empty() || a.solution.empty()) throw std::runtime_error("an attempt is empty");
    return a;
}

// With full false the stem, type and colour flag are left out; ReadAttempt then fills in its
// defaults for them.
Json WriteAttempt(const Attempt& a, bool full) {
    Json j;
    if (full) {
        j["stem"] = a.stem;
        j["type"] = TypeName(a.type);
        j["withColor"] = a.withColor;
    }
    Json stars = Json::array();
    for (const Star& s : a.stars) {
        // Two decimals: the file stays readable and the checks run on what is shipped.
        stars.push_back({{"name", s.name},
                         {"x", std::round(s.x * 100) / 100},
                         {"y", std::round(s.y * 100) / 100}});
    }
    j["stars"] = stars;
    j["solution"] = a.solution;
    return j;
}

struct P {
    double x, y;
};

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the direction
// from o to a with y pointing up, negative to the right, zero when the three are in line.
double Cross(P o, P a, P b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing or overlap of two segments that share no end.
bool SegmentsMeet(P a, P b, P c, P d) {
    // Each pair of signs tells whether one segment's ends lie on opposite sides of the other. For
    // (0,0)-(2,2) against (0,2)-(2,0) the values are -4, 4, 4 and -4, so both pairs differ and the
    // segments cross.
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return false;
}

// Distance from p to segment a-b, with the parameter of the nearest point.
double SegmentDistance(P p, P a, P b, double* t) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The projection of p on the line, as a fraction of a-b; a segment of zero length would divide
    // by zero and uses its start instead. Clamping keeps the nearest point on the segment: for p
    // (5,4) and the segment (0,0)-(2,0), u goes from 2.5 to 1 and the distance is 5.
    double u = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    if (t) *t = u;
    const double qx = a.x + u * dx - p.x, qy = a.y + u * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

// One bad attempt rejects the whole content, since every throw from the parser or ReadAttempt ends
// in the catch below. On success the error string is left untouched.
std::optional<Content> ParseContent(const std::string& text, std::string* error) {
    try {
        const Json j = Json::parse(text);
        Content c;
        static const char* kPools[3] = {"easy", "mid", "hard"};
        for (int p = 0; p < 3; ++p)
            for (const Json& a : j.at("pools").at(kPools[p])) c.pools[p].push_back(ReadAttempt(a));
        c.tutorial = ReadAttempt(j.at("tutorial"));
        c.demo = ReadAttempt(j.at("demo"));
        return c;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Uses the same keys and pool order as ParseContent, so a change to one has to be made in the
// other. The ordered JSON type keeps the keys in the order they are set here.
std::string WriteContent(const Content& c) {
    Json j;
    static const char* kPools[3] = {"easy", "mid", "hard"};
    Json pools;
    for (int p = 0; p < 3; ++p) {
        Json list = Json::array();
        for (const Attempt& a : c.pools[p]) list.push_back(WriteAttempt(a, true));
        pools[kPools[p]] = list;
    }
    j["pools"] = pools;
    j["tutorial"] = WriteAttempt(c.tutorial, true);
    j["demo"] = WriteAttempt(c.demo, false);
    return j.dump(1) + "\n";
}

std::string NameKey(const std::string& stem) {
    return stem + "_constellation_name_19";
}

std::string DetailsKey(const std::string& stem) {
    // This stem's details key has "Minor" in mixed case, so joining stem and suffix would give a
    // different key.
    if (stem == "USRA_MINOR") return "USRA_Minor_constellation_details_19";
    return stem + "_constellation_details_19";
}

// Cuts at the first "_", so a star name containing one would be split in the wrong place;
// CheckAttempt reports such names.
std::pair<std::string, std::string> LineStars(const std::string& line) {
    const auto cut = line.find('_');
    if (cut == std::string::npos) return {line, ""};
    return {line.substr(0, cut), line.substr(cut + 1)};
}

std::string LineOf(const std::string& from, const std::string& to) {
    return from + "_" + to;
}

// The hit area is a square, and the first match in the list wins. Two stars that both match one
// point are at most about 0.283 apart, less than kMinStarGap, so in a figure that passes
// CheckAttempt the list order does not matter.
int HitStar(const std::vector<Star>& stars, double x, double y) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (std::abs(stars[i].x - x) <= 0.1 && std::abs(stars[i].y - y) <= 0.1) return int(i);
    return -1;
}

// Keeps the direction in which a line was first drawn: "a_b", "b_a", "b_c" becomes "a_b", "b_c".
std::vector<std::string> DistinctLines(const std::vector<std::string>& linesPair) {
    std::vector<std::string> out;
    for (const std::string& l : linesPair) {
        const auto [a, b] = LineStars(l);
        const std::string reverse = LineOf(b, a);
        if (std::find(out.begin(), out.end(), l) == out.end() &&
            std::find(out.begin(), out.end(), reverse) == out.end())
            out.push_back(l);
    }
    return out;
}

Judgement Judge(const std::vector<std::string>& linesPair,
                const std::vector<std::string>& solution) {
    const std::vector<std::string> distinct = DistinctLines(linesPair);
    // Repeats do not count towards the size. With the solution "a_b", "b_c", drawing "b_a" and
    // "a_b" is still one line and Pending; adding "c_d" makes two, and as "c_d" is no solution
    // line the result is Wrong.
    if (distinct.size() != solution.size()) return Judgement::Pending;
    for (const std::string& l : distinct) {
        const auto [a, b] = LineStars(l);
        const bool found =
            std::find(solution.begin(), solution.end(), l) != solution.end() ||
            std::find(solution.begin(), solution.end(), LineOf(b, a)) != solution.end();
        if (!found) return Judgement::Wrong;
    }
    return Judgement::Correct;
}

// Compares whole names rather than searching the text, so "S1" is not found in "S10_S2".
bool NameInLines(const std::vector<std::string>& linesPair, const std::string& name) {
    for (const std::string& l : linesPair) {
        for (const std::string& piece : Split(l, '_'))
            if (piece == name) return true;
    }
    return false;
}

bool StarStaysLit(const std::string& name, bool withColor) {
    return withColor && name.find('E') == std::string::npos;
}

std::string JoinSaved(const Saved& saved) {
    return saved[0] + "*" + saved[1] + "*" + saved[2];
}

// Undoes JoinSaved and checks each number without converting the lists, which are returned as the
// text they came in. A list such as "0,,2" is refused because its middle piece is empty. Indices
// are not compared with the pool sizes.
std::optional<Saved> ParseSaved(const std::string& stat) {
    const std::vector<std::string> pieces = Split(stat, '*');
    if (pieces.size() != 3) return std::nullopt;
    Saved out;
    for (int p = 0; p < 3; ++p) {
        if (!pieces[p].empty())
            for (const std::string& n : Split(pieces[p], ','))
                if (!Decimal(n)) return std::nullopt;
        out[p] = pieces[p];
    }
    return out;
}

std::vector<int> StoredIndices(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    for (const std::string& piece : Split(text, ','))
        if (auto n = Decimal(piece)) out.push_back(*n);
    return out;
}

// Looks the index up as text and appends it at the end, so the order of passing is kept: "0,2"
// with 1 becomes "0,2,1", and with 2 it stays as it is.
std::string AddPassed(const std::string& text, int index) {
    std::vector<std::string> pieces = text.empty() ? std::vector<std::string>{} : Split(text, ',');
    const std::string n = std::to_string(index);
    if (std::find(pieces.begin(), pieces.end(), n) == pieces.end()) pieces.push_back(n);
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? "," : "") + pieces[i];
    return out;
}

// Taking the maximum means a server record behind the stored level never lowers it.
int MergeServerLevel(int stored, int unlockLevel) {
    return std::max({stored, unlockLevel, 1});
}

Selection SelectAttempts(Saved& saved, const std::array<int, 3>& poolSizes) {
    Selection s;
    // Adds to the picks only what is still wanted. With an easy pool of 4 and "0,2" stored, it
    // picks 1 and 3, and the next pool is asked for the one remaining attempt.
    auto take = [&](int pool) {
        const int want = kAttemptsPerLevel - int(s.picks.size());
        if (want <= 0) return;
        const std::string& text = saved[pool];
        std::vector<int> left;
        for (int i = 0; i < poolSizes[pool]; ++i) left.push_back(i);
        if (!text.empty()) {
            // A pool is used up by the count of its stored pieces.
            if (int(Split(text, ',').size()) == poolSizes[pool]) return;
            // Erases by value, so a stored index outside the pool removes nothing. The remaining
            // indices stay in ascending order, which is why the loop below gets the lowest ones.
            for (int n : StoredIndices(text)) std::erase(left, n);
        }
        for (int k = 0; k < want && k < int(left.size()); ++k) s.picks.push_back({pool, left[k]});
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int pool = 0; pool < 3; ++pool) {
            take(pool);
            if (int(s.picks.size()) == kAttemptsPerLevel) return s;
        }
        if (pass == 0) {
            // Changes the caller's saved lists, and hardCleared reports that. With its text empty,
            // the hard pool offers all its indices again in the second pass.
            saved[2].clear();
            s.hardCleared = true;
        }
    }
    return s;
}

// Only decides; neither the score nor the free undos change here. Free undos are used before
// points, and a score of exactly 10, the value of kUndoPrice, is enough to pay, while 9 gives the
// warning.
UndoOutcome DecideUndo(bool hasLine, int freeUndosLeft, int score) {
    if (!hasLine) return UndoOutcome::NoLine;
    if (freeUndosLeft > 0) return UndoOutcome::Free;
    if (score > 9) return UndoOutcome::Paid;
    return UndoOutcome::PointsWarning;
}

int DecoysFor(AttemptType type) {
    switch (type) {
        case AttemptType::Easy:
            return 2;
        case AttemptType::Medium:
            return 4;
        case AttemptType::Hard:
            return 6;
    }
    return 2;
}

// Gathers every fault instead of stopping at the first, each with the attempt's stem in front, so
// one run shows all that needs mending in a figure.
std::vector<std::string> CheckAttempt(const Attempt& a, const Sky& sky) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& f) { faults.push_back(a.stem + ": " + f); };
    std::set<std::string> names;
    for (const Star& s : a.stars) {
        if (s.name.empty() || s.name.find('_') != std::string::npos)
            fault("bad star name '" + s.name + "'");
        if (!names.insert(s.name).second) fault("two stars named " + s.name);
        if (s.x < sky.xMin || s.x > sky.xMax || s.y < sky.yMin || s.y > sky.yMax)
            fault(s.name + " outside the sky");
    }
    for (std::size_t i = 0; i < a.stars.size(); ++i)
        for (std::size_t k = i + 1; k < a.stars.size(); ++k)
            if (std::hypot(a.stars[i].x - a.stars[k].x, a.stars[i].y - a.stars[k].y) < kMinStarGap)
                fault(a.stars[i].name + " and " + a.stars[k].name + " too close");
    // Returns a pointer into the attempt's own star list, so the checks below can tell stars apart
    // by address.
    auto find = [&](const std::string& n) -> const Star* {
        for (const Star& s : a.stars)
            if (s.name == n) return &s;
        return nullptr;
    };
    std::set<std::string> own;
    std::vector<std::pair<const Star*, const Star*>> segments;
    for (const std::string& l : a.solution) {
        const auto [from, to] = LineStars(l);
        const Star* p = find(from);
        const Star* q = find(to);
        // A line with an unknown star, or from a star to itself, is reported and then left out of
        // the segments, so the geometry checks below never meet a null pointer.
        if (!p || !q || p == q) {
            fault("line " + l + " names no two stars");
            continue;
        }
        own.insert(from);
        own.insert(to);
        segments.push_back({p, q});
    }
    // Judge waits for as many distinct lines as the solution has entries, so a repeated entry
    // would make Correct unreachable.
    if (DistinctLines(a.solution).size() != a.solution.size()) fault("a line twice");
    for (const Star& s : a.stars) {
        const bool outside = s.name.find('E') != std::string::npos;
        // A fault when both are true or both false: an "E" star must have no line, and any other
        // star must have one. StarStaysLit tells the two kinds apart by this letter alone.
        if (outside == bool(own.count(s.name)))
            fault(s.name + (outside ? " has an E but is in the figure" : " has no E but no line"));
    }
    for (const auto& [p, q] : segments) {
        for (const Star& s : a.stars) {
            // A line's own ends are at distance zero from it and would always be reported.
            if (&s == p || &s == q) continue;
            if (SegmentDistance({s.x, s.y}, {p->x, p->y}, {q->x, q->y}, nullptr) <
                kSegmentClearance)
                fault(s.name + " lies on the line " + p->name + "_" + q->name);
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t k = i + 1; k < segments.size(); ++k) {
            auto [a1, b1] = segments[i];
            auto [a2, b2] = segments[k];
            // Lines that share a star meet there by design, so only pairs without a common end are
            // tested.
            if (a1 == a2 || a1 == b2 || b1 == a2 || b1 == b2) continue;
            if (SegmentsMeet({a1->x, a1->y}, {b1->x, b1->y}, {a2->x, a2->y}, {b2->x, b2->y}))
                fault("lines " + a1->name + "_" + b1->name + " and " + a2->name + "_" + b2->name +
                      " cross");
        }
    return faults;
}

}  // namespace kq::constellations
