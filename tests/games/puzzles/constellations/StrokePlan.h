// Stroke plans for the constellation tests: the solution's lines one stroke each, and a wrong
// drawing (all lines but one, then a line to an "E" star along which no other star lies).
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/puzzles/constellations/ConstellationRules.h"

namespace kq::constellations::testing {

using Strokes = std::vector<std::pair<std::string, std::string>>;

inline Strokes RightDrawing(const Attempt& a) {
    Strokes out;
    for (const std::string& line : a.solution) out.push_back(LineStars(line));
    return out;
}

inline Strokes WrongDrawing(const Attempt& a) {
    Strokes out = RightDrawing(a);
    out.pop_back();
    auto clear = [&](const Star& p, const Star& q) {
        for (const Star& s : a.stars) {
            if (s.name == p.name || s.name == q.name) continue;
            const double dx = q.x - p.x, dy = q.y - p.y;
            double u = ((s.x - p.x) * dx + (s.y - p.y) * dy) / (dx * dx + dy * dy);
            u = u < 0 ? 0 : u > 1 ? 1 : u;
            if (std::hypot(p.x + u * dx - s.x, p.y + u * dy - s.y) < 0.15) return false;
        }
        return true;
    };
    for (const Star& q : a.stars) {
        if (q.name.find('E') == std::string::npos) continue;
        for (const Star& p : a.stars)
            if (p.name.find('E') == std::string::npos && clear(p, q)) {
                out.emplace_back(p.name, q.name);
                return out;
            }
    }
    return {};  // no clear line to an outside star (the content test rules this out)
}

}  // namespace kq::constellations::testing
