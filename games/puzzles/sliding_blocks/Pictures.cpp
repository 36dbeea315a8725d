// Sliding blocks' pictures (assets/sliding_blocks/): the red block to free and the wooden blocks
// (two cells, 200 x 100), the faint hint marker, the bobbing arrow and the tutorial's hand, the
// board with its grid and exit, the undo and hint buttons and the start panel demo's pieces.
#include <string>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

const char* kInk = "#2b1a0e";
const char* kRed = "#e0352b";
const char* kWood = "#d39a55";

// A two-cell block with a bevel: light top edge, dark bottom edge.
Svg BlockPicture(const std::string& id, const std::string& base, bool player) {
    Svg s(200, 100);
    const std::string body = s.LinearGradient(
        id, 0, 0, 0, 100, {{0, Mix(base, "#ffffff", 0.35)}, {0.5, base}, {1, Shade(base, -0.25)}});
    s.Rect(4, 4, 192, 92, 16, Paint::Fill(body).WithStroke(Shade(base, -0.45), 5));
    s.Rect(14, 12, 172, 14, 7, Paint::Fill("#ffffff", 0.3));
    if (player) {
        // An arrow towards the exit.
        s.Path(PathData()
                   .M(70, 36)
                   .L(118, 36)
                   .L(118, 22)
                   .L(150, 50)
                   .L(118, 78)
                   .L(118, 64)
                   .L(70, 64)
                   .Z(),
               Paint::Fill("#ffffff").WithStroke(Shade(base, -0.4), 3));
    } else {
        // Wood grain along the block.
        for (int k = 0; k < 3; ++k) {
            const double y = 38 + 16 * k;
            s.Path(PathData().M(22, y).C(70, y - 6, 120, y + 6, 178, y - 2),
                   Paint::Stroke(Shade(base, -0.3), 3));
        }
        s.Circle(150, 60, 5, Paint::Fill(Shade(base, -0.35)));
    }
    return s;
}

Svg Board() {
    // 6 cells of 76 and a 15-pixel frame: 486 x 486; the exit gap on row 2's right edge.
    Svg s(486, 486);
    const std::string frame =
        s.LinearGradient("frame", 0, 0, 486, 486, {{0, "#8a5a32"}, {1, "#5a3619"}});
    s.Rect(0, 0, 486, 486, 22, Paint::Fill(frame).WithStroke(kInk, 4));
    s.Rect(15, 15, 456, 456, 8, Paint::Fill("#f2dfbd"));
    for (int i = 1; i < 6; ++i) {
        const double p = 15 + 76 * i;
        s.Line(p, 19, p, 467, Paint::Stroke("#d9bf94", 2));
        s.Line(19, p, 467, p, Paint::Stroke("#d9bf94", 2));
    }
    // The exit: the frame open beside row 2, marked red.
    s.Rect(466, 15 + 76 * 2 + 4, 20, 68, 0, Paint::Fill("#f2dfbd"));
    s.Rect(478, 15 + 76 * 2 + 4, 8, 68, 0, Paint::Fill(kRed));
    return s;
}

Svg Exit() {
    Svg s(40, 60);
    s.Path(PathData().M(6, 6).L(34, 30).L(6, 54).Z(), Paint::Fill(kRed).WithStroke(kInk, 3));
    return s;
}

Svg Arrow() {
    Svg s(80, 80);
    s.Path(PathData().M(8, 28).L(44, 28).L(44, 10).L(74, 40).L(44, 70).L(44, 52).L(8, 52).Z(),
           Paint::Fill("#ffd21f").WithStroke(kInk, 4));
    return s;
}

Svg Hand() {
    // A hand pointing up and to the left, the fingertip at the picture's middle.
    Svg s(100, 100);
    s.BeginGroup("rotate(-20 50 50)");
    s.Rect(40, 10, 20, 50, 10, Paint::Fill("#ffe0c2").WithStroke(kInk, 4));
    s.Rect(30, 46, 48, 46, 16, Paint::Fill("#ffe0c2").WithStroke(kInk, 4));
    s.Line(52, 56, 52, 70, Paint::Stroke(Shade("#ffe0c2", -0.35), 3));
    s.Line(64, 56, 64, 70, Paint::Stroke(Shade("#ffe0c2", -0.35), 3));
    s.EndGroup();
    return s;
}

Svg HintMarker() {
    Svg s(200, 100);
    s.Rect(4, 4, 192, 92, 16, Paint::Fill("#ffffff").WithStroke("#000000", 8));
    return s;
}

Svg Round(const std::string& id, const std::string& base) {
    Svg s(200, 200);
    const std::string g = s.RadialGradient(
        id, 80, 70, 130, {{0, Mix(base, "#ffffff", 0.45)}, {0.6, base}, {1, Shade(base, -0.3)}});
    s.Circle(100, 100, 94, Paint::Fill(g).WithStroke(Shade(base, -0.5), 6));
    return s;
}

Svg Undo() {
    Svg s = Round("undo", "#3f7fd6");
    // A curved arrow turning back to the left.
    s.Path(PathData()
               .M(140, 132)
               .C(150, 90, 120, 62, 86, 66)
               .L(86, 48)
               .L(46, 78)
               .L(86, 108)
               .L(86, 90)
               .C(108, 88, 126, 104, 120, 132)
               .Z(),
           Paint::Fill("#ffffff").WithStroke(Shade("#3f7fd6", -0.5), 3));
    return s;
}

// The hint button: a light bulb, warmer with every price step (the price is written on it).
Svg Hint(int step) {
    const std::string base = Mix("#ffd23a", "#ff7a1a", step / 4.0);
    Svg s = Round("hint" + std::to_string(step), base);
    s.Circle(100, 74, 34, Paint::Fill("#fffbe6").WithStroke(kInk, 4));
    s.Rect(84, 104, 32, 20, 4, Paint::Fill("#9a9a9a").WithStroke(kInk, 3));
    s.Line(90, 84, 110, 84, Paint::Stroke("#f0b400", 4));
    return s;
}

}  // namespace

KQ_PICTURE_SET(SlidingBlocksPictures, "sliding_blocks") {
    set.Add("block_player", BlockPicture("player", kRed, true));
    set.Add("block_wood", BlockPicture("wood", kWood, false));
    set.Add("hint_marker", HintMarker());
    set.Add("arrow", Arrow());
    set.Add("hand", Hand());
    set.Add("board", Board());
    set.Add("exit", Exit());
    set.Add("undo", Undo());
    for (int k = 0; k < 5; ++k) set.Add("hint_" + std::to_string(k), Hint(k));
    set.Distinct({"block_player", "block_wood", "hint_marker"});
    set.Distinct({"arrow", "hand"});
    set.Distinct({"hint_0", "hint_4", "undo"});
}

}  // namespace kq::pictures
