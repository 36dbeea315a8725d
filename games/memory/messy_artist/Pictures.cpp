// The messy artist's pictures (assets/messy_artist/): the glass paint jar with its cork and the
// paint that fills it (white, tinted with the ink in the scene), the paper tag its name is written
// on, the wooden shelf, the easel whose canvas carries the middle word, the palette and brush that
// come and go at each question, paint splashes on the studio wall, the hint row's tick and cross
// and the tutorial's frame around the right jar.
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

constexpr double kJarW = 240, kJarH = 300;

// The jar's body outline: a rounded glass body under a short neck.
PathData JarBody(double inset) {
    const double l = 22 + inset, r = kJarW - 22 - inset, top = 78 + inset,
                 bottom = kJarH - 10 - inset;
    return PathData()
        .M(70 + inset, 56 + inset)
        .L(kJarW - 70 - inset, 56 + inset)
        .C(kJarW - 62 - inset, top - 8, r, top - 10, r, top + 22)
        .L(r, bottom - 34)
        .C(r, bottom - 8, r - 18, bottom, r - 44, bottom)
        .L(l + 44, bottom)
        .C(l + 18, bottom, l, bottom - 8, l, bottom - 34)
        .L(l, top + 22)
        .C(l, top - 10, 62 + inset, top - 8, 70 + inset, 56 + inset)
        .Z();
}

Svg Jar() {
    Svg s(kJarW, kJarH);
    s.Ellipse(kJarW / 2, kJarH - 10, 100, 10, Paint::Fill("#000000", 0.18));  // shadow on the shelf
    std::string glass =
        s.LinearGradient("glass", 0, 0, kJarW, 0,
                         {{0, "#cfe3ee", 0.9}, {0.45, "#f4fbff", 0.75}, {1, "#a9c6d6", 0.9}});
    s.Path(JarBody(0), Paint::Fill(glass).WithStroke("#6f93a8", 5));
    // The glass's shine and the cork with its band.
    s.Path(PathData().M(44, 120).C(38, 160, 38, 210, 46, 250), Paint::Stroke("#ffffff", 9));
    s.Rect(62, 12, kJarW - 124, 52, 12, Paint::Fill("#b07a45").WithStroke("#6d4524", 4));
    s.Rect(62, 26, kJarW - 124, 12, 0, Paint::Fill("#8a5a2f"));
    for (double x : {82.0, 108.0, 134.0, 158.0}) s.Circle(x, 48, 3, Paint::Fill("#6d4524"));
    return s;
}

// The paint inside a filled jar, in light greys so that the scene's tint gives the ink.
Svg JarPaint() {
    Svg s(kJarW, kJarH);
    std::string paint = s.LinearGradient("paint", 0, 0, kJarW, 0,
                                         {{0, "#c8c8c8"}, {0.4, "#ffffff"}, {1, "#b4b4b4"}});
    s.Path(JarBody(9), Paint::Fill(paint));
    // A drip over the rim and a wet shine.
    s.Path(PathData().M(150, 64).C(150, 90, 166, 96, 166, 120).C(166, 134, 150, 134, 150, 120).Z(),
           Paint::Fill("#dedede"));
    s.Ellipse(80, 150, 12, 30, Paint::Fill("#ffffff"));
    return s;
}

// The paper tag glued on a jar.
Svg Tag() {
    Svg s(210, 96);
    s.Rect(6, 10, 198, 80, 14, Paint::Fill("#000000", 0.15));
    s.Rect(4, 4, 200, 82, 14, Paint::Fill("#fffaf0").WithStroke("#8d6e63", 4));
    s.Rect(14, 14, 180, 62, 9, Paint::Stroke("#d7c4a8", 2));
    return s;
}

Svg Shelf() {
    Svg s(1000, 80);
    s.Rect(40, 54, 40, 26, 4, Paint::Fill("#5d3a1a"));  // brackets under the plank
    s.Rect(920, 54, 40, 26, 4, Paint::Fill("#5d3a1a"));
    std::string wood = s.LinearGradient("wood", 0, 0, 0, 60, {{0, "#c8874a"}, {1, "#8e5427"}});
    s.Rect(0, 8, 1000, 48, 8, Paint::Fill(wood).WithStroke("#5d3a1a", 4));
    for (double x : {150.0, 420.0, 690.0})
        s.Path(PathData().M(x, 24).C(x + 60, 18, x + 120, 32, x + 190, 26),
               Paint::Stroke("#a8683a", 3));
    return s;
}

// The easel: three legs behind a white canvas, where the middle word is written.
Svg Easel() {
    Svg s(760, 420);
    const Paint leg = Paint::Fill("#9c6b3f").WithStroke("#5d3a1a", 4);
    s.Polygon({360, 0, 400, 0, 420, 420, 380, 420}, leg);
    s.Polygon({200, 330, 236, 330, 170, 420, 134, 420}, leg);
    s.Polygon({524, 330, 560, 330, 626, 420, 590, 420}, leg);
    s.Rect(28, 26, 704, 316, 10, Paint::Fill("#000000", 0.2));
    s.Rect(20, 16, 704, 316, 10, Paint::Fill("#fffefa").WithStroke("#6d4524", 8));
    s.Rect(40, 326, 680, 26, 6, Paint::Fill("#b07a45").WithStroke("#5d3a1a", 4));  // the ledge
    return s;
}

Svg Palette() {
    Svg s(230, 170);
    s.Path(PathData()
               .M(110, 8)
               .C(190, 4, 228, 60, 220, 104)
               .C(212, 150, 160, 166, 120, 160)
               .C(96, 156, 104, 128, 82, 124)
               .C(58, 120, 40, 150, 20, 126)
               .C(-4, 96, 24, 12, 110, 8)
               .Z(),
           Paint::Fill("#e0b078").WithStroke("#7b4f2a", 5));
    s.Ellipse(64, 80, 16, 13, Paint::Fill("#ffffff").WithStroke("#7b4f2a", 3));  // the thumb hole
    const char* blobs[] = {"#e53935", "#fdd835", "#1e88e5", "#43a047", "#8e24aa"};
    const double xy[][2] = {{100, 40}, {150, 40}, {186, 80}, {172, 124}, {126, 118}};
    for (int i = 0; i < 5; ++i) s.Circle(xy[i][0], xy[i][1], 17, Paint::Fill(blobs[i]));
    return s;
}

Svg Brush() {
    Svg s(70, 300);
    s.Rect(24, 0, 22, 170, 11, Paint::Fill("#d84315").WithStroke("#7f2a0a", 3));
    s.Rect(20, 166, 30, 40, 4, Paint::Fill("#bdbdbd").WithStroke("#616161", 3));
    s.Path(PathData().M(20, 204).C(14, 240, 26, 280, 35, 298).C(44, 280, 56, 240, 50, 204).Z(),
           Paint::Fill("#1e88e5").WithStroke("#0d47a1", 3));
    return s;
}

// A splash of paint on the wall: a blob with round drops around it.
Svg Splash(const std::string& colour, int seed) {
    Svg s(200, 200);
    std::vector<double> blob;
    for (int k = 0; k < 14; ++k) {
        const double a = k * 3.14159265 * 2 / 14;
        const double r = (k + seed) % 3 == 0 ? 82 : (k + seed) % 2 == 0 ? 58 : 66;
        blob.push_back(100 + r * std::cos(a));
        blob.push_back(100 + r * std::sin(a));
    }
    s.Polygon(blob, Paint::Fill(colour, 0.55));
    for (int k = 0; k < 5; ++k) {
        const double a = (k * 71 + seed * 40) * 3.14159265 / 180;
        s.Circle(100 + 90 * std::cos(a), 100 + 90 * std::sin(a), 6 + (k + seed) % 3 * 3,
                 Paint::Fill(colour, 0.55));
    }
    return s;
}

Svg Tick() {
    Svg s(80, 80);
    s.Circle(40, 40, 36, Paint::Fill("#43a047").WithStroke("#1b5e20", 4));
    s.Path(PathData().M(22, 42).L(35, 55).L(59, 27), Paint::Stroke("#ffffff", 9));
    return s;
}

Svg Cross() {
    Svg s(80, 80);
    s.Circle(40, 40, 36, Paint::Fill("#e53935").WithStroke("#8e1b1b", 4));
    s.Line(26, 26, 54, 54, Paint::Stroke("#ffffff", 9));
    s.Line(54, 26, 26, 54, Paint::Stroke("#ffffff", 9));
    return s;
}

}  // namespace

KQ_PICTURE_SET(MessyArtistPictures, "messy_artist") {
    set.Add("jar", Jar());
    set.Add("jar_paint", JarPaint());
    set.Add("tag", Tag());
    set.Add("shelf", Shelf());
    set.Add("easel", Easel());
    set.Add("palette", Palette());
    set.Add("brush", Brush());
    set.Add("splash_0", Splash("#e53935", 0));
    set.Add("splash_1", Splash("#1e88e5", 1));
    set.Add("splash_2", Splash("#fdd835", 2));
    set.Add("tick", Tick());
    set.Add("cross", Cross());
    set.Distinct({"tick", "cross"});
    set.Distinct({"jar", "jar_paint"});
    set.Add("frame", DottedFrame(290, 350, 7, 22, "#ff9f1c"));
}

}  // namespace kq::pictures
