// The in-game shell's pictures (assets/framework/shell/): the count-down's three numbers and the
// score board's trophy and laurel.
#include <cmath>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

// A number drawn as a thick white line with a dark edge, in a 256 x 256 box.
void Numeral(Svg& s, int n, const std::string& edge) {
    PathData d;
    if (n == 1) d.M(106, 96).L(136, 74).L(136, 184);
    if (n == 2)
        d.M(94, 104).C(94, 70, 164, 64, 162, 106).C(160, 134, 118, 150, 94, 184).L(166, 184);
    if (n == 3)
        d.M(96, 86)
            .C(118, 66, 166, 70, 160, 102)
            .C(156, 124, 132, 127, 120, 128)
            .C(138, 128, 168, 134, 164, 158)
            .C(160, 192, 110, 194, 92, 170);
    s.Path(d, Paint::Stroke(edge, 36));
    s.Path(d, Paint::Stroke("#ffffff", 22));
}

}  // namespace

KQ_PICTURE_SET(ShellPictures, "framework/shell") {
    // The count-down: a glossy disc in a ring of rays, red at 3, orange at 2, green at 1.
    struct Count {
        int n;
        const char *light, *dark;
    };
    for (const Count& c : {Count{3, "#ff6f61", "#c62828"}, Count{2, "#ffb74d", "#e65100"},
                           Count{1, "#81c784", "#1b7a32"}}) {
        const std::string id = "count_" + std::to_string(c.n);
        Svg s(256, 256);
        for (int i = 0; i < 12; ++i)
            s.BeginGroup("rotate(" + Num(30.0 * i) + " 128 128)")
                .Polygon({120, 4, 136, 4, 130, 40, 126, 40}, Paint::Fill(c.light, 0.55))
                .EndGroup();
        const std::string fill =
            s.RadialGradient(id + "_disc", 100, 90, 120, {{0, c.light}, {1, c.dark}});
        s.Circle(128, 128, 90, Paint::Fill(Shade(c.dark, -0.35)));
        s.Circle(128, 124, 88, Paint::Fill(fill).WithStroke("#ffffff", 8));
        s.Ellipse(104, 80, 44, 20, Paint::Fill("#ffffff", 0.3));
        Numeral(s, c.n, Shade(c.dark, -0.3));
        set.Add(id, s);
    }
    set.Distinct({"count_3", "count_2", "count_1"});
    // The light the numbers stand in: a soft glow fading to nothing.
    Svg glow(256, 256);
    const std::string light =
        glow.RadialGradient("count_light", 128, 128, 128,
                            {{0, "#ffffff", 0.55}, {0.45, "#bcd4ff", 0.3}, {1, "#6f95e8", 0}});
    glow.Circle(128, 128, 128, Paint::Fill(light));
    set.Add("count_glow", glow);

    // The score board's trophy, standing on the board's top edge.
    Svg cup(200, 200);
    const std::string gold = cup.LinearGradient("cup_gold", 50, 20, 150, 140,
                                                {{0, "#fff1a8"}, {0.5, "#ffc107"}, {1, "#e08e00"}});
    cup.Path(PathData().M(56, 44).C(18, 44, 20, 96, 66, 100), Paint::Stroke("#e0a000", 10));
    cup.Path(PathData().M(144, 44).C(182, 44, 180, 96, 134, 100), Paint::Stroke("#e0a000", 10));
    cup.Path(PathData()
                 .M(50, 30)
                 .L(150, 30)
                 .C(150, 96, 128, 120, 100, 122)
                 .C(72, 120, 50, 96, 50, 30)
                 .Z(),
             Paint::Fill(gold).WithStroke("#b36b00", 5));
    cup.Rect(90, 120, 20, 26, 4, Paint::Fill("#ffb300").WithStroke("#b36b00", 4));
    cup.Rect(62, 144, 76, 18, 6, Paint::Fill("#ffca28").WithStroke("#b36b00", 4));
    cup.Rect(50, 160, 100, 26, 8, Paint::Fill("#6d4c41").WithStroke("#3e2723", 4));
    cup.Rect(76, 168, 48, 10, 4, Paint::Fill("#ffd54f"));
    cup.Polygon(StarPoints(100, 70, 22, 9.5, 5), Paint::Fill("#ffffff", 0.9));
    cup.Path(PathData().M(64, 40).Q(62, 74, 78, 96), Paint::Stroke("#fffbe6", 6));
    set.Add("trophy", cup);

    // A laurel around the new top score's avatar: two branches of leaves meeting below.
    Svg laurel(420, 420);
    laurel.Circle(210, 210, 176, Paint::Fill("#fff4d6").WithStroke("#ffcf4d", 6));
    const double cx = 210, cy = 210, r = 188, deg = 3.14159265358979 / 180;
    auto at = [&](double theta) {
        return std::pair{cx + r * std::cos(theta * deg), cy + r * std::sin(theta * deg)};
    };
    for (int side : {-1, 1}) {
        // Angles run clockwise from the right (y down): the left branch from the bottom up its
        // side, the right one mirrored.
        auto theta = [side](double t) { return side < 0 ? t : 180 - t; };
        const auto [x0, y0] = at(theta(96));
        const auto [x1, y1] = at(theta(246));
        laurel.Path(PathData().M(x0, y0).A(r, r, 0, false, side < 0, x1, y1),
                    Paint::Stroke("#2e7d32", 7));
        for (int i = 0; i < 9; ++i) {
            const double t = theta(104 + i * 17.0);
            const auto [x, y] = at(t);
            const double turn = side < 0 ? t + 180 - 28 : t + 28;
            laurel.BeginGroup("translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(turn) + ")")
                .Ellipse(0, -16, 11, 24,
                         Paint::Fill(i % 2 ? "#43a047" : "#66bb6a").WithStroke("#1b5e20", 3))
                .EndGroup();
        }
    }
    set.Add("laurel", laurel);
}

}  // namespace kq::pictures
