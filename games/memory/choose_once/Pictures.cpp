// Choose once's pictures (assets/choose_once/): three sets of eight sweets, one set to a colour
// (pink for meal 1, blue for meal 2 and the tutorial, green for meal 3), the life star, the table
// the sweets are served on and the kitchen behind it.
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

// Dough and cream keep the same colour in all three sets; only the parts drawn from the set's
// colour change.
const char* kDough = "#e8b36a";
const char* kCream = "#fff6ea";

// Sweet k (0..7) of colour `c` in a 160 x 160 tile.
Svg Sweet(const std::string& id, int k, const std::string& c) {
    Svg s(160, 160);
    // Outline, highlight and gradient are all derived from the one colour, so a new set needs just
    // another hex value.
    const std::string edge = Shade(c, -0.4);
    const std::string light = Mix(c, "#ffffff", 0.45);
    // The gradient is registered under the tile's own name, such as pink_1, which keeps the ids of
    // different sweets apart.
    std::string fill = s.RadialGradient(id, 62, 50, 110, {{0, light}, {1, Shade(c, -0.08)}});
    const Paint main = Paint::Fill(fill).WithStroke(edge, 5);
    // Shapes are painted in order, later ones over earlier ones, so moving a line within a case
    // changes what covers what.
    switch (k) {
        case 0:  // cupcake
            s.Polygon({36, 86, 124, 86, 110, 148, 50, 148},
                      Paint::Fill(kDough).WithStroke(Shade(kDough, -0.4), 5));
            for (double x : {58.0, 80.0, 102.0})
                s.Line(x, 90, x - 2, 144, Paint::Stroke(Shade(kDough, -0.3), 3));
            // The icing reaches down to y 90 and so hides the wrapper's top edge at 86.
            s.Path(PathData().M(28, 90).C(20, 50, 60, 30, 80, 34).C(100, 30, 140, 50, 132, 90).Z(),
                   main);
            s.Circle(80, 26, 12, Paint::Fill("#e53935").WithStroke("#8e1b1b", 3));
            break;
        case 1:  // donut
            s.Circle(80, 84, 62, Paint::Fill(kDough).WithStroke(Shade(kDough, -0.4), 5));
            s.Path(PathData()
                       .M(26, 78)
                       .C(30, 40, 130, 40, 134, 78)
                       .C(138, 110, 120, 116, 110, 108)
                       .C(96, 124, 64, 124, 50, 108)
                       .C(36, 118, 22, 104, 26, 78)
                       .Z(),
                   main);
            // The hole is a white disc painted over dough and icing, not a cut-out, so it stays
            // white on any background.
            s.Circle(80, 82, 20, Paint::Fill("#ffffff").WithStroke(Shade(kDough, -0.4), 5));
            break;
        case 2:  // ice cream cone
            s.Polygon({46, 76, 114, 76, 80, 154},
                      Paint::Fill(kDough).WithStroke(Shade(kDough, -0.4), 5));
            s.Line(58, 92, 96, 128, Paint::Stroke(Shade(kDough, -0.3), 3));
            s.Line(102, 92, 70, 126, Paint::Stroke(Shade(kDough, -0.3), 3));
            // Drawn after the cone: the scoop reaches y 96 (56 + 40) and covers the cone's flat
            // top at 76.
            s.Circle(80, 56, 40, main);
            break;
        case 3:  // wrapped candy
            s.Polygon({14, 50, 46, 80, 14, 110}, Paint::Fill(light).WithStroke(edge, 5));
            s.Polygon({146, 50, 114, 80, 146, 110}, Paint::Fill(light).WithStroke(edge, 5));
            // Spans x 36 to 124, so it covers the inner tips of both wrapper ends at 46 and 114.
            s.Ellipse(80, 80, 44, 34, main);
            s.Line(66, 50, 58, 108, Paint::Stroke("#ffffff", 6));
            s.Line(98, 52, 90, 110, Paint::Stroke("#ffffff", 6));
            break;
        case 4:  // lollipop
            s.Rect(74, 86, 12, 70, 5, Paint::Fill(kCream).WithStroke("#b39a7a", 3));
            // Hides the top of the stick, which starts at y 86 while the disc reaches 106.
            s.Circle(80, 58, 48, main);
            s.Path(PathData()
                       .M(80, 58)
                       .C(80, 40, 104, 40, 104, 58)
                       .C(104, 84, 60, 88, 56, 58)
                       .C(54, 26, 112, 22, 120, 56),
                   Paint::Stroke("#ffffff", 6));
            break;
        case 5:  // cherries
            s.Path(PathData().M(52, 104).Q(62, 40, 100, 18), Paint::Stroke("#4e7d2b", 6));
            s.Path(PathData().M(112, 110).Q(106, 50, 100, 18), Paint::Stroke("#4e7d2b", 6));
            s.Polygon({100, 18, 128, 10, 120, 30}, Paint::Fill("#6aa84f").WithStroke("#3b6d22", 3));
            // The cherries come after the stems and cover their lower ends; both stems and the
            // leaf meet at (100, 18).
            s.Circle(50, 114, 30, main);
            s.Circle(112, 118, 30, main);
            break;
        case 6:  // macaron
            s.Ellipse(80, 60, 60, 28, main);
            s.Rect(24, 70, 112, 18, 9, Paint::Fill(kCream).WithStroke("#c8b69a", 3));
            // The lower shell begins at y 76 and overlaps the filling, which ends at 88; the
            // filling in turn overlaps the upper shell.
            s.Ellipse(80, 104, 60, 28, main);
            break;
        // Takes k = 7, and would take any other number outside 0 to 6 as well.
        default:  // slice of cake
            s.Polygon({20, 70, 140, 40, 140, 140, 20, 140},
                      Paint::Fill(kCream).WithStroke("#b39a7a", 5));
            // A flat band of the plain colour inside the cream; the icing above it uses the
            // gradient and outline.
            s.Polygon({20, 96, 140, 80, 140, 98, 20, 112}, Paint::Fill(c));
            s.Polygon({20, 70, 140, 40, 140, 56, 20, 84}, main);
            s.Circle(110, 32, 12, Paint::Fill("#e53935").WithStroke("#8e1b1b", 3));
            break;
    }
    // One shine for every sweet, painted last so that no shape covers it.
    s.Ellipse(60, 48, 10, 6, Paint::Fill("#ffffff", 0.5));
    return s;
}

// A life: a gold star.
Svg Life() {
    Svg s(64, 64);
    s.Polygon(StarPoints(32, 34, 30, 13, 5), Paint::Fill("#ffc933").WithStroke("#b87800", 3));
    s.Circle(25, 24, 4, Paint::Fill("#ffffff", 0.6));
    return s;
}

// The tablecloth under the sweets, taller than wide.
Svg Table() {
    Svg s(900, 1100);
    s.Rect(0, 0, 900, 1100, 40, Paint::Fill("#fffaf2").WithStroke("#e2c9a6", 8));
    // Stripes 50 wide every 100, first down and then across. Both are partly transparent, so the
    // squares where they cross come out stronger and make a checked cloth.
    for (int x = 0; x < 900; x += 100) s.Rect(x, 0, 50, 1100, 0, Paint::Fill("#ffd9d9", 0.45));
    for (int y = 0; y < 1100; y += 100) s.Rect(0, y, 900, 50, 0, Paint::Fill("#ffd9d9", 0.45));
    return s;
}

// The kitchen wall behind: a window on the left, shelves on the right (mirrored right to left).
Svg Kitchen() {
    Svg s(1080, 1920);
    s.Rect(0, 0, 1080, 1920, 0, Paint::Fill("#f7efe2"));
    for (int y = 0; y < 1920; y += 120) s.Line(0, y, 1080, y, Paint::Stroke("#efe2cc", 4));
    s.Rect(70, 200, 300, 260, 16, Paint::Fill("#bfe6ff").WithStroke("#a07850", 14));
    // The bars cross in the middle of the window: 70 + 300 / 2 = 220 and 200 + 260 / 2 = 330.
    s.Line(220, 200, 220, 460, Paint::Stroke("#a07850", 10));
    s.Line(70, 330, 370, 330, Paint::Stroke("#a07850", 10));
    for (double y : {240.0, 380.0}) {
        s.Rect(700, y, 320, 18, 6, Paint::Fill("#a07850"));
        // Each jar starts its own height above y, so it stands on the shelf. On the lower shelf at
        // 380 the tallest begins at 290, clear of the upper shelf, which ends at 258.
        s.Rect(730, y - 70, 50, 70, 10, Paint::Fill("#e57373"));
        s.Rect(810, y - 90, 60, 90, 10, Paint::Fill("#64b5f6"));
        s.Rect(900, y - 60, 80, 60, 10, Paint::Fill("#81c784"));
    }
    return s;
}

}  // namespace

KQ_PICTURE_SET(ChooseOncePictures, "choose_once") {
    const std::pair<const char*, const char*> sets[] = {
        {"pink", "#f06292"}, {"blue", "#42a5f5"}, {"green", "#66bb6a"}};
    for (auto [name, colour] : sets) {
        std::vector<std::string> names;
        for (int k = 0; k < 8; ++k) {
            // Names count from 1 while k counts from 0, so the cupcake of the pink set is pink_1
            // and its slice of cake pink_8.
            const std::string n = std::string(name) + "_" + std::to_string(k + 1);
            set.Add(n, Sweet(n, k, colour));
            names.push_back(n);
        }
        // Called once per colour with that colour's eight names, as the same shapes come back in
        // the other sets.
        set.Distinct(names);
    }
    set.Add("life", Life());
    set.Add("table", Table());
    set.Add("kitchen", Kitchen());
}

}  // namespace kq::pictures
