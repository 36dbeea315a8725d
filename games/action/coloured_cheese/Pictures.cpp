// The coloured cheese pictures (assets/coloured_cheese/): a cheese wedge, a colour portion and a
// mouse (four running frames and a trapped pose) in each of the six colours, the hole, the
// mousetrap open and sprung, the pepper, the cookie, a footprint, a heart, a crumb, the track
// tiles of play and tutorial, the mouse's home, the bonus clock, and the tutorial's hand, arrow
// and swipe paths.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kInk = "#2a1d12";

struct Colour {
    const char* name;
    const char* hex;
};
// In the order the levels bring them in.
const Colour kColours[] = {{"brown", "#7a4a1c"},  {"blue", "#3b7ddd"},   {"green", "#3cae48"},
                           {"orange", "#ff9326"}, {"purple", "#9a52d8"}, {"red", "#ee2a2a"}};

// A wedge of cheese, seen from the side, in the colour's tint with its holes.
Svg Cheese(const std::string& id, const std::string& colour) {
    Svg s(120, 100);
    const std::string top =
        s.LinearGradient(id + "_t", 0, 10, 0, 46, {{0, Mix(colour, "#ffffff", 0.55)}, {1, colour}});
    const std::string side =
        s.LinearGradient(id + "_s", 0, 40, 0, 96, {{0, colour}, {1, Shade(colour, -0.3)}});
    const std::string rim = Shade(colour, -0.55);
    s.Polygon({8, 42, 112, 42, 112, 92, 8, 92}, Paint::Fill(side).WithStroke(rim, 4));
    s.Polygon({8, 42, 80, 8, 112, 42}, Paint::Fill(top).WithStroke(rim, 4));
    const std::string holes = Shade(colour, -0.4);
    s.Circle(36, 62, 9, Paint::Fill(holes));
    s.Circle(72, 74, 12, Paint::Fill(holes));
    s.Circle(96, 56, 6, Paint::Fill(holes));
    s.Ellipse(70, 30, 8, 4, Paint::Fill(holes));
    s.Circle(20, 84, 5, Paint::Fill(holes));
    return s;
}

// A colour portion: a glowing stream of the colour as tall as the three lanes, with drops and a
// flask on top, so that a mouse in any lane runs through it.
Svg Portion(const std::string& id, const std::string& colour) {
    Svg s(90, 400);
    const std::string glow = s.LinearGradient(id + "_g", 0, 0, 90, 0,
                                              {{0, colour, 0},
                                               {0.3, colour, 0.75},
                                               {0.5, Mix(colour, "#ffffff", 0.3), 0.95},
                                               {0.7, colour, 0.75},
                                               {1, colour, 0}});
    s.Rect(0, 40, 90, 360, 30, Paint::Fill(glow));
    for (int i = 0; i < 7; ++i) {
        const double y = 80 + i * 46;
        const double x = 45 + ((i % 3) - 1) * 14;
        s.Path(PathData().M(x, y - 14).Q(x + 10, y, x, y + 8).Q(x - 10, y, x, y - 14).Z(),
               Paint::Fill(Mix(colour, "#ffffff", 0.35)).WithStroke(Shade(colour, -0.4), 2));
    }
    // The flask.
    const std::string glass =
        s.RadialGradient(id + "_f", 38, 36, 30, {{0, Mix(colour, "#ffffff", 0.6)}, {1, colour}});
    s.Rect(37, 2, 16, 16, 3, Paint::Fill("#c9a27a").WithStroke(kInk, 3));
    s.Circle(45, 40, 24, Paint::Fill(glass).WithStroke(Shade(colour, -0.55), 4));
    s.Ellipse(37, 32, 6, 4, Paint::Fill("#ffffff", 0.8));
    return s;
}

// The mouse running to the right. `frame` 0-3 moves the legs through a stride; `trapped` gives
// the flattened pose with crossed eyes.
Svg Mouse(const std::string& id, const std::string& colour, int frame, bool trapped) {
    Svg s(170, 110);
    const std::string fur = s.RadialGradient(
        id + "_fur", 80, 45, 70, {{0, Mix(colour, "#ffffff", 0.35)}, {1, Shade(colour, -0.2)}});
    const std::string line = Shade(colour, -0.6);
    const double squash = trapped ? 0.72 : 1.0;
    const double bodyY = trapped ? 70 : 58;
    // The tail curls behind.
    const double wag = (frame % 2) ? 6 : -6;
    s.Path(PathData().M(30, bodyY).C(8, bodyY - 10 + wag, 4, bodyY + 26, 18, bodyY + 30),
           Paint::Stroke("#f4a6b4", 5));
    // Legs: four positions of a stride.
    if (!trapped) {
        const double swing[4] = {-12, -4, 12, 4};
        const double back = swing[frame % 4], front = swing[(frame + 2) % 4];
        for (auto [x, dx] : {std::pair{58.0, back}, std::pair{112.0, front}}) {
            s.Path(PathData().M(x, 78).L(x + dx, 100), Paint::Stroke(line, 8));
            s.Ellipse(x + dx + 3, 101, 8, 4, Paint::Fill("#f4a6b4").WithStroke(line, 2));
        }
    }
    s.Ellipse(84, bodyY, 58, 32 * squash, Paint::Fill(fur).WithStroke(line, 4));
    // Head, ear, eye, nose, whiskers.
    const double hx = 136, hy = bodyY - 6 * squash;
    s.Ellipse(hx, hy, 24, 20 * squash, Paint::Fill(fur).WithStroke(line, 4));
    s.Path(PathData().M(hx + 20, hy - 2).L(hx + 34, hy + 4).L(hx + 18, hy + 10).Z(),
           Paint::Fill(fur).WithStroke(line, 3));
    s.Circle(hx + 34, hy + 4, 5, Paint::Fill("#f07a92").WithStroke(line, 2));
    s.Circle(hx - 14, hy - 22 * squash, 15, Paint::Fill("#f4a6b4").WithStroke(line, 4));
    if (trapped) {
        for (double d : {-5.0, 5.0})
            s.Line(hx + 4 - 5, hy - 8 + d * 0, hx + 4 + 5, hy - 8 + d * 1.6,
                   Paint::Stroke(kInk, 3));
        s.Line(hx + 4 - 5, hy, hx + 4 + 5, hy - 8, Paint::Stroke(kInk, 3));
    } else {
        s.Circle(hx + 6, hy - 6, 5, Paint::Fill(kInk));
        s.Circle(hx + 8, hy - 8, 1.6, Paint::Fill("#ffffff"));
    }
    for (double dy : {-4.0, 4.0})
        s.Line(hx + 26, hy + 6, hx + 44, hy + 6 + dy * 2, Paint::Stroke(kInk, 1.5));
    return s;
}

Svg Hole() {
    Svg s(130, 80);
    const std::string pit = s.RadialGradient("pit", 65, 44, 60, {{0, "#050302"}, {1, "#3a2a1c"}});
    s.Ellipse(65, 42, 60, 32, Paint::Fill("#7a5a3a").WithStroke("#4a3420", 4));
    s.Ellipse(65, 44, 50, 24, Paint::Fill(pit));
    return s;
}

Svg Trap(bool sprung) {
    Svg s(130, 100);
    s.Rect(6, 58, 118, 32, 6, Paint::Fill("#d9a066").WithStroke("#7a4a1e", 4));
    for (double x : {30.0, 60.0, 90.0}) s.Line(x, 62, x + 6, 86, Paint::Stroke("#b9844e", 2));
    s.Circle(65, 62, 7, Paint::Fill("#9aa3ad").WithStroke("#4a525c", 3));
    if (sprung) {
        // The bar has snapped shut over the board.
        s.Rect(14, 46, 104, 12, 4, Paint::Fill("#c0c6ce").WithStroke("#4a525c", 3));
        for (double x : {26.0, 50.0, 74.0, 98.0})
            s.Polygon({x, 44, x + 6, 32, x + 12, 44},
                      Paint::Fill("#ffd23f").WithStroke("#8a5a08", 2));
    } else {
        // Open: the bar stands back, the bait on the plate.
        s.Path(PathData().M(65, 62).L(20, 14).L(26, 10).L(70, 58), Paint::Stroke("#8f98a3", 6));
        s.Polygon({82, 56, 104, 44, 112, 56}, Paint::Fill("#ffd23f").WithStroke("#8a5a08", 3));
    }
    return s;
}

Svg Pepper() {
    Svg s(120, 80);
    const std::string skin =
        s.LinearGradient("pep", 0, 20, 0, 70, {{0, "#ff6a4a"}, {0.5, "#e0231c"}, {1, "#8c0d0a"}});
    s.Path(PathData().M(26, 30).C(50, 12, 90, 18, 112, 60).C(80, 54, 46, 62, 24, 50).Z(),
           Paint::Fill(skin).WithStroke("#6a0806", 4));
    s.Path(PathData().M(28, 36).C(16, 30, 12, 20, 18, 10), Paint::Stroke("#2f8a2a", 7));
    s.Ellipse(26, 40, 9, 12, Paint::Fill("#3caa34").WithStroke("#1f5a1c", 3));
    s.Path(PathData().M(48, 28).C(64, 22, 80, 26, 92, 38), Paint::Stroke("#ffb3a0", 4));
    return s;
}

Svg Cookie() {
    Svg s(100, 100);
    const std::string dough =
        s.RadialGradient("dough", 40, 38, 56, {{0, "#f5cf8e"}, {1, "#c98c45"}});
    s.Circle(50, 50, 44, Paint::Fill(dough).WithStroke("#7a4a1e", 4));
    const double chips[][2] = {{34, 32}, {62, 28}, {70, 56}, {44, 62}, {28, 52}, {56, 76}};
    for (const auto& c : chips) s.Ellipse(c[0], c[1], 6, 5, Paint::Fill("#4a2a12"));
    return s;
}

Svg Foot() {
    Svg s(40, 40);
    s.Ellipse(20, 26, 10, 8, Paint::Fill("#ffffff"));
    for (auto [x, y] : {std::pair{9.0, 13.0}, {17.0, 8.0}, {25.0, 8.0}, {32.0, 13.0}})
        s.Circle(x, y, 4, Paint::Fill("#ffffff"));
    return s;
}

Svg Crumb() {
    Svg s(30, 30);
    s.Polygon({4, 10, 16, 3, 27, 12, 22, 26, 8, 24}, Paint::Fill("#ffffff"));
    return s;
}

// One tile of the track: a wall at the top, the three lanes of a wooden shelf, and a floor. The
// lanes lie at 1.3, 0 and -1.3 units around the middle (100 pixels a unit).
Svg Track(const std::string& id, const std::string& wall, const std::string& wood) {
    Svg s(1558, 1000);
    const std::string paper =
        s.LinearGradient(id + "_w", 0, 0, 0, 300, {{0, Shade(wall, 0.2)}, {1, wall}});
    s.Rect(0, 0, 1558, 300, 0, Paint::Fill(paper));
    for (int i = 0; i < 20; ++i)
        s.Rect(i * 80 + 20, 0, 26, 300, 0, Paint::Fill(Shade(wall, -0.08)));
    const std::string plank = s.LinearGradient(id + "_p", 0, 300, 0, 700,
                                               {{0, Shade(wood, 0.15)}, {1, Shade(wood, -0.1)}});
    s.Rect(0, 300, 1558, 400, 0, Paint::Fill(plank));
    for (double y : {365.0, 435.0, 565.0, 635.0})
        s.Line(0, y, 1558, y, Paint::Stroke(Shade(wood, -0.25), 3));
    // Lane grooves at 1.3, 0, -1.3 (y 370, 500, 630), and the boards' joints.
    for (double y : {370.0, 500.0, 630.0})
        s.Rect(0, y - 4, 1558, 8, 4, Paint::Fill(Shade(wood, -0.35), 0.45));
    for (int i = 0; i < 6; ++i) {
        const double x = 120 + i * 260;
        s.Line(x, 300 + (i % 2) * 130, x, 430 + (i % 2) * 130, Paint::Stroke(Shade(wood, -0.3), 3));
    }
    s.Rect(0, 292, 1558, 16, 0, Paint::Fill(Shade(wood, -0.45)));
    s.Rect(0, 692, 1558, 16, 0, Paint::Fill(Shade(wood, -0.45)));
    const std::string floor =
        s.LinearGradient(id + "_f", 0, 700, 0, 1000, {{0, "#8a6a4a"}, {1, "#5a4028"}});
    s.Rect(0, 708, 1558, 292, 0, Paint::Fill(floor));
    for (int i = 0; i < 12; ++i)
        s.Rect(i * 140, 760 + (i % 2) * 90, 100, 40, 8, Paint::Fill("#6a4c30", 0.6));
    return s;
}

// The mouse's home: an arched hole in a little wooden house.
Svg Home() {
    Svg s(260, 300);
    s.Polygon({20, 110, 130, 14, 240, 110}, Paint::Fill("#c0392b").WithStroke("#6e1f16", 6));
    s.Rect(34, 104, 192, 186, 10, Paint::Fill("#e8c28a").WithStroke("#7a4a1e", 6));
    s.Path(PathData().M(84, 290).L(84, 200).A(46, 46, 0, false, true, 176, 200).L(176, 290).Z(),
           Paint::Fill("#1d120a").WithStroke("#7a4a1e", 5));
    s.Circle(130, 150, 18, Paint::Fill("#9ad4ff").WithStroke("#7a4a1e", 4));
    s.Rect(60, 284, 140, 12, 4, Paint::Fill("#7a4a1e"));
    return s;
}

Svg Clock() {
    Svg s(120, 130);
    s.Rect(50, 4, 20, 14, 3, Paint::Fill("#c9ccd6").WithStroke("#4a4f68", 3));
    s.Circle(60, 72, 52, Paint::Fill("#fffdf4").WithStroke("#e0a41e", 8));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        s.Line(60 + 40 * std::cos(a), 72 + 40 * std::sin(a), 60 + 46 * std::cos(a),
               72 + 46 * std::sin(a), Paint::Stroke("#4a4f68", 3));
    }
    s.Line(60, 72, 60, 38, Paint::Stroke("#d0312d", 5));
    s.Line(60, 72, 82, 80, Paint::Stroke("#4a4f68", 5));
    return s;
}

Svg Arrow() {
    Svg s(100, 120);
    s.Polygon({30, 6, 70, 6, 70, 60, 94, 60, 50, 114, 6, 60, 30, 60},
              Paint::Fill("#ffd23f").WithStroke("#8a5a08", 5));
    return s;
}

// The drawn path of a swipe lesson: a dotted line bending from one lane to the next.
Svg SwipePath(bool up) {
    Svg s(120, 300);
    const double from = up ? 280 : 20, to = up ? 20 : 280;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double y = from + (to - from) * t;
        const double x = 60 + 30 * std::sin(t * M_PI);
        s.Circle(x, y, 9, Paint::Fill("#ffffff", 0.9).WithStroke("#3b7ddd", 3));
    }
    const double tip = to, dir = up ? 1 : -1;
    s.Polygon({40, tip + 30 * dir, 60, tip, 80, tip + 30 * dir}, Paint::Fill("#3b7ddd"));
    return s;
}

}  // namespace

KQ_PICTURE_SET(ColouredCheesePictures, "coloured_cheese") {
    std::vector<std::string> cheeses, portions, mice;
    for (const Colour& c : kColours) {
        const std::string n = c.name;
        set.Add("cheese_" + n, Cheese("c_" + n, c.hex));
        set.Add("portion_" + n, Portion("p_" + n, c.hex));
        for (int f = 0; f < 4; ++f)
            set.Add("mouse_" + n + "_" + std::to_string(f),
                    Mouse("m_" + n + std::to_string(f), c.hex, f, false));
        set.Add("mouse_" + n + "_trapped", Mouse("t_" + n, c.hex, 0, true));
        cheeses.push_back("cheese_" + n);
        portions.push_back("portion_" + n);
        mice.push_back("mouse_" + n + "_0");
    }
    set.Add("hole", Hole());
    set.Add("mousetrap", Trap(false));
    set.Add("mousetrap_sprung", Trap(true));
    set.Add("pepper", Pepper());
    set.Add("cookie", Cookie());
    set.Add("foot", Foot());
    set.Add("heart", LifeHeart("#e8344a", "#7a0a18"));
    set.Add("crumb", Crumb());
    set.Add("track", Track("tr", "#f3e2b8", "#b07a44"));
    set.Add("track_tutorial", Track("tt", "#cfe8f7", "#c59a62"));
    set.Add("home", Home());
    set.Add("clock", Clock());
    set.Add("hand", PointingHand("#8a5a3a"));
    set.Add("arrow", Arrow());
    set.Add("path_up", SwipePath(true));
    set.Add("path_down", SwipePath(false));
    set.Distinct(cheeses);
    set.Distinct(portions);
    set.Distinct(mice);
    set.Distinct({"hole", "mousetrap", "pepper", "cookie"});
    set.Distinct({"mousetrap", "mousetrap_sprung"});
}

}  // namespace kq::pictures
