// The squirrel's pictures (assets/squirrel/): the tree with its grid of knots, the leafy veil that
// hides it, the squirrel, the peanut at rest and in flight, branches pointing right (angle 0) in
// two lengths, the leaves around a branch, the peanut prints, the exit markers before and after
// a choice, the hint button for each price and switched off, the level banner, the tutorial's
// arrow and hand.
#include <string>
#include <tuple>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kInk = "#3b2a1a";
const char* kBark = "#8a5a34";
const char* kLeaf = "#4f9a3a";

// The tree behind the board: 936 x 1080 (13 x 15 cells of 72), a trunk, a round crown and a
// knot on every cell where a branch can stand.
Svg Tree() {
    Svg s(936, 1080);
    const std::string crown = s.RadialGradient("crown", 420, 420, 640,
                                               {{0, "#9bd36b"}, {0.7, "#62a844"}, {1, "#3f7f2e"}});
    const std::string trunk = s.LinearGradient("trunk", 380, 0, 556, 0,
                                               {{0, "#6d4326"}, {0.5, "#a06a3e"}, {1, "#5c381f"}});
    s.Path(PathData()
               .M(380, 1080)
               .C(400, 900, 410, 700, 430, 560)
               .L(506, 560)
               .C(526, 700, 536, 900, 556, 1080)
               .Z(),
           Paint::Fill(trunk).WithStroke(kInk, 4));
    s.Rect(18, 18, 900, 1044, 300, Paint::Fill(crown).WithStroke("#2f5e22", 6));
    // Leaf clusters along the crown's edge.
    const double clusters[][3] = {{90, 120, 70},   {300, 80, 72},  {640, 80, 72},  {850, 130, 70},
                                  {870, 420, 58},  {870, 700, 58}, {840, 960, 70}, {600, 1002, 70},
                                  {330, 1002, 70}, {90, 960, 70},  {64, 700, 58},  {64, 420, 58}};
    for (const auto& c : clusters)
        s.Circle(c[0], c[1], c[2], Paint::Fill("#57993c", 0.9).WithStroke("#2f5e22", 3));
    // The lanes the peanut flies along, and a knot at every cell.
    for (int i = -5; i <= 5; ++i) {
        const double x = 468 + 72.0 * i;
        s.Line(x, 108, x, 972, Paint::Stroke("#e9f7d9", 2));
    }
    for (int j = -6; j <= 6; ++j) {
        const double y = 540 - 72.0 * j;
        s.Line(108, y, 828, y, Paint::Stroke("#e9f7d9", 2));
    }
    for (int i = -5; i <= 5; ++i)
        for (int j = -6; j <= 6; ++j)
            s.Circle(468 + 72.0 * i, 540 - 72.0 * j, 7,
                     Paint::Fill("#7a5230").WithStroke(kInk, 1.5));
    return s;
}

// The veil over the tree once the branches are hidden: leaves all over, half see-through.
Svg Veil() {
    Svg s(936, 1080);
    s.Rect(18, 18, 900, 1044, 300, Paint::Fill("#2f6b25", 0.28));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 11; ++j) {
            const double x = 70 + 100.0 * i + (j % 2) * 50, y = 60 + 96.0 * j;
            if (x > 880) continue;
            s.BeginGroup("translate(" + Num(x) + " " + Num(y) + ") rotate(" +
                             Num((i * 37 + j * 53) % 180) + ")",
                         0.45);
            s.Path(PathData().M(-22, 0).Q(0, -16, 22, 0).Q(0, 16, -22, 0).Z(),
                   Paint::Fill("#3d8a2e").WithStroke("#2a5a20", 2));
            s.EndGroup();
        }
    return s;
}

Svg Squirrel() {
    Svg s(160, 160);
    const std::string fur = s.RadialGradient("fur", 70, 70, 90, {{0, "#e0955a"}, {1, "#b5652e"}});
    // The big tail curling up behind.
    s.Path(PathData()
               .M(96, 140)
               .C(160, 130, 160, 40, 120, 20)
               .C(100, 10, 84, 30, 100, 44)
               .C(128, 60, 124, 110, 88, 118)
               .Z(),
           Paint::Fill("#c9773c").WithStroke(kInk, 4));
    s.Path(PathData().M(112, 34).C(132, 50, 134, 100, 104, 112), Paint::Stroke("#e8a86e", 6));
    // Body and head.
    s.Ellipse(70, 110, 36, 40, Paint::Fill(fur).WithStroke(kInk, 4));
    s.Ellipse(74, 118, 20, 24, Paint::Fill("#f5d9b5"));
    s.Circle(62, 62, 30, Paint::Fill(fur).WithStroke(kInk, 4));
    s.Path(PathData().M(44, 42).L(40, 18).L(58, 34).Z(),
           Paint::Fill("#b5652e").WithStroke(kInk, 3));
    s.Path(PathData().M(72, 36).L(80, 14).L(86, 40).Z(),
           Paint::Fill("#b5652e").WithStroke(kInk, 3));
    s.Circle(52, 60, 6, Paint::Fill("#1a1410"));
    s.Circle(72, 60, 6, Paint::Fill("#1a1410"));
    s.Circle(54, 58, 2, Paint::Fill("#ffffff"));
    s.Circle(74, 58, 2, Paint::Fill("#ffffff"));
    s.Ellipse(62, 74, 5, 4, Paint::Fill("#4a2a18"));
    s.Path(PathData().M(54, 82).Q(62, 88, 70, 82), Paint::Stroke(kInk, 3));
    // Paws held up, as if to throw.
    s.Ellipse(50, 104, 10, 7, Paint::Fill("#b5652e").WithStroke(kInk, 3));
    s.Ellipse(86, 100, 10, 7, Paint::Fill("#b5652e").WithStroke(kInk, 3));
    s.Ellipse(56, 150, 14, 7, Paint::Fill("#9c5526").WithStroke(kInk, 3));
    s.Ellipse(88, 150, 14, 7, Paint::Fill("#9c5526").WithStroke(kInk, 3));
    return s;
}

// A peanut shell, long side across, in a 60 x 40 box; `flying` adds speed lines behind it.
Svg Peanut(bool flying) {
    Svg s(flying ? 90 : 60, 40);
    const double ox = flying ? 30 : 0;
    if (flying)
        for (int k = 0; k < 3; ++k)
            s.Line(4, 10 + 10.0 * k, 26, 10 + 10.0 * k, Paint::Stroke("#fff3c4", 4));
    const std::string shell =
        s.LinearGradient(flying ? "nutf" : "nut", 0, 4, 0, 36, {{0, "#f2cf8c"}, {1, "#c8914a"}});
    s.Path(PathData()
               .M(ox + 6, 20)
               .C(ox + 6, 4, ox + 26, 4, ox + 30, 12)
               .C(ox + 34, 4, ox + 54, 4, ox + 54, 20)
               .C(ox + 54, 36, ox + 34, 36, ox + 30, 28)
               .C(ox + 26, 36, ox + 6, 36, ox + 6, 20)
               .Z(),
           Paint::Fill(shell).WithStroke(kInk, 3));
    for (double x : {14.0, 22.0, 38.0, 46.0}) s.Circle(ox + x, 20, 2, Paint::Fill("#a87438"));
    return s;
}

// A branch growing to the right from its base at the left middle (where the peanut lands):
// `cells` long, 72 to a cell, 60 high, with an arrow at its tip pointing the way.
Svg Branch(int cells) {
    const double w = 72.0 * cells + 24;
    Svg s(w, 60);
    const std::string bark = s.LinearGradient("bark" + std::to_string(cells), 0, 18, 0, 42,
                                              {{0, "#c48a52"}, {1, "#6d4326"}});
    s.Path(PathData().M(14, 19).L(w - 30, 22).L(w - 30, 38).L(14, 41).Z(),
           Paint::Fill(bark).WithStroke(kInk, 4));
    s.Path(PathData().M(w - 34, 10).L(w - 4, 30).L(w - 34, 50).Z(),
           Paint::Fill("#ffd84a").WithStroke(kInk, 4));
    // A twig with a leaf on top, and the knot at the base.
    s.Path(PathData().M(w * 0.4, 22).L(w * 0.5, 8), Paint::Stroke(kBark, 5));
    s.Path(PathData().M(w * 0.5, 8).Q(w * 0.58, 0, w * 0.66, 8).Q(w * 0.58, 16, w * 0.5, 8).Z(),
           Paint::Fill(kLeaf).WithStroke("#2a5a20", 2));
    s.Circle(14, 30, 13, Paint::Fill("#6d4326").WithStroke(kInk, 4));
    return s;
}

Svg Leaf() {
    Svg s(40, 24);
    s.Path(PathData().M(2, 12).Q(20, -4, 38, 12).Q(20, 28, 2, 12).Z(),
           Paint::Fill("#79c04f").WithStroke("#2a5a20", 2));
    s.Line(4, 12, 34, 12, Paint::Stroke("#2a5a20", 1.5));
    return s;
}

// A print the peanut leaves where it passed: a broken shell half, or crumbs.
Svg ShellPrint() {
    Svg s(36, 36);
    s.Path(PathData().M(6, 22).C(6, 8, 30, 8, 30, 22).Q(18, 16, 6, 22).Z(),
           Paint::Fill("#e2b877", 0.9).WithStroke("#8a5a34", 2));
    return s;
}

Svg CrumbPrint() {
    Svg s(36, 36);
    for (auto [x, y, r] :
         {std::tuple{10.0, 12.0, 4.0}, {22.0, 9.0, 3.0}, {26.0, 22.0, 4.5}, {13.0, 26.0, 3.5}})
        s.Circle(x, y, r, Paint::Fill("#d7a461", 0.95).WithStroke("#8a5a34", 1.5));
    return s;
}

// An exit: a hole in a wooden disc; chosen, it glows gold.
Svg Marker(bool pressed) {
    Svg s(100, 100);
    const std::string wood =
        s.RadialGradient(pressed ? "woodp" : "wood", 40, 36, 60,
                         pressed ? std::vector<Stop>{{0, "#fff4a8"}, {1, "#f0b21e"}}
                                 : std::vector<Stop>{{0, "#d9a66c"}, {1, "#8a5a34"}});
    if (pressed) s.Circle(50, 50, 48, Paint::Fill("#fff1a0", 0.7));
    s.Circle(50, 50, 40, Paint::Fill(wood).WithStroke(kInk, 5));
    s.Circle(50, 50, 26, Paint::Stroke(pressed ? "#c98a10" : "#6d4326", 3));
    s.Ellipse(50, 54, 16, 14, Paint::Fill("#2a1a0e").WithStroke(kInk, 2));
    return s;
}

// The hint button: a bulb over a coin stack of `coins` coins on a disc whose colour tells the
// price; switched off it is grey.
Svg Hint(int coins, bool off) {
    Svg s(160, 160);
    const char* discs[6] = {"#9a9a9a", "#4aa3df", "#3dbb7a", "#8e6bd8", "#e07b39", "#d94b6a"};
    const std::string glass = off ? "#c9c9c9" : "#ffe45c";
    s.Circle(80, 80, 74, Paint::Fill(discs[off ? 0 : coins]).WithStroke(kInk, 5));
    s.Circle(80, 62, 34, Paint::Fill(glass).WithStroke(kInk, 4));
    s.Rect(66, 92, 28, 16, 4, Paint::Fill("#8b8b8b").WithStroke(kInk, 3));
    if (!off) s.Path(PathData().M(68, 60).Q(80, 40, 92, 60), Paint::Stroke("#ffffff", 4));
    for (int k = 0; k < coins; ++k)
        s.Ellipse(118, 128 - 9.0 * k, 18, 7,
                  Paint::Fill(off ? "#b0b0b0" : "#f7c53b").WithStroke(kInk, 2.5));
    return s;
}

Svg Banner() {
    Svg s(640, 130);
    s.Path(PathData().M(0, 30).L(60, 30).L(60, 110).L(0, 110).L(24, 70).Z(),
           Paint::Fill("#a0663a").WithStroke(kInk, 4));
    s.Path(PathData().M(640, 30).L(580, 30).L(580, 110).L(640, 110).L(616, 70).Z(),
           Paint::Fill("#a0663a").WithStroke(kInk, 4));
    const std::string g =
        s.LinearGradient("board", 0, 10, 0, 120, {{0, "#e6b57a"}, {1, "#b9804a"}});
    s.Rect(40, 10, 560, 100, 22, Paint::Fill(g).WithStroke(kInk, 5));
    return s;
}

// The tutorial's arrow at the squirrel, pointing down onto it.
Svg Arrow() {
    Svg s(80, 120);
    s.Path(PathData().M(28, 4).L(52, 4).L(52, 70).L(74, 70).L(40, 116).L(6, 70).L(28, 70).Z(),
           Paint::Fill("#ffdf3a").WithStroke(kInk, 4));
    return s;
}

}  // namespace

KQ_PICTURE_SET(SquirrelPictures, "squirrel") {
    set.Add("tree", Tree());
    set.Add("veil", Veil());
    set.Add("squirrel", Squirrel());
    set.Add("peanut", Peanut(false));
    set.Add("peanut_flying", Peanut(true));
    set.Add("branch_1", Branch(1));
    set.Add("branch_2", Branch(2));
    set.Add("leaf", Leaf());
    set.Add("print_shell", ShellPrint());
    set.Add("print_crumbs", CrumbPrint());
    set.Add("marker", Marker(false));
    set.Add("marker_pressed", Marker(true));
    for (int k = 1; k <= 5; ++k) set.Add("hint_" + std::to_string(k), Hint(k, false));
    set.Add("hint_off", Hint(0, true));
    set.Add("banner", Banner());
    set.Add("arrow", Arrow());
    set.Add("hand", PointingHand(kInk));
    set.Distinct({"marker", "marker_pressed"});
    set.Distinct({"hint_1", "hint_2", "hint_3", "hint_4", "hint_5", "hint_off"});
    set.Distinct({"print_shell", "print_crumbs"});
}

}  // namespace kq::pictures
