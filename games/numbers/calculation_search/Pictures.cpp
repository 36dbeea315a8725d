// Calculation search's pictures (assets/calculation_search/): the number cell and the board's
// plate, the three hint buttons (free, paid and affordable, paid and out of reach), the
// tutorial's hand, the four operation badges of the pop-up, and the start panel demo's plate.
#include <array>
#include <string>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kInk = "#1f2a44";

// A number cell: a soft rounded tile, lit from the top left (the number is a label on it).
Svg Cell() {
    Svg s(200, 200);
    const std::string face =
        s.LinearGradient("cell", 0, 0, 0, 200, {{0, "#ffffff"}, {0.55, "#f4f1ea"}, {1, "#ddd6c8"}});
    s.Rect(10, 14, 180, 180, 40, Paint::Fill("#b9ae98"));
    s.Rect(10, 6, 180, 180, 40, Paint::Fill(face).WithStroke("#c9bfae", 4));
    s.Rect(30, 18, 140, 26, 13, Paint::Fill("#ffffff", 0.7));
    return s;
}

// The board's plate under the cells: deep blue with a lighter rim.
Svg Plate(const std::string& id, const std::string& base) {
    Svg s(400, 400);
    const std::string fill = s.LinearGradient(
        id, 0, 0, 400, 400, {{0, Mix(base, "#ffffff", 0.15)}, {1, Shade(base, -0.25)}});
    s.Rect(4, 4, 392, 392, 44, Paint::Fill(fill).WithStroke(Shade(base, -0.45), 8));
    s.Rect(20, 20, 360, 360, 32, Paint::Stroke(Mix(base, "#ffffff", 0.35), 4));
    return s;
}

Svg Round(const std::string& id, const std::string& base) {
    return RoundFace(id, base, Shade(base, -0.5));
}

// The hint button: a light bulb; the paid ones carry a coin, the unaffordable one is greyed and
// its coin crossed out.
Svg Hint(int kind) {
    const std::string base = kind == 0 ? "#ffc928" : kind == 1 ? "#ff9a2a" : "#9aa0a8";
    Svg s = Round("hint" + std::to_string(kind), base);
    const std::string glass = kind == 2 ? "#e4e6ea" : "#fffbe6";
    s.Circle(100, 78, 38, Paint::Fill(glass).WithStroke(kInk, 5));
    s.Rect(82, 110, 36, 24, 5, Paint::Fill("#9a9a9a").WithStroke(kInk, 4));
    s.Line(86, 146, 114, 146, Paint::Stroke(kInk, 6));
    s.Path(PathData().M(86, 82).Q(100, 62, 114, 82), Paint::Stroke("#f0b400", 5));
    if (kind == 0) {
        // Rays: it is free.
        for (auto [x1, y1, x2, y2] : {std::array<double, 4>{100, 24, 100, 10},
                                      {56, 42, 46, 32},
                                      {144, 42, 154, 32},
                                      {40, 80, 26, 80},
                                      {160, 80, 174, 80}})
            s.Line(x1, y1, x2, y2, Paint::Stroke("#fff3b0", 7));
    } else {
        const std::string coin = kind == 1 ? "#ffd84a" : "#c7c9ce";
        s.Circle(150, 146, 34, Paint::Fill(coin).WithStroke(Shade(coin, -0.5), 5));
        s.Circle(150, 146, 20, Paint::Stroke(Shade(coin, -0.35), 4));
        if (kind == 2) s.Line(126, 170, 174, 122, Paint::Stroke("#c0392b", 8));
    }
    return s;
}

// An operation badge: a coloured disc with the sign drawn as bars and dots.
Svg Operation(const std::string& id, const std::string& base, char sign) {
    Svg s = Round(id, base);
    const Paint bar = Paint::Fill("#ffffff").WithStroke(Shade(base, -0.5), 3);
    switch (sign) {
        case '+':
            s.Rect(50, 88, 100, 24, 10, bar);
            s.Rect(88, 50, 24, 100, 10, bar);
            break;
        case '-':
            s.Rect(48, 88, 104, 24, 10, bar);
            break;
        case '*':
            s.BeginGroup("rotate(45 100 100)");
            s.Rect(50, 89, 100, 22, 10, bar);
            s.Rect(89, 50, 22, 100, 10, bar);
            s.EndGroup();
            break;
        default:
            s.Rect(48, 89, 104, 22, 10, bar);
            s.Circle(100, 60, 15, bar);
            s.Circle(100, 140, 15, bar);
            break;
    }
    return s;
}

}  // namespace

KQ_PICTURE_SET(CalculationSearchPictures, "calculation_search") {
    set.Add("cell", Cell());
    set.Add("board", Plate("board", "#2f5d9e"));
    set.Add("demo_board", Plate("demo", "#3a8a6a"));
    set.Add("tutorial_board", Plate("tutorial", "#8a4fb0"));
    for (int k = 0; k < 3; ++k) set.Add("hint_" + std::to_string(k), Hint(k));
    set.Add("hand", PointingHand(kInk));
    set.Add("op_sum", Operation("sum", "#2fa65a", '+'));
    set.Add("op_subtract", Operation("subtract", "#e0702b", '-'));
    set.Add("op_multiply", Operation("multiply", "#3d7ee0", '*'));
    set.Add("op_divide", Operation("divide", "#b04fc2", '/'));
    set.Distinct({"hint_0", "hint_1", "hint_2"});
    set.Distinct({"op_sum", "op_subtract", "op_multiply", "op_divide"});
    set.Distinct({"board", "demo_board", "tutorial_board"});
}

}  // namespace kq::pictures
