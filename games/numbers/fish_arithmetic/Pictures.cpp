// Fish arithmetic's pictures (assets/fish_arithmetic/): three kinds of fish, the balloons they hang
// from in five colours and gold, the frames of a balloon popping, of the splash and of a lost life,
// the level star, the sky and the sea.
#include <cmath>
#include <string>
#include <tuple>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {
// Draws the game's pictures as vector shapes with fixed coordinates and registers each under the
// name the scene loads it by. Most builders return a finished Svg, while the helpers for outlines,
// scraps and clouds supply parts to them. The picture set at the end walks the colour and fish
// tables, adds the results and hands groups of names to Distinct. A frame of an animated sequence
// is worked out from its number k alone, so frames can be drawn in any order and share no state.
const double kPi = 3.14159265358979323846;
const char* kInk = "#1a1e33";

// The name goes into the picture names, so "yellow" gives balloon_yellow and pop_yellow_0 to
// pop_yellow_3. The gradient, outline, knot and pop scraps are all mixed from base, so one value
// recolours the whole set.
struct BalloonColour {
    const char* name;
    const char* base;
};
// In the order of the scene's colour table.
const BalloonColour kBalloons[] = {{"yellow", "#ffe040"},
                                   {"orange", "#ff8c26"},
                                   {"pink", "#ff7fbf"},
                                   {"purple", "#a070f0"},
                                   {"red", "#f24c4c"}};
const char* kGoldBase = "#e39400";

// The balloon's outline in a 170 x 170 box: round, a little narrower at the knot.
PathData BalloonShape() {
    return PathData()
        .M(85, 8)
        .C(132, 8, 154, 44, 154, 80)
        .C(154, 118, 120, 146, 85, 150)
        .C(50, 146, 16, 118, 16, 80)
        .C(16, 44, 38, 8, 85, 8)
        .Z();
}

// The id names the gradient. Callers pass the picture's own name, which keeps the gradients of two
// balloons apart even if both drawings end up in one document.
Svg Balloon(const std::string& id, const std::string& base, bool golden) {
    Svg s(170, 170);
    std::string fill =
        golden ? s.RadialGradient(id, 60, 48, 120,
                                  {{0, "#fff6c4"}, {0.3, "#ffc629"}, {0.7, base}, {1, "#8a5200"}})
               : s.RadialGradient(
                     id, 60, 48, 115,
                     {{0, Mix(base, "#ffffff", 0.6)}, {0.55, base}, {1, Shade(base, -0.22)}});
    s.Path(BalloonShape(),
           Paint::Fill(fill).WithStroke(Shade(base, golden ? -0.45 : -0.3), golden ? 5 : 3));
    // The knot's tip at y 149 reaches one unit into the outline, whose lowest point is y 150, so
    // no gap shows between the two.
    s.Polygon({76, 162, 94, 162, 85, 149}, Paint::Fill(Shade(base, -0.2)));
    s.Line(85, 162, 85, 170, Paint::Stroke("#5a5a6e", 2.5));
    // Shine, up and to the left, clear of the sum written in the middle.
    s.BeginGroup("rotate(-32 50 42)");
    // The group turns about this ellipse's own centre, (50, 42), so the highlight tilts without
    // moving.
    s.Ellipse(50, 42, 11, 20, Paint::Fill("#ffffff", 0.6));
    s.EndGroup();
    s.Circle(36, 72, 4.5, Paint::Fill("#ffffff", 0.45));
    if (golden) {
        s.Polygon(StarPoints(85, 26, 13, 5.5, 5), Paint::Fill("#fffbe0").WithStroke("#b87800", 2));
        for (auto [x, y, r] : {std::tuple{138.0, 30.0, 11.0}, {150, 112, 8}, {22, 124, 9}})
            s.Polygon(StarPoints(x, y, r, r * 0.3, 4), Paint::Fill("#fff3a0"));
    }
    return s;
}

// A scrap of balloon skin flung out from the middle.
void Scrap(Svg& s, double angle, double distance, double size, const std::string& colour) {
    // Angles are in degrees from the right, and since y grows downwards they run clockwise: angle
    // 90 at distance 30 puts the scrap at (85, 110), straight below the centre.
    double a = angle * kPi / 180;
    double x = 85 + std::cos(a) * distance, y = 80 + std::sin(a) * distance;
    // Turning about the scrap's own middle changes its tilt only, not its distance from the burst.
    // The tilt follows the flight angle, 40 degrees further on.
    s.BeginGroup("rotate(" + Num(angle + 40) + " " + Num(x) + " " + Num(y) + ")");
    s.Path(PathData()
               .M(x - size, y)
               .Q(x - size * 0.2, y - size * 1.1, x + size, y - size * 0.2)
               .Q(x + size * 0.3, y + size * 0.4, x - size, y)
               .Z(),
           Paint::Fill(colour).WithStroke(Shade(colour, -0.3), 1.5));
    s.EndGroup();
}

// Frame k of n of a pop: a jagged burst first, then scraps flying apart and fading.
Svg Pop(const std::string& base, int k, int n, bool golden) {
    Svg s(170, 170);
    // n must be at least 2, as n - 1 is the divisor here and for t below. Opacity falls from 1 in
    // the first frame to 0.3 in the last; frame 1 of 4 gets about 0.77.
    double fade = 1.0 - 0.7 * k / double(n - 1);
    s.BeginGroup("", fade);
    if (k == 0) {
        s.Polygon(StarPoints(85, 80, 78, 48, 12, 8),
                  Paint::Fill(Mix(base, "#ffffff", 0.25)).WithStroke(Shade(base, -0.3), 3));
        s.Polygon(StarPoints(85, 80, 44, 26, 12, 23), Paint::Fill("#ffffff", 0.85));
    } else {
        // k is at least 1 here, so t never starts at zero. With n = 4 it takes 1/3, 2/3 and 1,
        // which puts the scraps about 45, 61 and 76 units out while their size drops from about 17
        // to 12.
        double t = k / double(n - 1);
        // Eight scraps stand 45 degrees apart, and the whole ring turns 9 degrees a frame. Odd
        // ones take the plain colour and even ones a darker shade.
        for (int i = 0; i < 8; ++i)
            Scrap(s, i * 45 + k * 9, 30 + 46 * t, 20 - 8 * t, i % 2 ? base : Shade(base, -0.15));
        // Bright streaks between the scraps.
        for (int i = 0; i < 8; ++i) {
            // The streaks keep their angles while the scraps turn. Each is 18 - 8t long, so in the
            // last frame it has shrunk to 10 units and its inner end has moved out to 58.
            double a = (i * 45 + 22.5) * kPi / 180, r0 = 18 + 40 * t, r1 = r0 + 18 - 8 * t;
            s.Line(85 + std::cos(a) * r0, 80 + std::sin(a) * r0, 85 + std::cos(a) * r1,
                   80 + std::sin(a) * r1, Paint::Stroke(golden ? "#fff3a0" : "#ffffff", 4));
        }
    }
    // This stands outside the branch above, so the sparks also appear over the first burst. They
    // spiral outwards by 20 degrees and 12 units a frame: with six frames the radius goes from 20
    // to 80.
    if (golden)
        for (int i = 0; i < 5; ++i) {
            double a = (i * 72 + k * 20) * kPi / 180, r = 20 + 12 * k;
            s.Polygon(StarPoints(85 + std::cos(a) * r, 80 + std::sin(a) * r, 12, 3.5, 4),
                      Paint::Fill("#fff6b0"));
        }
    s.EndGroup();
    return s;
}

// Holds what differs between the kinds of fish; the outline is the same for each. A pattern other
// than 0 or 1 falls to the default case in Fish and gets spots.
struct FishLook {
    const char* body;
    const char* belly;
    const char* fin;
    int pattern;  // 0 stripes, 1 a dark swoosh, 2 spots
};
const FishLook kFish[] = {{"#ff8a1f", "#ffc07a", "#f06a00", 0},
                          {"#2f78e8", "#8cc4ff", "#ffcc2e", 1},
                          {"#33b86b", "#c8f07a", "#1f8a4c", 2}};

// A fish facing right (the way they swim) in a 150 x 80 box.
Svg Fish(const std::string& id, const FishLook& look) {
    Svg s(150, 80);
    // The gradient runs from y 12 to 70, close to the body ellipse's own span of 12 to 68, so the
    // lightened colour lies along the back and the belly colour at the lower edge.
    std::string body = s.LinearGradient(
        id, 0, 12, 0, 70, {{0, Shade(look.body, 0.15)}, {0.6, look.body}, {1, look.belly}});
    std::string edge = Shade(look.body, -0.35);
    // Tail, dorsal and lower fins behind the body.
    s.Path(PathData().M(34, 40).Q(16, 20, 4, 12).Q(12, 40, 4, 68).Q(16, 60, 34, 40).Z(),
           Paint::Fill(look.fin).WithStroke(Shade(look.fin, -0.3), 2.5));
    s.Path(PathData().M(56, 16).Q(70, 0, 98, 10).Q(84, 12, 80, 18).Z(),
           Paint::Fill(look.fin).WithStroke(Shade(look.fin, -0.3), 2.5));
    s.Path(PathData().M(66, 64).Q(74, 78, 90, 74).Q(84, 68, 84, 62).Z(),
           Paint::Fill(look.fin).WithStroke(Shade(look.fin, -0.3), 2));
    s.Ellipse(80, 40, 52, 28, Paint::Fill(body).WithStroke(edge, 3));
    switch (look.pattern) {
        case 0:
            // Both stripes stand 18 units from the body's centre, where the ellipse is about 26.3
            // units high to each side, so a half height of 25.5 just fits inside the outline.
            for (double x : {62.0, 98.0})
                s.Ellipse(x, 40, 7, 25.5, Paint::Fill("#ffffff").WithStroke(kInk, 2));
            break;
        case 1:
            s.Path(PathData().M(52, 30).Q(80, 16, 108, 30).Q(84, 30, 70, 44).Q(62, 36, 52, 30).Z(),
                   Paint::Fill("#1a2f80"));
            break;
        default:
            // The first entry sets the tuple type for the whole list, so its values must be
            // written as doubles. With plain ints there, the 3.5 radius would be cut to 3.
            for (auto [x, y, r] : {std::tuple{60.0, 30.0, 4.0},
                                   {74, 24, 3},
                                   {68, 46, 3.5},
                                   {88, 32, 3},
                                   {54, 44, 3}})
                s.Circle(x, y, r, Paint::Fill("#fff27a"));
            break;
    }
    // Gill line, side fin, eye and smile.
    s.Path(PathData().M(112, 22).Q(104, 40, 112, 58), Paint::Stroke(edge, 2.5));
    s.Path(PathData().M(96, 46).Q(86, 56, 82, 50).Q(86, 44, 96, 46).Z(),
           Paint::Fill(look.fin, 0.9));
    s.Circle(118, 33, 8.5, Paint::Fill("#ffffff").WithStroke(kInk, 2));
    // White, pupil and glint must be drawn in this order, as each covers part of the one before.
    // The pupil sits 2 units ahead of the eye's centre, so the fish looks the way it swims.
    s.Circle(120, 33, 4.5, Paint::Fill(kInk));
    s.Circle(122, 31, 1.6, Paint::Fill("#ffffff"));
    s.Path(PathData().M(124, 50).Q(129, 53, 133, 48), Paint::Stroke(kInk, 2.5));
    return s;
}

// The line from a balloon's knot down to its fish.
Svg BalloonString() {
    Svg s(20, 60);
    s.Path(PathData().M(10, 0).Q(4, 20, 10, 30).Q(16, 40, 10, 60), Paint::Stroke("#5a5a6e", 2.5));
    return s;
}

// Frame k of 4 of the splash where a released fish meets the sea: a crown of drops rising,
// opening and falling back.
Svg Splash(int k) {
    Svg s(160, 80);
    // Both tables have four entries, so k must be 0 to 3. The drops are highest in frame 1 and go
    // on spreading after it, which makes them fall outwards.
    const double rise[] = {0.45, 1.0, 0.8, 0.45}, spread[] = {0.5, 0.8, 1.0, 1.15};
    double fade = 1.0 - 0.22 * k;
    s.BeginGroup("", fade);
    s.Ellipse(80, 70, 30 + 34 * spread[k], 9,
              Paint::Fill("#ffffff", 0.85).WithStroke("#7fcfff", 2));
    for (int i = 0; i < 7; ++i) {
        double off = (i - 3) / 3.0;  // -1 .. 1
        // The square of off arches the crown: in frame 1 the middle drop stands at y 22 (68 - 46)
        // and the outer ones at y 44 (68 - 24), 49.6 units to each side.
        double x = 80 + off * 62 * spread[k], y = 68 - (46 - 22 * off * off) * rise[k];
        // Outer drops have radius 7 against 11 in the middle. In frame 3 they stand 71.3 units
        // out, so their edges still fit the 80 units on each side of the box.
        double r = 11 - 4 * std::fabs(off);
        s.Path(PathData()
                   .M(x, y - r * 1.8)
                   .Q(x + r, y - r * 0.2, x, y + r)
                   .Q(x - r, y - r * 0.2, x, y - r * 1.8),
               Paint::Fill(i % 2 ? "#d8f2ff" : "#7fcfff").WithStroke("#2f8fd8", 2));
    }
    s.EndGroup();
    return s;
}

// A heart in a 64 x 64 box.
PathData Heart() {
    return PathData()
        .M(32, 56)
        .C(10, 42, 4, 30, 6, 20)
        .C(8, 8, 26, 4, 32, 18)
        .C(38, 4, 56, 8, 58, 20)
        .C(60, 30, 54, 42, 32, 56)
        .Z();
}

// Frame k of 5 of a life lost: the heart cracks, its halves fall apart and fade.
Svg HeartBreak(int k) {
    Svg s(64, 64);
    const char* red = "#e53950";
    // Drawn a little smaller than the box, so that the falling halves stay inside it.
    s.BeginGroup("translate(32 30) scale(0.82) translate(-32 -32)");
    if (k == 0) {
        s.Path(Heart(), Paint::Fill(red).WithStroke("#a8162c", 3));
        s.Ellipse(20, 20, 6, 4, Paint::Fill("#ffffff", 0.6));
        // Frame 0 returns early, so it has to close the outer group itself.
        s.EndGroup();
        return s;
    }
    // In frame 1 apart and tilt are both 0, so the halves still touch and only the crack shows. By
    // frame 4 they have moved 6 units and turned 21 degrees, at opacity 0.34.
    double apart = (k - 1) * 2.0, tilt = (k - 1) * 7.0, fade = 1.0 - 0.22 * (k - 1);
    // Both halves use the same crack points, (27, 28), (34, 36) and (28, 46), walked downwards
    // here and upwards in the right half. Change them together, or the halves no longer fit in
    // frame 1.
    PathData left = PathData()
                        .M(32, 56)
                        .C(10, 42, 4, 30, 6, 20)
                        .C(8, 8, 26, 4, 32, 18)
                        .L(27, 28)
                        .L(34, 36)
                        .L(28, 46)
                        .Z();
    PathData right = PathData()
                         .M(32, 18)
                         .C(38, 4, 56, 8, 58, 20)
                         .C(60, 30, 54, 42, 32, 56)
                         .L(28, 46)
                         .L(34, 36)
                         .L(27, 28)
                         .Z();
    // The rotation applies before the shift, so each half turns about a pivot within its own side
    // and then slides outwards and down. The left half leans anticlockwise and the right one
    // clockwise.
    s.BeginGroup(
        "translate(" + Num(-apart) + " " + Num(apart) + ") rotate(" + Num(-tilt) + " 20 36)", fade);
    s.Path(left, Paint::Fill(red).WithStroke("#a8162c", 2.5));
    s.EndGroup();
    s.BeginGroup("translate(" + Num(apart) + " " + Num(apart) + ") rotate(" + Num(tilt) + " 44 36)",
                 fade);
    s.Path(right, Paint::Fill(red).WithStroke("#a8162c", 2.5));
    s.EndGroup();
    s.EndGroup();
    return s;
}

Svg LevelStar() {
    Svg s(64, 64);
    std::string gold = s.RadialGradient("star", 26, 22, 40, {{0, "#fff3a6"}, {1, "#f5a800"}});
    s.Polygon(StarPoints(32, 34, 30, 13, 5), Paint::Fill(gold).WithStroke("#b87400", 3));
    s.Circle(26, 32, 2.6, Paint::Fill(kInk));
    s.Circle(38, 32, 2.6, Paint::Fill(kInk));
    s.Path(PathData().M(27, 39).Q(32, 43, 37, 39), Paint::Stroke(kInk, 2));
    return s;
}

// Every offset and radius is multiplied by size, so the cloud keeps its proportions; at 1.1 its
// base is 154 units wide. The puffs are slightly see-through, so they look denser where they
// overlap.
void Cloud(Svg& s, double x, double y, double size) {
    Paint white = Paint::Fill("#ffffff", 0.92);
    s.Ellipse(x, y + 10 * size, 70 * size, 22 * size, white);
    s.Circle(x - 30 * size, y, 28 * size, white);
    s.Circle(x + 8 * size, y - 12 * size, 38 * size, white);
    s.Circle(x + 42 * size, y + 2 * size, 26 * size, white);
}

// Behind the fish: a light sky with the sun and a few clouds (1080 x 900, the sea below it).
Svg Sky() {
    Svg s(1080, 900);
    std::string sky = s.LinearGradient("sky", 0, 0, 0, 900, {{0, "#7ec8f5"}, {1, "#d2efff"}});
    s.Rect(0, 0, 1080, 900, 0, Paint::Fill(sky));
    s.Circle(975, 140, 95, Paint::Fill("#fff3b0", 0.35));
    s.Circle(975, 140, 62, Paint::Fill("#ffe066").WithStroke("#ffc933", 6));
    Cloud(s, 130, 200, 1.1);
    Cloud(s, 720, 330, 0.8);
    Cloud(s, 300, 640, 0.9);
    Cloud(s, 900, 720, 1.2);
    return s;
}

// The sea the released fish dive into (1080 x 240): a wavy surface, bubbles and weed.
Svg Sea() {
    Svg s(1080, 240);
    std::string water = s.LinearGradient("sea", 0, 0, 0, 240, {{0, "#2a92e6"}, {1, "#0b3a88"}});
    PathData surface;
    surface.M(0, 22);
    // Nine waves of 120 units fill the 1080 width exactly. The control points at y 6 and 38 are
    // not reached: the curve itself swings between y 14 and 30 about the line at 22.
    for (int i = 0; i < 9; ++i) {
        double x = i * 120;
        surface.Q(x + 30, 6, x + 60, 22).Q(x + 90, 38, x + 120, 22);
    }
    surface.L(1080, 240).L(0, 240).Z();
    s.Path(surface, Paint::Fill(water));
    PathData crest;
    crest.M(0, 22);
    // Repeats the surface curve but leaves it open, since a stroke on the closed path would also
    // run down the sides and along the bottom. The two loops must stay alike for the foam to
    // follow the water.
    for (int i = 0; i < 9; ++i) {
        double x = i * 120;
        crest.Q(x + 30, 6, x + 60, 22).Q(x + 90, 38, x + 120, 22);
    }
    s.Path(crest, Paint::Stroke("#bfe6ff", 6));
    // Sand and weed along the bottom.
    s.Path(PathData()
               .M(0, 240)
               .L(0, 214)
               .Q(270, 196, 540, 214)
               .Q(810, 232, 1080, 206)
               .L(1080, 240)
               .Z(),
           Paint::Fill("#e8c77a"));
    // h is the weed's height above its root at y 228, so 90 puts the tip at y 138.
    for (auto [x, h] : {std::pair{60.0, 90.0}, {110, 60}, {960, 100}, {1010, 70}, {520, 50}}) {
        s.Path(PathData()
                   .M(x, 228)
                   .Q(x - 18, 228 - h * 0.5, x, 228 - h * 0.75)
                   .Q(x + 14, 228 - h * 0.9, x + 4, 228 - h),
               Paint::Stroke("#2fae5a", 9));
    }
    for (auto [x, y, r] : {std::tuple{200.0, 80.0, 9.0},
                           {224, 120, 6},
                           {640, 70, 7},
                           {660, 110, 11},
                           {860, 90, 6},
                           {380, 140, 8}})
        s.Circle(x, y, r, Paint::Fill("#ffffff", 0.15).WithStroke("#ffffff", 2.5));
    return s;
}
}  // namespace

// The scene joins the same prefixes, colour names and numbers into strings when it loads these
// pictures, so a name changed here must be changed there as well.
KQ_PICTURE_SET(FishPictures, "fish_arithmetic") {
    std::vector<std::string> balloons, fish, golden;
    for (const BalloonColour& c : kBalloons) {
        std::string name = std::string("balloon_") + c.name;
        set.Add(name, Balloon(name, c.base, false));
        balloons.push_back(name);
        // A fresh list for each colour, so Distinct gets the four frames of one pop at a time and
        // not those of other colours.
        std::vector<std::string> frames;
        for (int k = 0; k < 4; ++k) {
            frames.push_back(std::string("pop_") + c.name + "_" + std::to_string(k));
            set.Add(frames.back(), Pop(c.base, k, 4, false));
        }
        set.Distinct(frames);
    }
    set.Add("balloon_golden", Balloon("balloon_golden", kGoldBase, true));
    balloons.push_back("balloon_golden");
    set.Distinct(balloons);
    for (int k = 0; k < 6; ++k) {
        golden.push_back("pop_golden_" + std::to_string(k));
        set.Add(golden.back(), Pop(kGoldBase, k, 6, true));
    }
    set.Distinct(golden);
    for (int i = 0; i < 3; ++i) {
        fish.push_back("fish_" + std::to_string(i));
        set.Add(fish.back(), Fish(fish.back(), kFish[i]));
    }
    set.Distinct(fish);
    set.Add("balloon_string", BalloonString());
    std::vector<std::string> splashes, hearts;
    for (int k = 0; k < 4; ++k) {
        splashes.push_back("splash_" + std::to_string(k));
        set.Add(splashes.back(), Splash(k));
    }
    set.Distinct(splashes);
    for (int k = 0; k < 5; ++k) {
        hearts.push_back("heart_break_" + std::to_string(k));
        set.Add(hearts.back(), HeartBreak(k));
    }
    set.Distinct({"heart_break_0", "heart_break_2", "heart_break_4"});
    set.Add("level_star", LevelStar());
    set.Add("sky", Sky());
    set.Add("sea", Sea());
}

}  // namespace kq::pictures
