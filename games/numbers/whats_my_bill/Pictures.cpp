// What's my bill's shop items (assets/whats_my_bill/items/): seven kinds of goods (apple, bottle,
// can, carton, loaf, cheese, jar) in six colourways, 42 pictures "0" ... "41". Picture i is kind
// i % 7, so the four pictures a bill shows side by side are always different goods.
#include <string>
#include <tuple>
#include <vector>

#include "games/numbers/whats_my_bill/BillRules.h"
#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {
const char* kInk = "#2a2233";

struct Colourway {
    const char* name;
    const char* base;
};
const Colourway kColourways[] = {{"red", "#e8433a"},    {"green", "#4cb847"},
                                 {"blue", "#3d7be0"},   {"orange", "#f28c1f"},
                                 {"purple", "#9a5bd6"}, {"yellow", "#f2cc2a"}};

Paint Body(Svg& s, const std::string& id, const std::string& base) {
    std::string g = s.LinearGradient(
        id, 20, 0, 108, 0, {{0, Mix(base, "#ffffff", 0.35)}, {0.6, base}, {1, Shade(base, -0.25)}});
    return Paint::Fill(g).WithStroke(Shade(base, -0.45), 3);
}

// A darker ellipse under every item: it stands on the counter.
void Shadow(Svg& s) {
    s.Ellipse(64, 118, 40, 6, Paint::Fill("#000000", 0.18));
}

void Apple(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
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
    s.Rect(54, 4, 20, 10, 3, Paint::Fill("#d9d9e0").WithStroke(kInk, 2));
    s.Rect(38, 70, 52, 30, 0, Paint::Fill("#fff7e8").WithStroke(Shade(base, -0.4), 2));
    s.Circle(64, 85, 9, Paint::Fill(base));
    s.Rect(46, 52, 6, 50, 3, Paint::Fill("#ffffff", 0.35));
}

void Can(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    s.Rect(30, 26, 68, 88, 8, Body(s, id, base));
    s.Ellipse(64, 26, 34, 9, Paint::Fill("#dcdce4").WithStroke(kInk, 2.5));
    s.Ellipse(64, 26, 10, 3.5, Paint::Fill("#a0a0ac"));
    s.Rect(30, 52, 68, 36, 0, Paint::Fill("#ffffff", 0.85).WithStroke(Shade(base, -0.4), 2));
    s.Polygon({64, 58, 72, 70, 64, 82, 56, 70}, Paint::Fill(base));
    s.Rect(38, 32, 6, 76, 3, Paint::Fill("#ffffff", 0.3));
}

void Carton(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    s.Polygon({34, 40, 64, 40, 64, 118, 34, 118}, Body(s, id, base));
    s.Polygon({64, 40, 94, 40, 94, 118, 64, 118},
              Paint::Fill(Shade(base, -0.2)).WithStroke(Shade(base, -0.45), 3));
    s.Polygon({34, 40, 49, 16, 79, 16, 94, 40}, Paint::Fill("#f4f4f8").WithStroke(kInk, 2.5));
    s.Polygon({49, 16, 64, 40, 79, 16}, Paint::Fill("#d4d4dc").WithStroke(kInk, 2));
    s.Rect(56, 8, 16, 9, 2, Paint::Fill("#f4f4f8").WithStroke(kInk, 2));
    s.Circle(49, 78, 10, Paint::Fill("#ffffff", 0.9));
    s.Ellipse(49, 78, 5, 7, Paint::Fill(Shade(base, -0.3)));
}

void Loaf(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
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
    s.Rect(16, 84, 96, 22, 0, Paint::Fill(base).WithStroke(Shade(base, -0.4), 2));
}

void Cheese(Svg& s, const std::string& id, const std::string& base) {
    Shadow(s);
    std::string rind = Mix(base, "#ffd23a", 0.65);
    s.Polygon({14, 110, 114, 110, 114, 66, 14, 92}, Body(s, id, rind));
    s.Polygon({14, 92, 114, 66, 96, 40},
              Paint::Fill(Mix(rind, "#ffffff", 0.35)).WithStroke(Shade(rind, -0.45), 3));
    for (auto [x, y, r] : {std::tuple{40.0, 100.0, 6.0}, {70, 92, 8}, {98, 96, 5}, {96, 78, 4}})
        s.Circle(x, y, r, Paint::Fill(Shade(rind, -0.25)));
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
    s.Rect(32, 14, 64, 24, 5, Paint::Fill("#e6c24a").WithStroke("#8a6a12", 3));
    for (double x : {44.0, 56.0, 68.0, 80.0}) s.Line(x, 18, x, 34, Paint::Stroke("#b8901e", 2));
    s.Circle(64, 82, 20, Paint::Fill("#fff7e8").WithStroke(Shade(base, -0.4), 2));
    s.Polygon(StarPoints(64, 82, 11, 5, 5), Paint::Fill(base));
    s.Rect(32, 50, 6, 56, 3, Paint::Fill("#ffffff", 0.35));
}

using Draw = void (*)(Svg&, const std::string&, const std::string&);
const Draw kKinds[] = {Apple, Bottle, Can, Carton, Loaf, Cheese, Jar};
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);
constexpr int kColourCount = int(sizeof kColourways / sizeof kColourways[0]);
}  // namespace

static_assert(kKindCount * kColourCount == bill::kPictureCount);

KQ_PICTURE_SET(BillItemPictures, bill::kItemFolder) {
    std::vector<std::string> names;
    for (int i = 0; i < kKindCount * kColourCount; ++i) {
        int kind = i % kKindCount;
        // Each kind takes every colourway once; neighbours differ in kind and colour.
        const Colourway& colour = kColourways[(i / kKindCount + kind) % kColourCount];
        Svg s(128, 128);
        kKinds[kind](s, "item" + std::to_string(i), colour.base);
        names.push_back(std::to_string(i));
        set.Add(names.back(), s);
    }
    set.Distinct(names);
}

}  // namespace kq::pictures
