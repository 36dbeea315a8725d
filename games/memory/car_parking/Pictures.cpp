// Car parking's pictures (assets/car_parking/): eight cars seen from above (the six colours a
// turn can ask for, then orange and purple, which are never asked for), the traffic-light bar
// and its six lamps, the asphalt and a bay's painted lines, the smoke puff, the tap mark, the
// level sign, the turn's end sign, the tutorial's dotted frame and the hint button's pictures.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

// In the order of the game's colour index, then the two decoys.
const std::vector<std::pair<std::string, std::string>> kCars = {
    {"green", "#2e9e44"}, {"blue", "#1e63c9"},   {"red", "#d32f2f"},    {"white", "#f4f4f0"},
    {"black", "#2b2b30"}, {"yellow", "#f7c21b"}, {"orange", "#f57c1f"}, {"purple", "#8e44ad"},
};

constexpr double kCarW = 120, kCarH = 220;

// A car seen from above, nose up: body, roof, glass, lamps and mirrors.
Svg Car(const std::string& name, const std::string& paint) {
    Svg s(kCarW, kCarH);
    const std::string rim = Shade(paint, -0.45);
    s.Rect(10, 12, 100, 204, 34, Paint::Fill("#000000", 0.22));  // shadow
    const std::string body = s.LinearGradient(
        name + "_body", 8, 0, 112, 0,
        {{0, Shade(paint, -0.2)}, {0.5, Mix(paint, "#ffffff", 0.25)}, {1, Shade(paint, -0.2)}});
    s.Rect(8, 6, 104, 206, 36, Paint::Fill(body).WithStroke(rim, 3));
    // mirrors
    s.Ellipse(6, 78, 7, 10, Paint::Fill(paint).WithStroke(rim, 2));
    s.Ellipse(114, 78, 7, 10, Paint::Fill(paint).WithStroke(rim, 2));
    // wheels peeking out
    for (double y : {44.0, 168.0}) {
        s.Rect(2, y, 8, 28, 3, Paint::Fill("#1a1a1a"));
        s.Rect(110, y, 8, 28, 3, Paint::Fill("#1a1a1a"));
    }
    const std::string glass =
        s.LinearGradient(name + "_glass", 0, 60, 0, 100, {{0, "#bfe3f5"}, {1, "#5a8fb0"}});
    // windscreen, roof, rear window
    s.Path(PathData().M(22, 96).Q(60, 62, 98, 96).L(92, 112).Q(60, 98, 28, 112).Z(),
           Paint::Fill(glass).WithStroke("#2f4f63", 2));
    s.Rect(28, 112, 64, 56, 12, Paint::Fill(Shade(paint, -0.12)).WithStroke(rim, 2));
    s.Path(PathData().M(28, 168).Q(60, 178, 92, 168).L(96, 186).Q(60, 198, 24, 186).Z(),
           Paint::Fill(glass).WithStroke("#2f4f63", 2));
    // bonnet line, head and tail lamps
    s.Line(60, 18, 60, 66, Paint::Stroke(Shade(paint, -0.25), 2));
    s.Ellipse(28, 16, 12, 6, Paint::Fill("#fff6c9").WithStroke(rim, 1.5));
    s.Ellipse(92, 16, 12, 6, Paint::Fill("#fff6c9").WithStroke(rim, 1.5));
    s.Rect(16, 202, 22, 7, 3, Paint::Fill("#c62828"));
    s.Rect(82, 202, 22, 7, 3, Paint::Fill("#c62828"));
    return s;
}

// A lamp of the traffic-light bar lit in its colour.
Svg Lamp(const std::string& name, const std::string& colour) {
    Svg s(100, 100);
    const std::string glow = s.RadialGradient(name + "_glow", 50, 50, 48,
                                              {{0, Mix(colour, "#ffffff", 0.8)},
                                               {0.55, Mix(colour, "#ffffff", 0.4)},
                                               {1, Shade(colour, -0.3)}});
    s.Circle(50, 50, 46, Paint::Fill(colour, 0.3));
    s.Circle(50, 50, 38, Paint::Fill(glow).WithStroke(Shade(colour, -0.5), 3));
    s.Ellipse(38, 36, 12, 8, Paint::Fill("#ffffff", 0.7));
    return s;
}

// The bar that holds the six lamps: dark sockets on a rounded housing.
Svg LightBar() {
    Svg s(900, 140);
    s.Rect(4, 12, 892, 124, 56, Paint::Fill("#000000", 0.25));
    const std::string metal =
        s.LinearGradient("bar", 0, 0, 0, 130, {{0, "#53585f"}, {1, "#25282c"}});
    s.Rect(4, 4, 892, 124, 56, Paint::Fill(metal).WithStroke("#111315", 4));
    for (int i = 0; i < 6; ++i) {
        const double cx = 90 + i * 144;
        s.Circle(cx, 66, 44, Paint::Fill("#15171a").WithStroke("#6b7078", 3));
        s.Circle(cx, 66, 36, Paint::Fill("#2c2f34"));
    }
    return s;
}

Svg Asphalt() {
    Svg s(540, 540);
    const std::string ground =
        s.RadialGradient("asphalt", 270, 240, 420, {{0, "#5b6068"}, {1, "#3c4047"}});
    s.Rect(0, 0, 540, 540, 0, Paint::Fill(ground));
    // grit
    for (int i = 0; i < 140; ++i) {
        const double x = (i * 97) % 540, y = (i * 211 + (i / 7) * 13) % 540;
        s.Circle(x, y, 2 + (i % 3), Paint::Fill(i % 2 ? "#6c727b" : "#33363c", 0.7));
    }
    return s;
}

// A bay's painted lines: both sides and the kerb end, open toward the lane.
Svg Bay() {
    Svg s(160, 260);
    const Paint paint = Paint::Fill("#f3f1e7");
    s.Rect(2, 6, 10, 250, 3, paint);
    s.Rect(148, 6, 10, 250, 3, paint);
    s.Rect(2, 4, 156, 10, 3, paint);
    return s;
}

Svg Smoke() {
    Svg s(160, 120);
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{
             {50, 74, 30}, {86, 60, 36}, {118, 80, 26}, {72, 92, 24}, {104, 96, 20}}) {
        s.Circle(x, y + 4, r, Paint::Fill("#7d8086", 0.5));
        s.Circle(x, y, r, Paint::Fill("#e9ecef", 0.85).WithStroke("#b7bcc2", 2));
    }
    return s;
}

// Where a tap landed: a ring with a cross.
Svg TapMark() {
    Svg s(120, 120);
    s.Circle(60, 60, 50, Paint::Fill("#ffffff", 0.85).WithStroke("#c62828", 8));
    s.Line(38, 38, 82, 82, Paint::Stroke("#c62828", 12));
    s.Line(82, 38, 38, 82, Paint::Stroke("#c62828", 12));
    return s;
}

// A white P on a sign face, drawn as paths (the loader draws no text).
void LetterP(Svg& s, double x, double y, double h, const std::string& ink) {
    const double w = h * 0.18;
    s.Rect(x, y, w, h, w / 3, Paint::Fill(ink));
    s.Path(PathData()
               .M(x + w * 0.5, y)
               .L(x + h * 0.32, y)
               .A(h * 0.27, h * 0.27, 0, false, true, x + h * 0.32, y + h * 0.56)
               .L(x + w * 0.5, y + h * 0.56)
               .L(x + w * 0.5, y + h * 0.56 - w)
               .L(x + h * 0.32, y + h * 0.56 - w)
               .A(h * 0.27 - w, h * 0.27 - w, 0, false, false, x + h * 0.32, y + w)
               .L(x + w * 0.5, y + w)
               .Z(),
           Paint::Fill(ink));
}

// The level sign: a blue parking board on a post (the level is written over it).
Svg LevelSign() {
    Svg s(600, 360);
    s.Rect(280, 250, 40, 110, 6, Paint::Fill("#8a9099").WithStroke("#4b5057", 3));
    s.Rect(14, 20, 572, 250, 40, Paint::Fill("#000000", 0.25));
    const std::string face =
        s.LinearGradient("sign", 0, 0, 0, 250, {{0, "#2d7be0"}, {1, "#164c99"}});
    s.Rect(10, 10, 572, 250, 40, Paint::Fill(face).WithStroke("#ffffff", 10));
    s.Rect(30, 30, 532, 210, 28, Paint::Stroke("#9cc3f5", 3));
    return s;
}

// The sign shown when a turn ends.
Svg TurnEnd() {
    Svg s(240, 240);
    s.Circle(124, 126, 110, Paint::Fill("#000000", 0.25));
    const std::string face =
        s.RadialGradient("end", 100, 90, 140, {{0, "#4f9cf5"}, {1, "#1553a6"}});
    s.Circle(120, 120, 110, Paint::Fill(face).WithStroke("#ffffff", 10));
    LetterP(s, 82, 58, 124, "#ffffff");
    return s;
}

// The hint button: a light bulb, with dots for the free hints left, a coin for a paid one, or
// grey when none can be had.
Svg Hint(int freeLeft, bool coin, bool disabled) {
    const std::string base = disabled ? "#9e9e9e" : "#ffb300";
    const std::string rim = disabled ? "#616161" : "#c77800";
    Svg s = RoundFace(disabled ? "hint_off" : "hint_on", disabled ? "#cfd8dc" : "#4fc3f7",
                      disabled ? "#78909c" : "#0277bd");
    // bulb
    s.Circle(100, 84, 44, Paint::Fill(disabled ? "#eeeeee" : "#fff59d").WithStroke(rim, 6));
    s.Rect(80, 122, 40, 30, 6,
           Paint::Fill(disabled ? "#bdbdbd" : "#90a4ae").WithStroke("#455a64", 4));
    s.Line(84, 134, 116, 134, Paint::Stroke("#455a64", 3));
    if (!disabled) {
        s.Line(100, 24, 100, 10, Paint::Stroke(base, 6));
        s.Line(52, 44, 42, 34, Paint::Stroke(base, 6));
        s.Line(148, 44, 158, 34, Paint::Stroke(base, 6));
    } else {
        s.Line(40, 160, 160, 40, Paint::Stroke("#c62828", 12));
    }
    for (int d = 0; d < freeLeft; ++d)
        s.Circle(100 + (d - (freeLeft - 1) / 2.0) * 34, 176, 12,
                 Paint::Fill("#43a047").WithStroke("#1b5e20", 3));
    if (coin) {
        s.Circle(152, 156, 30, Paint::Fill("#ffd54f").WithStroke("#c77800", 5));
        s.Circle(152, 156, 18, Paint::Stroke("#c77800", 4));
    }
    return s;
}

}  // namespace

KQ_PICTURE_SET(CarParkingPictures, "car_parking") {
    std::vector<std::string> cars;
    for (const auto& [name, colour] : kCars) {
        set.Add("car_" + name, Car(name, colour));
        cars.push_back("car_" + name);
    }
    set.Distinct(cars);
    std::vector<std::string> lamps;
    for (size_t c = 0; c < 6; ++c) {
        set.Add("lamp_" + kCars[c].first, Lamp(kCars[c].first, kCars[c].second));
        lamps.push_back("lamp_" + kCars[c].first);
    }
    set.Distinct(lamps);
    set.Add("light_bar", LightBar());
    set.Add("asphalt", Asphalt());
    set.Add("bay", Bay());
    set.Add("smoke", Smoke());
    set.Add("tap_mark", TapMark());
    set.Add("level_sign", LevelSign());
    set.Add("turn_end", TurnEnd());
    set.Add("dotted_frame", DottedFrame(150, 250, 7, 22, "#ffeb3b"));
    set.Add("hint_three", Hint(3, false, false));
    set.Add("hint_two", Hint(2, false, false));
    set.Add("hint_one", Hint(1, false, false));
    set.Add("hint_points", Hint(0, true, false));
    set.Add("hint_disabled", Hint(0, false, true));
    set.Distinct({"hint_three", "hint_points", "hint_disabled"});
}

}  // namespace kq::pictures
