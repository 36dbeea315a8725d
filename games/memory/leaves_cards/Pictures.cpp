// Leaves cards' pictures (assets/leaves_cards/): the four leaf kinds on their cards and on their
// own (the options' badges), the basket of an option, the mat under the stack, the life heart,
// the burst where a life goes and the tutorial's pointing hand.
#include <string>
#include <utility>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

// Every leaf is drawn in a 200 x 200 box, stem down, two-toned along its midrib.

void GreenLeaf(Svg& s) {
    const std::string edge = "#2e6b1f";
    s.Line(100, 172, 100, 196, Paint::Stroke(edge, 7));
    s.Path(PathData().M(100, 14).C(170, 48, 176, 132, 100, 180).C(24, 132, 30, 48, 100, 14).Z(),
           Paint::Fill("#5fb43c").WithStroke(edge, 5));
    s.Path(PathData().M(100, 18).C(166, 52, 170, 130, 100, 176).Z(), Paint::Fill("#4a9a2c"));
    s.Line(100, 26, 100, 176, Paint::Stroke("#d9f2b8", 4));
    for (int k = 0; k < 4; ++k) {
        const double y = 62 + 28 * k, reach = k == 3 ? 26 : 40;
        s.Line(100, y + 14, 100 - reach, y - 6, Paint::Stroke("#d9f2b8", 3));
        s.Line(100, y + 14, 100 + reach, y - 6, Paint::Stroke("#c2e59a", 3));
    }
}

// A maple leaf of seven points, `scale` about the box's middle.
std::vector<double> MaplePoints(double scale) {
    const std::vector<std::pair<double, double>> right = {
        {100, 8},  {114, 48},  {136, 34},  {129, 80},  {168, 56},  {156, 92},
        {194, 96}, {164, 121}, {175, 134}, {128, 137}, {134, 160}, {104, 146}};
    std::vector<std::pair<double, double>> all = right;
    for (size_t k = right.size() - 1; k >= 1; --k)
        all.push_back({200 - right[k].first, right[k].second});
    std::vector<double> xy;
    for (auto [x, y] : all) {
        xy.push_back(100 + (x - 100) * scale);
        xy.push_back(100 + (y - 100) * scale);
    }
    return xy;
}

void RedLeaf(Svg& s, double scale) {
    const std::string edge = "#7d1414";
    auto at = [scale](double v) { return 100 + (v - 100) * scale; };
    s.Line(100, at(140), 100, at(196), Paint::Stroke(edge, 7 * scale));
    s.Polygon(MaplePoints(scale), Paint::Fill("#d93a2b").WithStroke(edge, 5 * scale));
    const Paint vein = Paint::Stroke("#ffc2a8", 3.5 * scale);
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {100, 30}, {160, 70}, {40, 70}, {180, 102}, {20, 102}, {150, 130}, {50, 130}})
        s.Line(100, at(140), at(x), at(y), vein);
}

void YellowLeaf(Svg& s) {
    const std::string edge = "#9a6a00";
    s.Line(100, 150, 100, 196, Paint::Stroke(edge, 7));
    s.Path(PathData()
               .M(100, 156)
               .L(22, 66)
               .Q(56, 22, 94, 34)
               .L(100, 70)
               .L(106, 34)
               .Q(144, 22, 178, 66)
               .Z(),
           Paint::Fill("#f6c22c").WithStroke(edge, 5));
    s.Path(PathData().M(100, 156).L(106, 34).Q(144, 22, 178, 66).Z(), Paint::Fill("#e9ad12"));
    for (int k = 0; k < 7; ++k) {
        const double x = 36 + 21.5 * k;
        s.Line(100, 150, x, 58 - 16 * (1 - std::abs(k - 3) / 3.0), Paint::Stroke("#fff1b8", 2.5));
    }
}

using Drawing = void (*)(Svg&);
void BigRed(Svg& s) {
    RedLeaf(s, 1.0);
}
void SmallRed(Svg& s) {
    RedLeaf(s, 0.5);
}

const std::vector<std::pair<std::string, Drawing>>& Kinds() {
    static const std::vector<std::pair<std::string, Drawing>> kinds = {
        {"green", GreenLeaf}, {"big_red", BigRed}, {"small_red", SmallRed}, {"yellow", YellowLeaf}};
    return kinds;
}

// A card of 410 x 410: cream paper on a soft shadow with the leaf in the middle.
Svg Card(Drawing leaf) {
    Svg s(410, 410);
    s.Rect(12, 20, 390, 384, 44, Paint::Fill("#5b4a32", 0.25));
    s.Rect(8, 6, 390, 390, 44, Paint::Fill("#fffaf0").WithStroke("#c9b48a", 6));
    s.Rect(30, 28, 346, 346, 30, Paint::Fill("#f6eedb"));
    s.BeginGroup("translate(58 54) scale(1.45)");
    leaf(s);
    s.EndGroup();
    return s;
}

Svg Badge(Drawing leaf) {
    Svg s(200, 200);
    leaf(s);
    return s;
}

// A wicker basket the cards fly into.
Svg Basket() {
    Svg s(320, 260);
    const std::string body =
        s.LinearGradient("basket", 0, 60, 0, 250, {{0, "#c98a4b"}, {1, "#8a5526"}});
    s.Ellipse(160, 246, 120, 12, Paint::Fill("#000000", 0.18));
    s.Path(PathData().M(22, 70).L(298, 70).L(262, 244).L(58, 244).Z(),
           Paint::Fill(body).WithStroke("#5e3515", 6));
    for (int k = 1; k < 4; ++k) {
        const double y = 70 + 43.5 * k;
        const double inset = 36 * (y - 70) / 174;
        s.Line(22 + inset, y, 298 - inset, y, Paint::Stroke("#6e4019", 4));
    }
    for (int k = 1; k < 8; ++k) {
        const double top = 22 + 34.5 * k, bottom = 58 + 25.5 * k;
        s.Line(top, 72, bottom, 242, Paint::Stroke("#a66a35", 3));
    }
    s.Rect(10, 52, 300, 30, 15, Paint::Fill("#b87a3f").WithStroke("#5e3515", 5));
    return s;
}

// The mat the stack stands on: a soft green panel with a few fallen leaves at its corners.
Svg Mat() {
    Svg s(900, 980);
    const std::string fill =
        s.LinearGradient("mat", 0, 0, 0, 980, {{0, "#eef6e2"}, {1, "#d6e9c4"}});
    s.Rect(6, 6, 888, 968, 60, Paint::Fill(fill).WithStroke("#a9cc8c", 8));
    s.BeginGroup("translate(24 830) rotate(-30 60 60) scale(0.6)", 0.35);
    GreenLeaf(s);
    s.EndGroup();
    s.BeginGroup("translate(770 40) rotate(25 60 60) scale(0.55)", 0.35);
    YellowLeaf(s);
    s.EndGroup();
    return s;
}

}  // namespace

KQ_PICTURE_SET(LeavesCardsPictures, "leaves_cards") {
    std::vector<std::string> cards, badges;
    for (const auto& [name, leaf] : Kinds()) {
        set.Add("card_" + name, Card(leaf));
        set.Add("leaf_" + name, Badge(leaf));
        cards.push_back("card_" + name);
        badges.push_back("leaf_" + name);
    }
    set.Distinct(cards);
    set.Distinct(badges);
    set.Add("basket", Basket());
    set.Add("mat", Mat());
    set.Add("heart", LifeHeart("#e8455b", "#8e1b2e"));
    set.Add("burst", LifeBurst("#ff7043", "#bf360c", "#ffe082"));
    set.Add("hand", PointingHand("#8a5a3c"));
}

}  // namespace kq::pictures
