// Eggs farm's pictures: the barn, the shelves, three kinds of hen with their laying frames, the
// three eggs with their breaking frames, the basket with one to six eggs and its tipping frames,
// the golden shine, the mouse, the life egg cracking, the floor and the tutorial's hand.
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

const char* kInk = "#3b2614";

// One colour set per kind of egg. The shell colour also tells the kinds apart: Egg compares it to
// decide on stars or bones, so two looks must not share one.
struct EggLook {
    std::string shell, rim, spot;
};
const EggLook kNormal{"#fff6e6", "#c9a77c", "#f0dcc0"};
const EggLook kBlack{"#3a3440", "#15121a", "#57505e"};
const EggLook kGolden{"#ffd23f", "#b8860b", "#fff3b0"};

// An egg with its bottom point at (cx, bottom), `h` tall.
void DrawEgg(Svg& s, const std::string& id, double cx, double cy, double h, const EggLook& look,
             double stroke = 4) {
    // The egg is centred on cy, reaching from cy - h / 2 to cy + h / 2: with cy 76 and h 138 it
    // spans 7 to 145 of a canvas 150 high. The curves stay inside their control points, so the
    // drawn width is about 0.84 of w.
    const double w = h * 0.78;
    PathData d;
    d.M(cx, cy - h / 2)
        .C(cx + w * 0.62, cy - h / 2, cx + w / 2, cy + h / 2, cx, cy + h / 2)
        .C(cx - w / 2, cy + h / 2, cx - w * 0.62, cy - h / 2, cx, cy - h / 2)
        .Z();
    // The gradient is placed for this one egg, its light spot up and to the left. Several eggs in
    // one picture therefore need different ids, as DrawBasket's in0 to in5.
    const std::string g = s.RadialGradient(
        id, cx - w * 0.18, cy - h * 0.2, h * 0.7,
        {{0, Mix(look.shell, "#ffffff", 0.6)}, {0.55, look.shell}, {1, Shade(look.shell, -0.25)}});
    s.Path(d, Paint::Fill(g).WithStroke(look.rim, stroke));
    s.Ellipse(cx - w * 0.17, cy - h * 0.2, w * 0.1, h * 0.13, Paint::Fill("#ffffff", 0.55));
}

Svg Egg(const EggLook& look, const std::string& id) {
    Svg s(120, 150);
    DrawEgg(s, id, 60, 76, 138, look);
    if (look.shell == kGolden.shell) {
        s.Polygon(StarPoints(78, 44, 14, 6, 4), Paint::Fill("#ffffff", 0.9));
        s.Polygon(StarPoints(44, 104, 9, 4, 4), Paint::Fill("#ffffff", 0.8));
    }
    if (look.shell == kBlack.shell) {
        // A cross of bones: the egg to stay away from.
        s.Path(PathData().M(42, 70).L(78, 104), Paint::Stroke("#c9c2d1", 8));
        s.Path(PathData().M(78, 70).L(42, 104), Paint::Stroke("#c9c2d1", 8));
    }
    return s;
}

// A crack line down an egg centred on (cx, cy), growing with `t` in 0..1.
void Crack(Svg& s, double cx, double cy, double h, double t, const std::string& colour,
           double width) {
    PathData d;
    const double top = cy - h * 0.35;
    // Growth goes in whole steps: t 0.4 gives 3 pieces, 0.7 gives 4 and 1 gives 6.
    const int steps = 1 + int(t * 5);
    d.M(cx - 2, top);
    // Zigzags 9 to either side while going down. Six pieces end 0.43 h below the centre, still
    // inside the shell, which ends at 0.5 h.
    for (int i = 1; i <= steps; ++i) d.L(cx + (i % 2 ? 9 : -9), top + h * 0.13 * i);
    s.Path(d, Paint::Stroke(colour, width));
}

// Frame k (0-9) of an egg breaking on the floor: cracks, two halves apart, the splash flattening.
Svg EggBreak(const EggLook& look, int k, const std::string& inside) {
    Svg s(160, 150);
    // Frames 0 to 2 show the whole egg. It shrinks by 6 and its centre sinks by 4 per frame, so
    // the bottom stays near 145 to 147 and the egg seems to press into the floor.
    if (k < 3) {
        DrawEgg(s, "b", 80, 80 + k * 4, 130 - k * 6, look);
        Crack(s, 80, 80 + k * 4, 130 - k * 6, 0.4 + 0.3 * k, look.rim, 4);
        return s;
    }
    // Runs 0.25, 0.5, 0.75 and 1 over frames 3 to 6, then stays at 1 while the picture fades.
    const double spread = std::min(1.0, (k - 2) / 4.0);
    // Full until frame 6, then 0.78, 0.56 and 0.34. The last frame is still faintly visible.
    const double fade = k < 7 ? 1.0 : 1.0 - (k - 6) * 0.22;
    // The group carries the fade for splash, yolk and shells together; it is closed after the two
    // halves.
    s.BeginGroup("", fade);
    // The splash on the floor.
    s.Ellipse(80, 128, 30 + 40 * spread, 8 + 8 * spread, Paint::Fill(inside, 0.9));
    // A splash in the black egg's rim colour marks that egg, which gets no yolk.
    if (inside != kBlack.rim) s.Circle(80, 124, 12 + 6 * spread, Paint::Fill("#ffb703"));
    // Two jagged shell halves leaning apart.
    for (int side : {-1, 1}) {
        // The halves stand 24.5 from the middle in frame 3 and 50 from frame 6 on.
        const double x = 80 + side * (16 + 34 * spread);
        // Each half leans outwards by up to 35 degrees, turning about a point near its own foot.
        const double a = side * 35 * spread;
        s.BeginGroup("rotate(" + Num(a) + " " + Num(x) + " 120)");
        PathData half;
        half.M(x - 24, 96).L(x - 14, 86).L(x - 6, 98).L(x + 4, 86).L(x + 14, 98).L(x + 24, 90);
        half.Q(x + 26, 128, x, 130).Q(x - 26, 128, x - 24, 96).Z();
        s.Path(half, Paint::Fill(look.shell).WithStroke(look.rim, 4));
        s.EndGroup();
    }
    s.EndGroup();
    return s;
}

// The outlines are darker shades of these colours, worked out in Hen, so a new kind of hen needs
// only three colours and the speckle flag.
struct HenLook {
    std::string body, wing, comb;
    bool speckled;
};
const HenLook kWhiteHen{"#fbf7ef", "#e8dcc8", "#e63946", false};
const HenLook kBrownHen{"#c8763a", "#9c5220", "#d62828", false};
const HenLook kSpeckledHen{"#8d99ae", "#5c677d", "#ef476f", true};

// A hen sitting in her nest; `lay` 0..5 squats, flaps and shows the egg coming.
Svg Hen(const HenLook& look, int lay, bool tutorial = false) {
    Svg s(200, 200);
    // Gives 0, 5, 10, 15, 15 and 10 for lay 0 to 5. Larger y is lower, so she sinks, holds and
    // begins to rise; lay 0 is the resting pose.
    const double squat = lay == 0 ? 0 : (lay <= 3 ? lay * 5.0 : (6 - lay) * 5.0 + 5);
    // Odd steps swing the wing by 22 degrees and even ones by 8, so frames played in turn look
    // like flapping.
    const double flap = lay == 0 ? 0 : (lay % 2 ? -22 : -8);
    // Tail feathers.
    for (int i = 0; i < 3; ++i)
        s.Ellipse(158 - i * 4, 86 + i * 12 + squat, 28, 12,
                  Paint::Fill(Shade(look.body, -0.12 * i)).WithStroke(Shade(look.body, -0.4), 3));
    // Body.
    const std::string g =
        s.RadialGradient("hen", 90, 90 + squat, 90,
                         {{0, Mix(look.body, "#ffffff", 0.35)}, {1, Shade(look.body, -0.15)}});
    // The body gets flatter as it sinks, its half height going from 52 to 47.5 at the deepest
    // squat.
    s.Ellipse(100, 112 + squat, 68, 52 - squat * 0.3,
              Paint::Fill(g).WithStroke(Shade(look.body, -0.45), 4));
    // The spots come from fixed remainders, not from chance, so they sit at the same places on the
    // body in every frame and do not flicker.
    if (look.speckled)
        for (int i = 0; i < 9; ++i)
            s.Circle(60 + (i * 37) % 90, 96 + (i * 23) % 40 + squat, 5,
                     Paint::Fill(Shade(look.body, -0.45)));
    // Head, comb, beak, wattle, eye.
    const double hy = 62 + squat;
    s.Circle(62, hy, 30, Paint::Fill(look.body).WithStroke(Shade(look.body, -0.45), 4));
    for (int i = 0; i < 3; ++i)
        s.Circle(50 + i * 12, hy - 30 + (i == 1 ? -4 : 0), 9,
                 Paint::Fill(look.comb).WithStroke(Shade(look.comb, -0.4), 2));
    s.Polygon({34, hy - 4, 14, hy + 4, 34, hy + 10},
              Paint::Fill("#f7a21b").WithStroke("#b66d00", 2));
    s.Ellipse(40, hy + 20, 6, 10, Paint::Fill(look.comb));
    if (lay >= 4)
        s.Path(PathData().M(46, hy - 6).L(58, hy - 2), Paint::Stroke(kInk, 4));  // eyes shut
    else
        s.Circle(52, hy - 4, 5, Paint::Fill(kInk));
    // Wing, raised while she lays.
    s.BeginGroup("rotate(" + Num(flap) + " 80 " + Num(106 + squat) + ")");
    s.Ellipse(112, 110 + squat, 40, 24,
              Paint::Fill(look.wing).WithStroke(Shade(look.wing, -0.4), 3));
    s.Path(PathData().M(90, 112 + squat).Q(112, 124 + squat, 140, 112 + squat),
           Paint::Stroke(Shade(look.wing, -0.3), 3));
    s.EndGroup();
    // Nest of straw in front.
    const std::string straw = tutorial ? "#e9b949" : "#d9a441";
    // Painted after the hen and without the squat, so she sinks behind the edge of a nest that
    // stays still.
    s.Ellipse(100, 170, 88, 26, Paint::Fill(straw).WithStroke("#8a5a12", 4));
    for (int i = 0; i < 8; ++i)
        s.Path(PathData().M(24 + i * 20, 162 + (i % 2) * 6).L(44 + i * 20, 176 - (i % 2) * 6),
               Paint::Stroke("#a8741c", 3));
    // The egg showing in the nest at the end.
    if (lay >= 4) DrawEgg(s, "new", 100, 160, 28 + (lay - 4) * 10.0, kNormal, 3);
    return s;
}

// The woven basket holding `eggs` eggs (0-6), seen from the front.
void DrawBasket(Svg& s, int eggs) {
    // Handle behind.
    s.Path(PathData().M(46, 70).Q(150, -40, 254, 70), Paint::Stroke("#8a5a2b", 14));
    // Each egg has a fixed place, so adding one leaves those before it where they were. There are
    // six places, hence `eggs` must not exceed 6.
    const double xs[] = {110, 190, 150, 80, 220, 150};
    const double ys[] = {44, 44, 30, 54, 54, 12};
    for (int i = 0; i < eggs; ++i)
        DrawEgg(s, "in" + std::to_string(i), xs[i], ys[i], 76, kNormal, 3);
    // The wickerwork is painted over the eggs and hides their lower parts, which makes them lie
    // inside the basket and not in front of it.
    const std::string wood =
        s.LinearGradient("wood", 0, 60, 0, 176, {{0, "#d9a05b"}, {1, "#9c6430"}});
    s.Path(PathData().M(14, 66).L(286, 66).L(254, 172).Q(150, 182, 46, 172).Z(),
           Paint::Fill(wood).WithStroke("#6e4219", 5));
    for (int r = 0; r < 3; ++r)
        s.Path(
            PathData().M(24 + r * 10, 96 + r * 26).Q(150, 106 + r * 26, 276 - r * 10, 96 + r * 26),
            Paint::Stroke("#7d4c1e", 4));
    for (int c = 0; c < 7; ++c)
        s.Line(58 + c * 31, 70, 64 + c * 29, 172, Paint::Stroke("#b77a3c", 3));
    s.Rect(8, 58, 284, 18, 9, Paint::Fill("#b77a3c").WithStroke("#6e4219", 4));
}

Svg Basket(int eggs) {
    Svg s(300, 180);
    DrawBasket(s, eggs);
    return s;
}

// Frame k (0-7) of the basket tipping its eggs out and back.
Svg BasketTipping(int k) {
    Svg s(300, 180);
    // One angle for each of the eight frames. The first and last are 0, so the tipping starts from
    // and returns to the upright basket; k must stay within 0 to 7.
    const double angles[] = {0, -14, -28, -36, -36, -24, -12, 0};
    s.BeginGroup("rotate(" + Num(angles[k]) + " 150 150)");
    // Shows 3, 2 and 1 eggs in frames 0 to 2 and an empty basket from frame 3 on, whatever number
    // the basket held in the game.
    DrawBasket(s, k < 3 ? 3 - k : 0);
    s.EndGroup();
    // Eggs tumbling out to the left, falling further each frame.
    if (k >= 2 && k <= 6)
        for (int i = 0; i < 3; ++i) {
            const double x = 40 - i * 12 + (k - 2) * 4;
            // Every egg drops 22 per frame and the three start 30 apart.
            const double y = 40 + i * 30 + (k - 2) * 22;
            // Eggs this low are left out: the lowest goes 100, 122, 144 and is missing from frame
            // 5 on, when it would be at 166.
            if (y < 160) DrawEgg(s, "out" + std::to_string(i), x, y, 46, kNormal, 3);
        }
    return s;
}

// Frame k (0-5) of the golden shine: rays turning and fading.
Svg GoldenShine(int k) {
    Svg s(300, 300);
    // The rays turn 9 degrees per frame and fade from 1 to 0.3 over the six frames.
    s.BeginGroup("rotate(" + Num(k * 9) + " 150 150)", 1.0 - k * 0.14);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Both ends move outwards, the outer one faster, so a ray grows from 80 to 100 in length.
        const double r1 = 40 + k * 6, r2 = 120 + k * 10;
        s.Line(150 + r1 * std::cos(a), 150 + r1 * std::sin(a), 150 + r2 * std::cos(a),
               150 + r2 * std::sin(a), Paint::Stroke(i % 2 ? "#fff3b0" : "#ffc933", 12));
    }
    s.EndGroup();
    // Drawn after the group is closed, so the star in the middle keeps its brightness while the
    // rays fade.
    s.Polygon(StarPoints(150, 150, 44 + k * 4, 18, 5, k * 12), Paint::Fill("#fff8d6", 0.9));
    return s;
}

// The mouse seen from the side, facing left; `frame` 0/1 walks, 2 is knocked out.
Svg Mouse(int frame) {
    Svg s(220, 140);
    const bool out = frame == 2;
    // Knocked out, the body lies 14 lower and is 7 flatter; the parts of the head use the same
    // offset so that they stay joined to it.
    const double squash = out ? 14 : 0;
    s.Path(PathData().M(180, 96).Q(214, 70, 206, 30), Paint::Stroke("#c98f94", 6));  // tail
    if (!out)
        for (int i = 0; i < 4; ++i) {
            // Neighbouring legs lean opposite ways and frame 1 swaps them, so alternating frames 0
            // and 1 makes the mouse walk.
            const double x = 72 + i * 30 + ((i + frame) % 2 ? 8 : -8);
            s.Line(72 + i * 30, 106, x, 126, Paint::Stroke("#6b6470", 8));
        }
    const std::string fur = s.RadialGradient("fur", 100, 70, 90, {{0, "#c7c2cc"}, {1, "#7d7684"}});
    s.Ellipse(116, 88 + squash, 70, 36 - squash * 0.5, Paint::Fill(fur).WithStroke("#4a4450", 4));
    s.Polygon({50, 66 + squash, 12, 90 + squash, 54, 106 + squash},
              Paint::Fill("#a39daa").WithStroke("#4a4450", 4));
    s.Circle(14, 90 + squash, 6, Paint::Fill("#ff8fa3"));
    s.Circle(66, 52 + squash, 20, Paint::Fill("#a39daa").WithStroke("#4a4450", 4));
    s.Circle(66, 52 + squash, 10, Paint::Fill("#ffb3c1"));
    // The knocked-out mouse has a crossed-out eye and three stars over it in place of the open
    // eye.
    if (out) {
        s.Path(PathData().M(36, 78 + squash).L(46, 88 + squash), Paint::Stroke(kInk, 4));
        s.Path(PathData().M(46, 78 + squash).L(36, 88 + squash), Paint::Stroke(kInk, 4));
        for (int i = 0; i < 3; ++i)
            s.Polygon(StarPoints(40 + i * 34, 28 - (i % 2) * 10, 11, 5, 5), Paint::Fill("#ffd23f"));
    } else {
        s.Circle(40, 82, 5, Paint::Fill(kInk));
    }
    for (int i = -1; i <= 1; ++i)
        s.Line(18, 92 + squash, -2, 92 + squash + i * 8, Paint::Stroke("#4a4450", 2));
    return s;
}

// Frame k (0-7) of the life icon's egg cracking.
Svg LifeEgg(int k) {
    Svg s(128, 128);
    // Frames 0 to 3 keep the egg whole. Frame 0 has no crack and so can stand for an unbroken
    // life; the next three show cracks of 2, 4 and 5 pieces.
    if (k < 4) {
        DrawEgg(s, "life", 64, 64, 112, kNormal, 5);
        s.Path(PathData().M(64, 92).C(40, 76, 48, 56, 64, 66).C(80, 56, 88, 76, 64, 92).Z(),
               Paint::Fill("#e63946"));
        // Painted after the heart, so the crack runs across it.
        if (k > 0) Crack(s, 64, 64, 112, 0.3 * k, "#6e4219", 5);
        return s;
    }
    // The halves move from 24 to 54 off the middle over frames 4 to 7, and their lean, twice the
    // spread, grows from 20 to 80 degrees.
    const double spread = (k - 3) * 10.0;
    // Fades 1, 0.78, 0.56 and 0.34, the same steps as the breaking eggs.
    s.BeginGroup("", 1.0 - (k - 4) * 0.22);
    for (int side : {-1, 1}) {
        const double x = 64 + side * (14 + spread);
        s.BeginGroup("rotate(" + Num(side * spread * 2) + " " + Num(x) + " 100)");
        PathData half;
        half.M(x - 22, 62).L(x - 10, 50).L(x, 64).L(x + 10, 50).L(x + 22, 62);
        half.Q(x + 24, 112, x, 114).Q(x - 24, 112, x - 22, 62).Z();
        s.Path(half, Paint::Fill(kNormal.shell).WithStroke(kNormal.rim, 5));
        s.EndGroup();
    }
    s.EndGroup();
    return s;
}

Svg Barn() {
    Svg s(1080, 1920);
    const std::string sky = s.LinearGradient("sky", 0, 0, 0, 700, {{0, "#8fd3ff"}, {1, "#d8f1ff"}});
    // The sky reaches down to 700 although the wall starts at 420; the wall is painted over it, so
    // no gap can show between them.
    s.Rect(0, 0, 1080, 700, 0, Paint::Fill(sky));
    s.Circle(900, 150, 70, Paint::Fill("#fff3a8"));
    for (int i = 0; i < 3; ++i)
        s.Ellipse(180 + i * 300, 220 + (i % 2) * 60, 110, 36, Paint::Fill("#ffffff", 0.85));
    // The barn's inner wall of red planks, with beams.
    s.Rect(0, 420, 1080, 1500, 0, Paint::Fill("#b23a2e"));
    for (int x = 0; x < 1080; x += 90) s.Line(x, 420, x, 1920, Paint::Stroke("#8f2a20", 6));
    s.Polygon({0, 420, 540, 150, 1080, 420, 1080, 470, 540, 210, 0, 470},
              Paint::Fill("#f4efe6").WithStroke("#6e4219", 6));
    s.Rect(0, 1000, 1080, 26, 0, Paint::Fill("#f4efe6", 0.9));
    s.Path(PathData().M(0, 1000).L(1080, 1400), Paint::Stroke("#f4efe6", 22));
    s.Path(PathData().M(1080, 1000).L(0, 1400), Paint::Stroke("#f4efe6", 22));
    // Straw on the floor.
    const std::string hay =
        s.LinearGradient("hay", 0, 1620, 0, 1920, {{0, "#f2c94c"}, {1, "#c9971f"}});
    s.Rect(0, 1640, 1080, 280, 0, Paint::Fill(hay));
    // The straws start 28 apart, and their heights come from remainders. They look scattered, yet
    // every run draws the same picture.
    for (int i = 0; i < 40; ++i)
        s.Line(i * 28, 1650 + (i * 37) % 90, i * 28 + 30, 1630 + (i * 53) % 120,
               Paint::Stroke("#a8741c", 4));
    return s;
}

// Only the length varies. The supports are measured from both ends, so they stay 20 from each edge
// at any width.
Svg Shelf(double width) {
    Svg s(width, 60);
    const std::string g = s.LinearGradient("shelf", 0, 0, 0, 60, {{0, "#d9a05b"}, {1, "#8a5a2b"}});
    s.Rect(2, 6, width - 4, 36, 8, Paint::Fill(g).WithStroke("#5c3714", 4));
    s.Rect(20, 40, 18, 18, 3, Paint::Fill("#5c3714"));
    s.Rect(width - 38, 40, 18, 18, 3, Paint::Fill("#5c3714"));
    // A nail every 110 from x 60, stopping 40 short of the right edge: nine on the shelf 1000
    // wide, six on the one 760 wide.
    for (double x = 60; x < width - 40; x += 110) s.Circle(x, 24, 4, Paint::Fill("#5c3714"));
    return s;
}

Svg Hand() {
    Svg s(160, 200);
    PathData d;
    // One closed outline: the narrow strip between about x 52 and 88 is the raised finger, the
    // wide part below it the hand.
    d.M(60, 20).Q(80, 10, 84, 30).L(88, 90).Q(110, 76, 122, 90).Q(140, 88, 146, 104);
    d.Q(156, 110, 154, 130).Q(150, 180, 110, 190).L(70, 190).Q(40, 170, 22, 120);
    d.Q(16, 100, 34, 104).L(54, 120).L(52, 34).Q(52, 22, 60, 20).Z();
    s.Path(d, Paint::Fill("#ffe0c2").WithStroke("#7a4b2a", 5));
    s.Path(PathData().M(12, 60).L(-2 + 20, 46), Paint::Stroke("#ffffff", 6));
    return s;
}

}  // namespace

KQ_PICTURE_SET(EggsFarmPictures, "eggs_farm") {
    set.Add("barn", Barn());
    set.Add("shelf_top", Shelf(1000));
    set.Add("shelf_second", Shelf(760));
    set.Add("egg_normal", Egg(kNormal, "n"));
    set.Add("egg_black", Egg(kBlack, "k"));
    set.Add("egg_golden", Egg(kGolden, "g"));
    set.Add("hen_white", Hen(kWhiteHen, 0));
    set.Add("hen_brown", Hen(kBrownHen, 0));
    set.Add("hen_speckled", Hen(kSpeckledHen, 0));
    // The names count eggs from 1, while BasketFill::picture counts from 0: picture 0 belongs to
    // one egg.
    for (int i = 0; i < 6; ++i) set.Add("basket_" + std::to_string(i + 1), Basket(i + 1));
    set.Add("basket_empty", Basket(0));
    for (int i = 0; i < 3; ++i) set.Add("mouse_" + std::to_string(i), Mouse(i));
    set.Add("hand", Hand());
    set.Distinct({"egg_normal", "egg_black", "egg_golden"});
    set.Distinct({"hen_white", "hen_brown", "hen_speckled"});
    set.Distinct({"basket_empty", "basket_6"});
}

// The laying frames of the play's three kinds of hen, ending as she sat before.
KQ_PICTURE_SET(EggsFarmWhiteHen, "eggs_farm/lay_white") {
    // Shifts the poses to 1, 2, 3, 4, 5, 0, so the resting pose comes last and matches the still
    // picture of the same hen.
    for (int i = 0; i < 6; ++i) set.Add(std::to_string(i), Hen(kWhiteHen, (i + 1) % 6));
}
KQ_PICTURE_SET(EggsFarmBrownHen, "eggs_farm/lay_brown") {
    for (int i = 0; i < 6; ++i) set.Add(std::to_string(i), Hen(kBrownHen, (i + 1) % 6));
}
KQ_PICTURE_SET(EggsFarmSpeckledHen, "eggs_farm/lay_speckled") {
    for (int i = 0; i < 6; ++i) set.Add(std::to_string(i), Hen(kSpeckledHen, (i + 1) % 6));
}

// The ten breaking frames of each egg.
KQ_PICTURE_SET(EggsFarmNormalBreak, "eggs_farm/break_normal") {
    for (int i = 0; i < 10; ++i) set.Add(std::to_string(i), EggBreak(kNormal, i, "#fffbe8"));
}
KQ_PICTURE_SET(EggsFarmBlackBreak, "eggs_farm/break_black") {
    // Passing the rim colour as the splash is what makes EggBreak leave out the yolk.
    for (int i = 0; i < 10; ++i) set.Add(std::to_string(i), EggBreak(kBlack, i, kBlack.rim));
}
KQ_PICTURE_SET(EggsFarmGoldenBreak, "eggs_farm/break_golden") {
    for (int i = 0; i < 10; ++i) set.Add(std::to_string(i), EggBreak(kGolden, i, "#fff3b0"));
}
KQ_PICTURE_SET(EggsFarmShine, "eggs_farm/shine") {
    for (int i = 0; i < 6; ++i) set.Add(std::to_string(i), GoldenShine(i));
}

// The frame folders the game loads by name.
KQ_PICTURE_SET(EggsFarmLifeEgg, "7-AnimNormalEggsBreak") {
    // The file names are the bare frame numbers, so their order is the playing order.
    for (int i = 0; i < 8; ++i) set.Add(std::to_string(i), LifeEgg(i));
}
KQ_PICTURE_SET(EggsFarmBasketTipping, "7-BlackEggs") {
    // The count must match the eight angles in BasketTipping, which are read by this index without
    // a check.
    for (int i = 0; i < 8; ++i) set.Add(std::to_string(i), BasketTipping(i));
}
KQ_PICTURE_SET(EggsFarmTutorialHen, "7-HenAnimSprites") {
    // The same poses as the white hen of the play; the last argument changes only the colour of
    // the straw.
    for (int i = 0; i < 6; ++i) set.Add(std::to_string(i), Hen(kWhiteHen, (i + 1) % 6, true));
}

}  // namespace kq::pictures
