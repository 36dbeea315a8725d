// Shared drawings of the picture generators.
#include "tools/pictures/Shapes.h"

#include <algorithm>

namespace kq::pictures {

// Builds small drawings for the picture generators to share. Most functions return a new Svg,
// while UndoArrow paints onto the caller's, with coordinates that fit the 200 by 200 canvas of
// RoundFace. Sizes are fixed except in DottedFrame, which spaces its dots to suit the given frame.
Svg PointingHand(const std::string& ink) {
    Svg s(120, 120);
    s.BeginGroup("rotate(-25 60 60)");
    s.Rect(48, 14, 22, 54, 11, Paint::Fill("#ffe0c2").WithStroke(ink, 4));
    s.Rect(36, 52, 56, 54, 18, Paint::Fill("#ffe0c2").WithStroke(ink, 4));
    s.Line(62, 64, 62, 80, Paint::Stroke("#c9a283", 3));
    s.Line(76, 64, 76, 80, Paint::Stroke("#c9a283", 3));
    s.EndGroup();
    return s;
}

// The caller picks the gradient id, which must be unique within the picture. The rim reaches
// radius 97 of 100.
Svg RoundFace(const std::string& id, const std::string& base, const std::string& rim) {
    Svg s(200, 200);
    const std::string g = s.RadialGradient(
        id, 80, 70, 130, {{0, Mix(base, "#ffffff", 0.45)}, {0.6, base}, {1, Shade(base, -0.3)}});
    s.Circle(100, 100, 94, Paint::Fill(g).WithStroke(rim, 6));
    return s;
}

void UndoArrow(Svg& s, const std::string& rim) {
    s.Path(PathData()
               .M(140, 132)
               .C(150, 90, 120, 62, 86, 66)
               .L(86, 48)
               .L(46, 78)
               .L(86, 108)
               .L(86, 90)
               .C(108, 88, 126, 104, 120, 132)
               .Z(),
           Paint::Fill("#ffffff").WithStroke(rim, 3));
}

Svg LifeBurst(const std::string& fill, const std::string& rim, const std::string& core) {
    Svg s(120, 120);
    s.Polygon(StarPoints(60, 60, 58, 24, 10), Paint::Fill(fill).WithStroke(rim, 3));
    s.Polygon(StarPoints(60, 60, 30, 12, 10), Paint::Fill(core));
    return s;
}

Svg DottedFrame(double width, double height, double dot, double gap, const std::string& colour) {
    Svg s(width, height);
    // Leaves 2 units between the dots and the picture's edge.
    const double inset = dot + 2;
    const double w = width - 2 * inset, h = height - 2 * inset;
    // The gap is a target, rounded to whole steps: width 100, dot 3 and gap 20 give w = 90 and 5
    // steps of 18. At least one step avoids dividing by zero.
    const int across = std::max(1, int(w / gap + 0.5)), down = std::max(1, int(h / gap + 0.5));
    for (int i = 0; i <= across; ++i) {
        const double x = inset + w * i / across;
        s.Circle(x, inset, dot, Paint::Fill(colour));
        s.Circle(x, height - inset, dot, Paint::Fill(colour));
    }
    // The corners were drawn with the rows above, so this skips both ends.
    for (int i = 1; i < down; ++i) {
        const double y = inset + h * i / down;
        s.Circle(inset, y, dot, Paint::Fill(colour));
        s.Circle(width - inset, y, dot, Paint::Fill(colour));
    }
    return s;
}

Svg LifeHeart(const std::string& fill, const std::string& rim) {
    Svg s(64, 64);
    // The halves mirror each other about x 32, so a change to one side needs its twin: x 8 pairs
    // with 56.
    s.Path(PathData()
               .M(32, 58)
               .C(8, 42, 2, 28, 8, 16)
               .C(14, 4, 28, 6, 32, 18)
               .C(36, 6, 50, 4, 56, 16)
               .C(62, 28, 56, 42, 32, 58)
               .Z(),
           Paint::Fill(fill).WithStroke(rim, 3));
    s.Ellipse(20, 20, 6, 4, Paint::Fill("#ffffff", 0.6));
    return s;
}

}  // namespace kq::pictures
