// What's my bill's shop items (assets/whats_my_bill/items/): seven kinds of goods (apple, bottle,
// can, carton, loaf, cheese, jar) in six colourways, 42 pictures "0" ... "41". Picture i is kind
// i % 7, so the four pictures a bill shows side by side are always different goods.
#include <string>
#include <tuple>
#include <vector>

#include "games/numbers/whats_my_bill/BillRules.h"
#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {
// Outline colour for parts that look the same in every colourway, such as the bottle's cap, the
// can's lid and the carton's roof; coloured parts take their outline from a darker shade of their
// own colour instead.
const char* kInk = "#2a2233";

// An item needs just one base colour: the drawing functions derive its lighter and darker tones
// with Mix and Shade.
struct Colourway {
    const char* name;
    const char* base;
};
// The order is part of the picture numbers, because the loop below picks a colourway by index:
// moving an entry recolours pictures whose names stay the same.
const Colourway kColourways[] = {{"red", "#e8433a"},    {"green", "#4cb847"},
                                 {"blue", "#3d7be0"},   {"orange", "#f28c1f"},
                                 {"purple", "#9a5bd6"}, {"yellow", "#f2cc2a"}};

// Fills a shape with a gradient from left to right: lightened at x = 20, the plain base at x =
// 72.8 (60% of the way to 108), darkened at x = 108. The id names the gradient inside the SVG, so
// one drawing must not use the same id for two gradients; each kind below calls this once.
Paint Body(Svg& s, const std::string& id, const std::string& base) {
    std::string g = s.LinearGradient(
        id, 20, 0, 108, 0, {{0, Mix(base, "#ffffff", 0.35)}, {0.6, base}, {1, Shade(base, -0.25)}});
    return Paint::Fill(g).WithStroke(Shade(base, -0.45), 3);
}

// A darker ellipse under every item: it stands on the counter.
void Shadow(Svg& s) {
    // Spans y 112 to 124, around the line where the goods end. Each kind draws it first, since
    // later shapes paint over earlier ones and the item has to cover the shadow.
    s.Ellipse(64, 118, 40, 6, Paint::Fill("#000000", 0.18));
}

void Apple(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    // The outline starts at the dip under the stem, runs down the right side to a shallow notch at
    // y = 113 to 114, and comes back up the left side.
    s.Path(PathData()
               .M(64, 36)
               .C(84, 22, 112, 32, 110, 66)
               .C(108, 96, 88, 118, 70, 114)
               .C(66, 113, 62, 113, 58, 114)
               .C(40, 118, 20, 96, 18, 66)
               .C(16, 32, 44, 22, 64, 36)
               .Z(),
           Body(s, id, base));
    s.Path(PathData().M(64, 38).Q(62, 22, 70, 12), Paint::Stroke("#6b4423", 5));
    s.Path(PathData().M(68, 24).Q(84, 8, 98, 16).Q(86, 32, 68, 24).Z(),
           Paint::Fill("#5cae3c").WithStroke("#2f6b1f", 2));
    // The shine lies on the left, where the gradient of Body is lightest.
    s.Ellipse(40, 56, 7, 14, Paint::Fill("#ffffff", 0.45));
}

void Bottle(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    s.Path(PathData()
               .M(56, 10)
               .L(72, 10)
               .L(72, 34)
               .C(72, 44, 90, 48, 90, 62)
               .L(90, 112)
               .Q(90, 118, 84, 118)
               .L(44, 118)
               .Q(38, 118, 38, 112)
               .L(38, 62)
               .C(38, 48, 56, 44, 56, 34)
               .Z(),
           Body(s, id, base));
    // The cap spans y 4 to 14 and so hides the open top of the neck at y = 10; it must come after
    // the body.
    s.Rect(54, 4, 20, 10, 3, Paint::Fill("#d9d9e0").WithStroke(kInk, 2));
    s.Rect(38, 70, 52, 30, 0, Paint::Fill("#fff7e8").WithStroke(Shade(base, -0.4), 2));
    s.Circle(64, 85, 9, Paint::Fill(base));
    // Drawn last and reaching from y = 52 to 102, so the shine crosses the label as well as the
    // glass.
    s.Rect(46, 52, 6, 50, 3, Paint::Fill("#ffffff", 0.35));
}

void Can(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    s.Rect(30, 26, 68, 88, 8, Body(s, id, base));
    // The lid's half width of 34 is half the body's 68, so both end at x = 30 and 98; a change to
    // one needs the same change to the other.
    s.Ellipse(64, 26, 34, 9, Paint::Fill("#dcdce4").WithStroke(kInk, 2.5));
    s.Ellipse(64, 26, 10, 3.5, Paint::Fill("#a0a0ac"));
    s.Rect(30, 52, 68, 36, 0, Paint::Fill("#ffffff", 0.85).WithStroke(Shade(base, -0.4), 2));
    s.Polygon({64, 58, 72, 70, 64, 82, 56, 70}, Paint::Fill(base));
    s.Rect(38, 32, 6, 76, 3, Paint::Fill("#ffffff", 0.3));
}

void Carton(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    // Two faces meet at x = 64. The left one covers only x 34 to 64 of the gradient, which is its
    // light part before the plain base at 72.8; the right one is a flat darker shade, and that
    // contrast makes the corner.
    s.Polygon({34, 40, 64, 40, 64, 118, 34, 118}, Body(s, id, base));
    s.Polygon({64, 40, 94, 40, 94, 118, 64, 118},
              Paint::Fill(Shade(base, -0.2)).WithStroke(Shade(base, -0.45), 3));
    s.Polygon({34, 40, 49, 16, 79, 16, 94, 40}, Paint::Fill("#f4f4f8").WithStroke(kInk, 2.5));
    // A darker triangle folded into the roof, its tip on the corner edge at (64, 40). It has to
    // follow the lighter roof it lies on.
    s.Polygon({49, 16, 64, 40, 79, 16}, Paint::Fill("#d4d4dc").WithStroke(kInk, 2));
    s.Rect(56, 8, 16, 9, 2, Paint::Fill("#f4f4f8").WithStroke(kInk, 2));
    s.Circle(49, 78, 10, Paint::Fill("#ffffff", 0.9));
    s.Ellipse(49, 78, 5, 7, Paint::Fill(Shade(base, -0.3)));
}

void Loaf(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    // The crust is a blend of the colourway and a bread brown, and Body gets the blend, so the
    // outline matches it. The pure colour appears only on the wrapper band below.
    std::string crust = Mix(base, "#c98a3c", 0.8);
    s.Path(PathData()
               .M(16, 112)
               .L(16, 64)
               .C(16, 34, 40, 30, 64, 30)
               .C(88, 30, 112, 34, 112, 64)
               .L(112, 112)
               .Z(),
           Body(s, id, crust));
    for (double x : {40.0, 60.0, 80.0})
        s.Path(PathData().M(x, 44).Q(x + 8, 54, x + 4, 66), Paint::Stroke(Shade(crust, -0.4), 4));
    // The band has the loaf's exact width, x 16 to 112, and hides the lower part of the crust.
    s.Rect(16, 84, 96, 22, 0, Paint::Fill(base).WithStroke(Shade(base, -0.4), 2));
}

void Cheese(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    std::string rind = Mix(base, "#ffd23a", 0.65);
    // The front face and the top face share the edge from (14, 92) to (114, 66); moving one of
    // these points means moving it in both polygons.
    s.Polygon({14, 110, 114, 110, 114, 66, 14, 92}, Body(s, id, rind));
    s.Polygon({14, 92, 114, 66, 96, 40},
              Paint::Fill(Mix(rind, "#ffffff", 0.35)).WithStroke(Shade(rind, -0.45), 3));
    // Only the first entry names its type, and its decimals make it three doubles; the other
    // entries are converted to that type. Writing the first with whole numbers would change the
    // type of all four.
    for (auto [x, y, r] : {std::tuple{40.0, 100.0, 6.0}, {70, 92, 8}, {98, 96, 5}, {96, 78, 4}})
        s.Circle(x, y, r, Paint::Fill(Shade(rind, -0.25)));
    // Painted after the holes, so it cuts off the three that reach below y = 98; the one at (96,
    // 78) with radius 4 ends at 82 and stays whole.
    s.Rect(14, 98, 100, 12, 0, Paint::Fill(base));
}

void Jar(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    s.Path(PathData()
               .M(36, 36)
               .L(92, 36)
               .Q(106, 44, 104, 70)
               .L(104, 104)
               .Q(104, 118, 90, 118)
               .L(38, 118)
               .Q(24, 118, 24, 104)
               .L(24, 70)
               .Q(22, 44, 36, 36)
               .Z(),
           Body(s, id, base));
    // The lid reaches down to y = 38 and covers the jar's top edge at 36.
    s.Rect(32, 14, 64, 24, 5, Paint::Fill("#e6c24a").WithStroke("#8a6a12", 3));
    for (double x : {44.0, 56.0, 68.0, 80.0}) s.Line(x, 18, x, 34, Paint::Stroke("#b8901e", 2));
    s.Circle(64, 82, 20, Paint::Fill("#fff7e8").WithStroke(Shade(base, -0.4), 2));
    s.Polygon(StarPoints(64, 82, 11, 5, 5), Paint::Fill(base));
    s.Rect(32, 50, 6, 56, 3, Paint::Fill("#ffffff", 0.35));
}

using Draw = void (*)(Svg&, const std::string&, const std::string&);
// The position in this table is the kind's number, so a new order would give existing picture
// names other goods. All entries share one signature, which lets the loop call them without
// knowing the kind.
const Draw kKinds[] = {Apple, Bottle, Can, Carton, Loaf, Cheese, Jar};
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);
constexpr int kColourCount = int(sizeof kColourways / sizeof kColourways[0]);
}  // namespace

// A bill starts at picture 38 at the latest and shows at most four, so it can ask for number 41.
// Adding a kind or a colourway stops the build here until kPictureCount agrees: 7 * 6 = 42.
static_assert(kKindCount * kColourCount == bill::kPictureCount);

KQ_PICTURE_SET(BillItemPictures, bill::kItemFolder) {
    std::vector<std::string> names;
    // The colour index works out as i % 6: picture 6 is a jar with (0 + 6) % 6 = 0, red, and
    // picture 7 an apple with (1 + 0) % 6 = 1, green. As 7 and 6 have no common factor, no pair of
    // kind and colour comes twice in the 42.
    for (int i = 0; i < kKindCount * kColourCount; ++i) {
        int kind = i % kKindCount;
        // Each kind takes every colourway once; neighbours differ in kind and colour.
        const Colourway& colour = kColourways[(i / kKindCount + kind) % kColourCount];
        Svg s(128, 128);
        // The picture's number goes into the gradient id, so ids also differ from one picture to
        // the next.
        kKinds[kind](s, "item" + std::to_string(i), colour.base);
        names.push_back(std::to_string(i));
        set.Add(names.back(), s);
    }
    set.Distinct(names);
}

}  // namespace kq::pictures

namespace kq::pictures {
namespace {

// The shop behind the counter: a warm wall, two shelves of jars and boxes, a striped awning.
Svg Shop() {
    // Half the 1080 by 1920 at which the scene shows it, so the proportions are kept.
    Svg s(540, 960);
    std::string wall =
        s.LinearGradient("wall", 0, 0, 0, 960, {{0, "#fbe9c8"}, {0.7, "#f6d9a8"}, {1, "#e9c08a"}});
    s.Rect(0, 0, 540, 960, 0, Paint::Fill(wall));
    for (int i = 0; i < 9; ++i) s.Rect(i * 60.0, 0, 30, 960, 0, Paint::Fill("#ffffff", 0.12));
    // The awning over the shelves.
    for (int i = 0; i < 9; ++i) {
        const char* c = i % 2 ? "#ffffff" : "#e8574a";
        // One flap, 60 wide. The curve's control point is at y = 100, but the hem itself hangs
        // only to y = 85, halfway between 70 and 100.
        s.Path(PathData()
                   .M(i * 60.0, 0)
                   .L(i * 60.0 + 60, 0)
                   .L(i * 60.0 + 60, 70)
                   .Q(i * 60.0 + 30, 100, i * 60.0, 70)
                   .Z(),
               Paint::Fill(c).WithStroke("#b8392e", 2));
    }
    // Two shelves with goods, faded behind the counter's own.
    s.BeginGroup("", 0.45);
    const char* goods[] = {"#e8433a", "#4cb847", "#3d7be0", "#f28c1f", "#9a5bd6", "#f2cc2a"};
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The shelf's top edge, 260 and then 410. The goods are measured upwards from it, so they
        // stand on the board; the ball's centre is one radius, 22, above.
        double y = 260 + shelf * 150;
        for (int k = 0; k < 8; ++k) {
            // The second shelf starts three colours on, with orange under red, so goods in the
            // same column never share a colour.
            std::string c = goods[(k + shelf * 3) % 6];
            double x = 40 + k * 60;
            if (k % 3 == 0)
                s.Rect(x, y - 70, 40, 70, 6, Paint::Fill(c).WithStroke(Shade(c, -0.4), 2));
            else if (k % 3 == 1)
                s.Path(PathData()
                           .M(x + 12, y - 80)
                           .L(x + 28, y - 80)
                           .L(x + 28, y - 60)
                           .Q(x + 40, y - 55, x + 40, y - 40)
                           .L(x + 40, y)
                           .L(x, y)
                           .L(x, y - 40)
                           .Q(x, y - 55, x + 12, y - 60)
                           .Z(),
                       Paint::Fill(c).WithStroke(Shade(c, -0.4), 2));
            else
                s.Circle(x + 20, y - 22, 22, Paint::Fill(c).WithStroke(Shade(c, -0.4), 2));
        }
        s.Rect(20, y, 500, 14, 4, Paint::Fill("#a0643a").WithStroke("#6b3f20", 2));
    }
    // Closes the faded group before the floor, which is painted at full strength.
    s.EndGroup();
    // The floor under the counter.
    s.Rect(0, 760, 540, 200, 0, Paint::Fill("#c98f5a"));
    for (int i = 0; i < 6; ++i)
        s.Line(i * 110.0, 760, i * 110.0 - 60, 960, Paint::Stroke("#b07a48", 3));
    return s;
}

// The counter the goods stand on: a wooden top over a front with panels.
Svg Counter() {
    Svg s(540, 170);
    std::string top = s.LinearGradient("top", 0, 0, 0, 30, {{0, "#d9a066"}, {1, "#a86b3a"}});
    s.Rect(0, 0, 540, 30, 8, Paint::Fill(top).WithStroke("#6b3f20", 3));
    std::string front = s.LinearGradient("front", 0, 30, 0, 170, {{0, "#b77a45"}, {1, "#8a552b"}});
    s.Rect(8, 28, 524, 142, 0, Paint::Fill(front).WithStroke("#6b3f20", 3));
    // The panels start at x = 24, 152, 280 and 408; the last ends at 516, leaving the same 24 at
    // the right as at the left.
    for (int i = 0; i < 4; ++i)
        s.Rect(24 + i * 128.0, 48, 108, 104, 8,
               Paint::Fill("#ffffff", 0.08).WithStroke("#6b3f20", 2));
    return s;
}

// The next-customer board: a chalkboard in a wooden frame on two legs.
Svg Board() {
    Svg s(400, 200);
    s.Rect(4, 4, 392, 192, 18, Paint::Fill("#8a552b").WithStroke("#5a3418", 4));
    s.Rect(20, 20, 360, 160, 10, Paint::Fill("#2f5d46").WithStroke("#1e3d2e", 3));
    s.Path(PathData().M(40, 150).Q(120, 140, 200, 152).Q(280, 162, 360, 148),
           Paint::Stroke("#dfeee6", 3));
    s.Circle(200, 10, 8, Paint::Fill("#c9c9c9").WithStroke("#6b6b6b", 2));
    return s;
}

// A price tag hung under each item.
Svg Tag() {
    Svg s(200, 80);
    // The left end runs to a point at (4, 40) with the string hole behind it. The scene places the
    // price 14 to the right of the middle, towards the square end.
    s.Path(PathData()
               .M(30, 6)
               .L(190, 6)
               .Q(196, 6, 196, 12)
               .L(196, 68)
               .Q(196, 74, 190, 74)
               .L(30, 74)
               .L(4, 40)
               .Z(),
           Paint::Fill("#fff7dc").WithStroke("#c08a2c", 4));
    s.Circle(26, 40, 7, Paint::Fill("#ffffff").WithStroke("#c08a2c", 3));
    return s;
}

// An option button: a rounded green note.
Svg Option() {
    Svg s(560, 100);
    std::string g = s.LinearGradient("opt", 0, 0, 0, 100, {{0, "#6fd08a"}, {1, "#2f9a55"}});
    // The corner radius 46 is half the height of 92, which makes the ends half circles.
    s.Rect(4, 4, 552, 92, 46, Paint::Fill(g).WithStroke("#1e6b3a", 4));
    s.Rect(30, 14, 500, 20, 10, Paint::Fill("#ffffff", 0.25));
    return s;
}

// The till's screen where the chosen total shows.
Svg Till() {
    Svg s(520, 130);
    s.Rect(4, 4, 512, 122, 20, Paint::Fill("#4a4f5c").WithStroke("#23262e", 4));
    s.Rect(22, 20, 476, 90, 12, Paint::Fill("#c8e6c9").WithStroke("#7fa882", 3));
    return s;
}

// The plus sign beside the frame.
Svg Plus() {
    Svg s(100, 100);
    s.Circle(50, 50, 46, Paint::Fill("#ff9f1c").WithStroke("#c46f00", 4));
    s.Rect(42, 20, 16, 60, 6, Paint::Fill("#ffffff"));
    s.Rect(20, 42, 60, 16, 6, Paint::Fill("#ffffff"));
    return s;
}

}  // namespace

// The scene loads these pictures by name from the same folder, so a name changed here must be
// changed there too.
KQ_PICTURE_SET(BillScenePictures, "whats_my_bill") {
    set.Add("shop", Shop());
    set.Add("counter", Counter());
    set.Add("board", Board());
    set.Add("tag", Tag());
    set.Add("option", Option());
    set.Add("till", Till());
    // Drawn at the size the scene shows it. Around an option button of 560 by 88 it leaves 20 at
    // each side and 21 above and below.
    set.Add("frame", DottedFrame(600, 130, 6, 21.5, "#ff9f1c"));
    set.Add("plus", Plus());
}

}  // namespace kq::pictures
