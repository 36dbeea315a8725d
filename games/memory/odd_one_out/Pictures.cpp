// Odd one out's pictures (assets/odd_one_out/): three colour families (blue, yellow, green) of six
// shapes each in that colour's shades, the pointing hand, the life heart, the burst where a
// life goes and the board.
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const double kPi = 3.14159265358979323846;

std::vector<double> RegularPolygon(double cx, double cy, double r, int n, double turn) {
    std::vector<double> xy;
    for (int k = 0; k < n; ++k) {
        const double a = turn + 2 * kPi * k / n;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy + r * std::sin(a));
    }
    return xy;
}

// Shape k (0..5) in a 160 x 160 tile of `colour`.
Svg Shape(const std::string& id, int k, const std::string& colour) {
    Svg s(160, 160);
    const std::string edge = Shade(colour, -0.35);
    std::string fill = s.RadialGradient(
        id, 60, 52, 110, {{0, Mix(colour, "#ffffff", 0.45)}, {1, Shade(colour, -0.1)}});
    const Paint p = Paint::Fill(fill).WithStroke(edge, 6);
    switch (k) {
        case 0:
            s.Circle(80, 80, 64, p);
            break;
        case 1:
            s.Rect(18, 18, 124, 124, 22, p);
            break;
        case 2:
            s.Polygon({80, 12, 148, 140, 12, 140}, p);
            break;
        case 3:
            s.Polygon(StarPoints(80, 84, 72, 30, 5), p);
            break;
        case 4:
            s.Path(PathData()
                       .M(80, 146)
                       .C(20, 104, 6, 70, 20, 42)
                       .C(34, 14, 70, 16, 80, 44)
                       .C(90, 16, 126, 14, 140, 42)
                       .C(154, 70, 140, 104, 80, 146)
                       .Z(),
                   p);
            break;
        default:
            s.Polygon(RegularPolygon(80, 80, 68, 6, kPi / 6), p);
            break;
    }
    // A shine, the same on every shape.
    s.Ellipse(58, 52, 14, 9, Paint::Fill("#ffffff", 0.55));
    return s;
}

// The burst where a life goes.
Svg Burst() {
    Svg s(120, 120);
    s.Polygon(StarPoints(60, 60, 58, 26, 8), Paint::Fill("#ffb300").WithStroke("#e65100", 3));
    s.Polygon(StarPoints(60, 60, 32, 14, 8), Paint::Fill("#fff3a0"));
    return s;
}


// The board under the places, and the cell each place stands on.
Svg Board() {
    Svg s(1000, 1000);
    std::string fill = s.LinearGradient("board", 0, 0, 0, 1000, {{0, "#fff8ef"}, {1, "#f3e6d3"}});
    s.Rect(8, 8, 984, 984, 48, Paint::Fill(fill).WithStroke("#d4b896", 10));
    return s;
}

Svg Cell() {
    Svg s(200, 200);
    s.Rect(4, 4, 192, 192, 28, Paint::Fill("#ffffff", 0.8).WithStroke("#ecdcc4", 3));
    return s;
}

}  // namespace

KQ_PICTURE_SET(OddPictures, "odd_one_out") {
    struct Family {
        const char* name;
        std::vector<const char*> shades;
    };
    const Family families[] = {
        {"blue", {"#1e63c9", "#3f8cff", "#5fb3ff", "#2a4fa8", "#6c8ff0", "#1d9bd1"}},
        {"yellow", {"#f2b600", "#ffd23f", "#ffb020", "#e6c200", "#ffe46b", "#f59f00"}},
        {"green", {"#2e9e44", "#5cc46a", "#1f7a3a", "#8fd14f", "#3dbb8c", "#6aa84f"}},
    };
    for (const Family& f : families) {
        std::vector<std::string> names;
        for (int k = 0; k < 6; ++k) {
            const std::string name = std::string(f.name) + "_" + std::to_string(k);
            set.Add(name, Shape(name, k, f.shades[size_t(k)]));
            names.push_back(name);
        }
        set.Distinct(names);
    }
    set.Add("hand", PointingHand("#8a5a3c"));
    set.Add("burst", Burst());
    set.Add("heart", LifeHeart("#f0435a", "#9e1b2e"));
    set.Add("board", Board());
    set.Add("cell", Cell());
}

}  // namespace kq::pictures
