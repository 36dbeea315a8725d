// The shared UI's pictures (assets/ui/): the password eye, open (the password shows) and closed,
// and the arrows of back and next buttons (white, tinted where they are shown).
#include <tuple>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {
const char* kPurple = "#6140d1";
const char* kInk = "#221f33";

Svg Eye(bool open) {
    Svg s(120, 120);
    if (open) {
        s.Path(PathData().M(12, 60).Q(60, 8, 108, 60).Q(60, 112, 12, 60).Z(),
               Paint::Fill("#ffffff").WithStroke(kInk, 7));
        s.Circle(60, 60, 21, Paint::Fill(kPurple));
        s.Circle(60, 60, 9, Paint::Fill(kInk));
        s.Circle(67, 53, 5, Paint::Fill("#ffffff"));
        return s;
    }
    // Closed: the lid's curve and its lashes.
    s.Path(PathData().M(12, 52).Q(60, 100, 108, 52), Paint::Stroke(kInk, 7));
    for (auto [x1, y1, x2, y2] : {std::tuple{28.0, 66.0, 18.0, 82.0},
                                  {48, 75, 44, 94},
                                  {72, 75, 76, 94},
                                  {92, 66, 102, 82}})
        s.Line(x1, y1, x2, y2, Paint::Stroke(kInk, 6));
    return s;
}
// An arrow pointing left (back) or right (next); right-to-left screens draw it mirrored.
Svg Arrow(bool back) {
    Svg s(120, 120);
    const double tip = back ? 16 : 104, wing = back ? 52 : 68, tail = back ? 104 : 16;
    s.Path(PathData().M(wing, 22).L(tip, 60).L(wing, 98), Paint::Stroke("#ffffff", 14));
    s.Line(tip + (back ? 2 : -2), 60, tail, 60, Paint::Stroke("#ffffff", 14));
    return s;
}
}  // namespace

KQ_PICTURE_SET(UiPictures, "ui") {
    set.Add("arrow_back", Arrow(true));
    set.Add("arrow_next", Arrow(false));
    set.Add("eye_open", Eye(true));
    set.Add("eye_closed", Eye(false));
    set.Distinct({"eye_open", "eye_closed"});
}

}  // namespace kq::pictures
