/*
 * Makes the level layouts by rule, writes and reads them as JSON, and checks them by playing
 * streams through them. GenerateContent builds records that ContentToJson turns into text and
 * ParseContent reads back. ValidateContent runs the tracer over each layout and compares the
 * routes found with the jars and the release pacing. The sizes in PipesContent are shared by the
 * generator and the tracer, so changing a stream, valve or jar size can change which routes work.
 * Coordinates have y pointing up.
 */
#include "games/puzzles/pipe_it_up/PipesLayout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "games/puzzles/pipe_it_up/PipesRules.h"

namespace kq::pipes {

using Json = nlohmann::ordered_json;

// Steps are one unit long, which lets the tracer count distance in steps. Any number other than
// right, left or up counts as down, here and in DirectionRotation, so the two stay in agreement.
Point DirectionVector(int direction) {
    switch (direction) {
        case kRight:
            return {1, 0};
        case kLeft:
            return {-1, 0};
        case kUp:
            return {0, 1};
        default:
            return {0, -1};
    }
}

// Angles turn counter-clockwise from a picture that points down: 90 takes (0, -1) to (1, 0), which
// is right.
float DirectionRotation(int direction) {
    switch (direction) {
        case kRight:
            return 90;
        case kLeft:
            return -90;
        case kUp:
            return 180;
        default:
            return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading and writing

namespace {

Json P(Point p) {
    return Json::array({p.x, p.y});
}

// `out` is written only when both numbers are good, so a failed read leaves the caller's value as
// it was.
bool ReadPoint(const Json& j, Point& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// The ordered JSON type keeps keys in the order they are set here, so equal content gives equal
// text.
Json LayoutJson(const LevelLayout& l) {
    Json j;
    j["level"] = l.level;
    j["tap"] = P(l.tap);
    Json pipes = Json::array();
    for (const auto& [a, b] : l.pipes) pipes.push_back(Json::array({P(a), P(b)}));
    j["pipes"] = pipes;
    Json valves = Json::array();
    for (const ValveSpec& v : l.valves)
        valves.push_back({{"at", P(v.at)},
                          {"kind", v.fixed ? "turn" : "valve"},
                          {"direction", v.direction},
                          {"next", P(v.next)},
                          {"nextRot", v.nextRot},
                          {"from", v.from}});
    j["valves"] = valves;
    Json jars = Json::array();
    for (const ContainerSpec& c : l.containers) jars.push_back({{"at", P(c.at)}, {"type", c.type}});
    j["containers"] = jars;
    return j;
}

// Appends to `l`, so it expects a fresh layout, and on failure leaves it half filled with the
// reason in `why`. Missing lists count as empty. A field of the wrong type makes `value` throw,
// which ParseContent catches.
bool ReadLayout(const Json& j, LevelLayout& l, std::string& why) {
    if (!j.is_object()) return why = "a layout is not an object", false;
    l.level = j.value("level", 0);
    // `contains` has to come first: indexing a const JSON object with a missing key is undefined.
    if (!j.contains("tap") || !ReadPoint(j["tap"], l.tap)) return why = "no tap", false;
    for (const Json& p : j.value("pipes", Json::array())) {
        Point a, b;
        if (!p.is_array() || p.size() != 2 || !ReadPoint(p[0], a) || !ReadPoint(p[1], b))
            return why = "a pipe is not two points", false;
        l.pipes.push_back({a, b});
    }
    for (const Json& v : j.value("valves", Json::array())) {
        ValveSpec s;
        if (!v.is_object() || !v.contains("at") || !ReadPoint(v["at"], s.at))
            return why = "a valve without a place", false;
        const std::string kind = v.value("kind", std::string());
        if (kind != "valve" && kind != "turn")
            return why = "a valve of kind \"" + kind + "\"", false;
        s.fixed = kind == "turn";
        s.direction = v.value("direction", 0);
        s.from = v.value("from", int(kDown));
        // A missing direction was read as 0 and is refused here, while a missing `from` was read
        // as down and passes.
        if (s.direction < 1 || s.direction > 4 || s.from < 1 || s.from > 4)
            return why = "a valve's direction is not 1 to 4", false;
        if (!v.contains("next") || !ReadPoint(v["next"], s.next))
            return why = "a valve without its next place", false;
        s.nextRot = v.value("nextRot", 0.0f);
        l.valves.push_back(s);
    }
    for (const Json& c : j.value("containers", Json::array())) {
        ContainerSpec s;
        if (!c.is_object() || !c.contains("at") || !ReadPoint(c["at"], s.at) ||
            !c.contains("type") || !c["type"].is_number_integer())
            return why = "a container without a place or type", false;
        s.type = c["type"].get<int>();
        l.containers.push_back(s);
    }
    return true;
}

}  // namespace

std::optional<PipesContent> ParseContent(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<PipesContent> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw, so this
    // line can stand outside the try block.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // Starts from the defaults, so a size missing from the text keeps its default value.
    PipesContent c;
    try {
        c.streamLength = j.value("streamLength", c.streamLength);
        c.streamWidth = j.value("streamWidth", c.streamWidth);
        c.valveArea = j.value("valveArea", c.valveArea);
        c.speed = j.value("speed", c.speed);
        if (j.contains("container") && !ReadPoint(j["container"], c.container))
            return fail("container size");
        if (j.contains("mouth") && !ReadPoint(j["mouth"], c.mouth)) return fail("mouth size");
        if (j.contains("board")) {
            const Json& b = j["board"];
            if (!b.is_array() || b.size() != 4) return fail("board is not four numbers");
            for (int i = 0; i < 4; ++i) c.board[i] = b[size_t(i)].get<float>();
        }
        // Speed is a divisor in RouteSeconds, so zero must not get through.
        if (!(c.streamLength > 0) || !(c.speed > 0) || !(c.valveArea > 0))
            return fail("stream length, speed and valve area must be positive");
        if (!j.contains("levels") || !j["levels"].is_array()) return fail("no levels");
        std::string why;
        for (const Json& l : j["levels"]) {
            LevelLayout layout;
            if (!ReadLayout(l, layout, why)) return fail(why);
            c.levels.push_back(std::move(layout));
        }
        // An earlier layout's failure has already returned, so an empty `why` here can only mean
        // that the demo is missing.
        if (!j.contains("demo") || !ReadLayout(j["demo"], c.demo, why))
            return fail("demo: " + (why.empty() ? std::string("missing") : why));
    } catch (const Json::exception& e) {
        return fail(std::string("a field of the wrong type: ") + e.what());
    }
    return c;
}

std::string ContentToJson(const PipesContent& c) {
    Json j;
    j["streamLength"] = c.streamLength;
    j["streamWidth"] = c.streamWidth;
    j["valveArea"] = c.valveArea;
    j["container"] = P(c.container);
    j["mouth"] = P(c.mouth);
    j["board"] = Json::array({c.board[0], c.board[1], c.board[2], c.board[3]});
    j["speed"] = c.speed;
    Json levels = Json::array();
    for (const LevelLayout& l : c.levels) levels.push_back(LayoutJson(l));
    // One line a level, so that a change to a layout reads as a change to its line.
    std::string out = "{\n";
    // Each of these lines can end in a comma because the levels and the demo follow them.
    for (auto it = j.begin(); it != j.end(); ++it)
        out += " \"" + it.key() + "\": " + it.value().dump() + ",\n";
    out += " \"levels\": [\n";
    for (size_t i = 0; i < levels.size(); ++i)
        out += "  " + levels[i].dump() + (i + 1 < levels.size() ? ",\n" : "\n");
    out += " ],\n \"demo\": " + LayoutJson(c.demo).dump() + "\n}\n";
    return out;
}

// ---------------------------------------------------------------------------------------------
// The generator

namespace {

// With the default stream of 80 and area of 20, neighbouring areas have a gap of 95 between them,
// so a stream along the row cannot touch two at once; the tracer ignores valves while two are
// touched.
constexpr float kStep = 115;  // valve spacing: more than a stream and a valve area apart

ValveSpec Valve(Point at, bool fixed, int from, int to, float area) {
    ValveSpec v;
    v.at = at;
    v.fixed = fixed;
    v.from = from;
    v.direction = to;
    const Point d = DirectionVector(to);
    // The tail continues just past the valve's area, so the stream leaves it at once.
    const float out = area / 2 + 2;
    // With an area of 20, `out` is 12: a valve at (0, 330) that bends down has its next place at
    // (0, 318), two units below the area's edge at 320.
    v.next = {at.x + d.x * out, at.y + d.y * out};
    v.nextRot = DirectionRotation(to);
    return v;
}

int Mirror(int direction, bool mirrored) {
    if (!mirrored) return direction;
    if (direction == kRight) return kLeft;
    if (direction == kLeft) return kRight;
    return direction;
}

// Level L: with up to seven types one row (a turn under the tap, valves over the jars, a turn
// down into the last jar); with more, a second row fed from the end of the first.
LevelLayout MakeLevel(int level, const PipesContent& c) {
    LevelLayout l;
    l.level = level;
    const int n = DropTypesOfLevel(level);
    // Even levels are the odd pattern flipped left to right. Places go through `mx` and directions
    // through Mirror; using one without the other would send streams away from their pipes.
    const bool mirrored = level % 2 == 0;
    auto mx = [&](float x) { return mirrored ? -x : x; };
    const float area = c.valveArea;
    const float jarHalf = c.container.y / 2;
    std::vector<Point> jarTops;  // where each jar's stream comes down

    if (n <= 7) {
        // Up to four types stand 230 apart; beyond that the row keeps a width of 920, so seven
        // types stand about 131 apart, still more than `kStep`.
        const float step = std::min(230.0f, 920.0f / float(n));
        // Centres the row: the first turn is at `startX` and the last jar at `-startX`, for
        // example -460 and 460 with four types.
        const float startX = -step * float(n) / 2;
        // The tap low enough to stay clear of the tutorial's guide line.
        const float rowY = 330, tapY = 580;
        l.tap = {mx(startX), tapY};
        l.valves.push_back(Valve({mx(startX), rowY}, true, kDown, Mirror(kRight, mirrored), area));
        const float jarY = -480;
        for (int i = 0; i < n; ++i) {
            const float x = startX + step * float(i + 1);
            // The last place is a fixed turn, so a stream that passes each shut valve still ends
            // in a jar instead of running off the board.
            const bool last = i == n - 1;
            l.valves.push_back(Valve({mx(x), rowY}, last, Mirror(kRight, mirrored), kDown, area));
            l.pipes.push_back({{mx(x), rowY}, {mx(x), jarY + jarHalf}});
            jarTops.push_back({mx(x), jarY});
        }
        l.pipes.push_back({{mx(startX), tapY}, {mx(startX), rowY}});
        l.pipes.push_back({{mx(startX), rowY}, {mx(startX + step * float(n)), rowY}});
    } else {
        // Row A: a turn, seven valves over the upper jars, a turn down to row B.
        const float startX = -460, rowA = 480, upperJar = 80;
        l.tap = {mx(startX), 700};
        l.valves.push_back(Valve({mx(startX), rowA}, true, kDown, Mirror(kRight, mirrored), area));
        for (int i = 0; i < 7; ++i) {
            // The seven valves stand at -345 to 345, leaving -460 and 460 for the turns at the
            // ends of the row.
            const float x = startX + kStep * float(i + 1);
            l.valves.push_back(Valve({mx(x), rowA}, false, Mirror(kRight, mirrored), kDown, area));
            l.pipes.push_back({{mx(x), rowA}, {mx(x), upperJar + jarHalf}});
            jarTops.push_back({mx(x), upperJar});
        }
        const float endA = startX + kStep * 8;  // 460
        l.valves.push_back(Valve({mx(endA), rowA}, true, Mirror(kRight, mirrored), kDown, area));
        l.pipes.push_back({{mx(startX), 700}, {mx(startX), rowA}});
        l.pipes.push_back({{mx(startX), rowA}, {mx(endA), rowA}});
        // Row B, leftwards from under the end of row A.
        const float rowB = -320, lowerJar = -720;
        const int m = n - 7;
        // Catches what falls from the end of row A and sends it back the other way, under the
        // upper jars.
        l.valves.push_back(Valve({mx(endA), rowB}, true, kDown, Mirror(kLeft, mirrored), area));
        l.pipes.push_back({{mx(endA), rowA}, {mx(endA), rowB}});
        for (int i = 0; i < m; ++i) {
            // Counts back from the end of row A: with seven lower jars the places run from 345 to
            // -345.
            const float x = endA - kStep * float(i + 1);
            const bool last = i == m - 1;
            l.valves.push_back(Valve({mx(x), rowB}, last, Mirror(kLeft, mirrored), kDown, area));
            l.pipes.push_back({{mx(x), rowB}, {mx(x), lowerJar + jarHalf}});
            jarTops.push_back({mx(x), lowerJar});
        }
        l.pipes.push_back({{mx(endA), rowB}, {mx(endA - kStep * float(m)), rowB}});
    }
    // The jars' types in an order fixed per level, so that no two levels read alike.
    std::vector<int> types(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t) types[size_t(t)] = t;
    // The generator's numbers are fixed by the C++ standard, and the plain remainder below avoids
    // library shuffles, whose results may differ between platforms. The same level therefore gets
    // the same jar order everywhere.
    std::mt19937 shuffle(unsigned(1000 + level));
    // Swaps each place, from the last down, with one at or below it, so `types` stays a list of 0
    // to n - 1 with each type once, as ValidateContent demands.
    for (int i = n - 1; i > 0; --i)
        std::swap(types[size_t(i)], types[size_t(shuffle() % unsigned(i + 1))]);
    for (int i = 0; i < n; ++i) l.containers.push_back({jarTops[size_t(i)], types[size_t(i)]});
    return l;
}

}  // namespace

PipesContent GenerateContent() {
    // MakeLevel reads the default sizes from `c`, so they must be in place before the loop.
    PipesContent c;
    for (int level = 1; level <= kLevels; ++level) c.levels.push_back(MakeLevel(level, c));
    // The demo: one type, a turn and a jar, small enough for the start panel.
    LevelLayout& d = c.demo;
    d.level = 0;
    d.tap = {-230, 300};
    // Both valves are fixed turns, so the demo's stream reaches its jar without anyone opening a
    // valve.
    d.valves.push_back(Valve({-230, 60}, true, kDown, kRight, c.valveArea));
    d.valves.push_back(Valve({230, 60}, true, kRight, kDown, c.valveArea));
    d.pipes = {{{-230, 300}, {-230, 60}}, {{-230, 60}, {230, 60}}, {{230, 60}, {230, -200}}};
    d.containers.push_back({{230, -260}, 0});
    return c;
}

// ---------------------------------------------------------------------------------------------
// The tracer

namespace {

struct Box {
    float l, b, r, t;
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
};

Box Around(Point c, float w, float h) {
    return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
}

// The stream's rectangle: from its tail `p` one length along `d`, a width across.
Box StreamBox(const PipesContent& c, Point p, Point d) {
    const Point head{p.x + d.x * c.streamLength, p.y + d.y * c.streamLength};
    const float hw = c.streamWidth / 2;
    Box b{std::min(p.x, head.x), std::min(p.y, head.y), std::max(p.x, head.x),
          std::max(p.y, head.y)};
    // Along its travel the box runs from tail to head; only the other axis, still of zero size,
    // gets the stream's width.
    if (d.x != 0) {
        b.b = p.y - hw;
        b.t = p.y + hw;
    } else {
        b.l = p.x - hw;
        b.r = p.x + hw;
    }
    return b;
}

Box MouthBox(const PipesContent& c, const ContainerSpec& j) {
    // The mouth hangs from the jar's top edge: a default jar centred at y -480 has its top at
    // -417.5 and its mouth from -437.5 to -417.5.
    return Around({j.at.x, j.at.y + c.container.y / 2 - c.mouth.y / 2}, c.mouth.x, c.mouth.y);
}

struct Tracer {
    const PipesContent& c;
    const LevelLayout& l;
    std::vector<Route> routes;

    std::vector<int> Overlapping(const Box& s) const {
        std::vector<int> out;
        for (size_t i = 0; i < l.valves.size(); ++i)
            if (s.Overlaps(Around(l.valves[i].at, c.valveArea, c.valveArea))) out.push_back(int(i));
        return out;
    }

    // Moves the tail `p` along `d` until the route ends, adding one Route for each ending. A
    // setting is -1 while undecided, 0 when shut and 1 when open. The lists are taken by value
    // because each branch at an undecided valve needs its own history from there on.
    void Run(Point p, Point d, std::vector<int> setting, std::set<std::pair<int, int>> visited,
             std::vector<int> before, float distance, int bends, std::vector<int> met = {}) {
        const int limit = 40000;
        for (int step = 0; step < limit; ++step) {
            p = {p.x + d.x, p.y + d.y};
            distance += 1;
            const Box s = StreamBox(c, p, d);
            // Jars are tested before the board's edge and the valves, so a stream that touches a
            // mouth is taken whatever else it touches in that step.
            for (size_t j = 0; j < l.containers.size(); ++j)
                if (s.Overlaps(MouthBox(c, l.containers[j]))) {
                    Finish(int(j), setting, distance, bends, "", met);
                    return;
                }
            const Point head{p.x + d.x * c.streamLength, p.y + d.y * c.streamLength};
            if (head.x < c.board[0] || head.x > c.board[2] || head.y < c.board[1] ||
                head.y > c.board[3]) {
                Finish(-1, setting, distance, bends, "off the board");
                return;
            }
            std::vector<int> now = Overlapping(s);
            // A valve acts only in the step in which the stream first touches it. `before` is
            // updated even when the step is then skipped, so a valve first touched together with
            // another is not asked again later in the same crossing.
            std::vector<int> entered;
            for (int v : now)
                if (std::find(before.begin(), before.end(), v) == before.end())
                    entered.push_back(v);
            before = now;
            if (entered.size() != 1 || now.size() > 1) continue;  // two areas: straight on
            const int v = entered[0];
            const ValveSpec& valve = l.valves[size_t(v)];
            bool open = valve.fixed;
            if (!valve.fixed) {
                // Noted before the split, so both branches list the valve as met.
                met.push_back(v);
                if (setting[size_t(v)] < 0) {
                    // Both ways from here.
                    std::vector<int> shut = setting;
                    shut[size_t(v)] = 0;
                    // The shut branch runs to its end first, then this call goes on with the valve
                    // open. A row of three valves and a last turn thus gives four routes, the
                    // first of them with all three shut.
                    Run(p, d, shut, visited, before, distance, bends, met);
                    setting[size_t(v)] = 1;
                }
                open = setting[size_t(v)] == 1;
            }
            if (!open) continue;
            // Decided settings do not change within a branch, so bending at the same valve twice
            // means the stream would go round for ever.
            if (!visited.insert({v, valve.direction}).second) {
                Finish(-1, setting, distance, bends, "loop");
                return;
            }
            p = valve.next;
            d = DirectionVector(valve.direction);
            // The tail starts at `next`, so the stream's head is one length on.
            p = {p.x - d.x, p.y - d.y};
            // The jump to `next` adds nothing to the distance; RouteSeconds charges for it by the
            // bend.
            bends += 1;
            // Areas the stream already covers at its new place count as entered, so they do not
            // bend it again at once.
            before = Overlapping(StreamBox(c, valve.next, d));
        }
        Finish(-1, setting, distance, bends, "too long");
    }

    void Finish(int jar, const std::vector<int>& setting, float distance, int bends,
                const std::string& failure, const std::vector<int>& met = {}) {
        Route r;
        r.container = jar;
        r.type = jar >= 0 ? l.containers[size_t(jar)].type : -1;
        // Valves never met are still -1 in TraceRoutes and stay out of the list, as do fixed
        // turns, which are not given a setting there.
        for (size_t i = 0; i < setting.size(); ++i)
            if (setting[i] == 1) r.open.push_back(int(i));
        r.distance = distance;
        r.bends = bends;
        r.failure = failure;
        // The failing calls pass no `met`, so a lost route has an empty list even if it passed
        // valves.
        r.met = met;
        routes.push_back(r);
    }

    // The tail starts 0.8 of a length above the tap, so the head already shows below it: with a
    // tap at 580 and a length of 80, the tail is at 644 and the head at 564.
    Point Start() const { return {l.tap.x, l.tap.y + 0.8f * c.streamLength}; }
};

}  // namespace

std::vector<Route> TraceRoutes(const PipesContent& c, const LevelLayout& l) {
    Tracer t{c, l, {}};
    // Each valve starts undecided, which is what makes Run split.
    t.Run(t.Start(), {0, -1}, std::vector<int>(l.valves.size(), -1), {}, {}, 0, 0);
    return t.routes;
}

Route TraceWith(const PipesContent& c, const LevelLayout& l, const std::vector<bool>& open) {
    Tracer t{c, l, {}};
    std::vector<int> setting(l.valves.size(), 0);
    // Valves beyond the end of `open` stay shut and surplus entries are ignored. With nothing
    // undecided Run cannot split, so there is exactly one route.
    for (size_t i = 0; i < setting.size() && i < open.size(); ++i) setting[i] = open[i] ? 1 : 0;
    t.Run(t.Start(), {0, -1}, setting, {}, {}, 0, 0);
    return t.routes.empty() ? Route{} : t.routes.front();
}

float RouteSeconds(const PipesContent& c, const Route& r) {
    // The generated demo's route covers 742 units with two bends: 2.12 s of travel at speed 350,
    // plus twice the bend time.
    return r.distance / c.speed + float(r.bends) * PlayBend().seconds;
}

std::vector<std::string> ValidateContent(const PipesContent& c) {
    std::vector<std::string> problems;
    if (int(c.levels.size()) != kLevels)
        problems.push_back(std::to_string(c.levels.size()) + " levels, not 14");
    // Gathers the problems instead of stopping at the first, so one run reports them together.
    auto check = [&](const LevelLayout& l, int types, float interval, const std::string& name) {
        std::vector<int> seen(size_t(std::max(types, 0)), 0);
        for (const ContainerSpec& j : l.containers) {
            // Types out of range are reported but not counted, which also keeps the index into
            // `seen` valid.
            if (j.type < 0 || j.type >= types)
                problems.push_back(name + ": a jar of type " + std::to_string(j.type));
            else
                seen[size_t(j.type)] += 1;
        }
        for (int t = 0; t < types; ++t)
            if (seen[size_t(t)] != 1)
                problems.push_back(name + ": type " + std::to_string(t) + " has " +
                                   std::to_string(seen[size_t(t)]) + " jars");
        std::vector<bool> reached(size_t(std::max(types, 0)), false);
        for (const Route& r : TraceRoutes(c, l)) {
            if (!r.failure.empty()) {
                problems.push_back(name + ": a route ends " + r.failure);
                continue;
            }
            if (r.type >= 0 && r.type < types) reached[size_t(r.type)] = true;
            // Ten streams are released in turn, so after ten intervals the first is needed again
            // and must have finished its route.
            if (RouteSeconds(c, r) >= 10 * interval)
                problems.push_back(name + ": a route takes " + std::to_string(RouteSeconds(c, r)) +
                                   " s, the pool comes round in " + std::to_string(10 * interval));
        }
        // A jar may exist and still be out of reach, so this is checked apart from the jar count.
        for (int t = 0; t < types; ++t)
            if (!reached[size_t(t)])
                problems.push_back(name + ": no setting brings type " + std::to_string(t) +
                                   " to its jar");
    };
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const LevelLayout& l = c.levels[i];
        const int level = int(i) + 1;
        const std::string name = "level " + std::to_string(level);
        if (l.level != level) problems.push_back(name + ": numbered " + std::to_string(l.level));
        // Types and pacing follow the position in the list, not the layout's own number, so a
        // misnumbered layout is still checked as the level it stands for.
        check(l, DropTypesOfLevel(level), ReleaseInterval(level, false), name);
    }
    check(c.demo, 1, ReleaseInterval(0, false), "demo");
    return problems;
}

}  // namespace kq::pipes
