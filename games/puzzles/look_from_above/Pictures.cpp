// Look from above's pictures: the front view (assets/look_from_above/front/) and the top view
// (assets/look_from_above/top/) of each of the 36 cube objects, same names in both folders, and the
// option frame and blank picture (assets/look_from_above/).
#include <cstdio>
#include <string>

#include "games/puzzles/look_from_above/CubeObjects.h"
#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

using look_from_above::CubeColour;
using look_from_above::kMaxHeight;
using look_from_above::kSide;

std::string Name(int i) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", i);
    return name;
}

// One cube face seen square on: the colour with a light top edge and a darker lower right.
void Face(Svg& s, double x, double y, double size, const std::string& colour) {
    s.Rect(x, y, size, size, 6, Paint::Fill(Shade(colour, -0.28)));
    s.Rect(x + 3, y + 3, size - 10, size - 10, 5, Paint::Fill(colour));
    s.Rect(x + 8, y + 7, size - 24, 6, 3, Paint::Fill("#ffffff", 0.35));
}

Svg FrontPicture(const look_from_above::CubeObject& o) {
    Svg s(256, 256);
    const double cell = 66, left = 29, ground = 236;
    s.Rect(12, ground, 232, 8, 4, Paint::Fill("#8d6e63"));
    const look_from_above::FrontView view = look_from_above::Front(o);
    for (int x = 0; x < kSide; ++x)
        for (int h = 0; h < kMaxHeight; ++h) {
            const int colour = view[x + kSide * h];
            if (colour < 0) continue;
            Face(s, left + x * cell, ground - (h + 1) * cell, cell, CubeColour(colour));
        }
    return s;
}

Svg TopPicture(const look_from_above::CubeObject& o) {
    Svg s(256, 256);
    const double cell = 76, left = 14;
    s.Rect(8, 8, 240, 240, 16, Paint::Fill("#eceff1").WithStroke("#b0bec5", 4));
    for (int x = 0; x < kSide; ++x)
        for (int d = 0; d < kSide; ++d) {
            // Depth 0 (the front) is drawn at the bottom, as seen from above with the front below.
            const double cx = left + x * cell, cy = left + (kSide - 1 - d) * cell;
            const int height = o.height[x + kSide * d];
            if (height == 0) {
                s.Rect(cx + 6, cy + 6, cell - 12, cell - 12, 8, Paint::Stroke("#cfd8dc", 3));
                continue;
            }
            // Taller columns are lighter (nearer the eye), and carry one dot per cube.
            const std::string colour =
                Shade(CubeColour(o.colour[x + kSide * d]), 0.22 * (height - 2));
            s.Rect(cx + 3, cy + 3, cell - 6, cell - 6, 8,
                   Paint::Fill(colour).WithStroke(Shade(colour, -0.35), 3));
            for (int k = 0; k < height; ++k)
                s.Circle(cx + cell / 2 + (k - (height - 1) / 2.0) * 18, cy + cell / 2, 6,
                         Paint::Fill("#ffffff").WithStroke(Shade(colour, -0.45), 2));
        }
    return s;
}

// An eye in a round badge: looking straight ahead (front) or down onto the object (top).
Svg EyeBadge(bool fromAbove) {
    const std::string colour = fromAbove ? "#ef6c00" : "#1e88e5";
    const double c = 40, ey = fromAbove ? 32 : 40;
    Svg s(80, 80);
    s.Circle(c, c, 36, Paint::Fill(colour).WithStroke("#ffffff", 5));
    s.Path(PathData().M(c - 21, ey).Q(c, ey - 19, c + 21, ey).Q(c, ey + 19, c - 21, ey).Z(),
           Paint::Fill("#ffffff"));
    s.Circle(c, ey, 7, Paint::Fill("#263238"));
    if (fromAbove) s.Polygon({c - 10, 50, c + 10, 50, c, 63}, Paint::Fill("#ffffff"));
    return s;
}

// The frame of the front view or of the picked top view.
Svg ViewFrame(bool fromAbove) {
    const std::string colour = fromAbove ? "#ef6c00" : "#1e88e5";
    Svg s(420, 420);
    s.Rect(8, 8, 404, 404, 34, Paint::Fill("#ffffff").WithStroke(colour, 10));
    s.Rect(24, 24, 300, 14, 7, Paint::Fill(Shade(colour, 0.7)));
    return s;
}

}  // namespace

KQ_PICTURE_SET(LookFromAboveFronts, "look_from_above/front") {
    const auto objects = look_from_above::MakeObjects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        set.Add(Name(int(i)), FrontPicture(objects[i]));
}

KQ_PICTURE_SET(LookFromAboveTops, "look_from_above/top") {
    const auto objects = look_from_above::MakeObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) set.Add(Name(int(i)), TopPicture(objects[i]));
    set.Distinct({"00", "01", "02", "03", "04", "05"});
}

KQ_PICTURE_SET(LookFromAbovePictures, "look_from_above") {
    Svg frame(280, 280);
    frame.Rect(6, 6, 268, 268, 28, Paint::Fill("#ffffff").WithStroke("#5e35b1", 8));
    frame.Rect(20, 20, 240, 10, 5, Paint::Fill("#ede7f6"));
    set.Add("option_frame", frame);
    Svg blank(256, 256);
    blank.Rect(8, 8, 240, 240, 20, Paint::Fill("#f3e5f5", 0.6).WithStroke("#d1c4e9", 4));
    set.Add("blank", blank);
    Svg shelf(1000, 60);
    shelf.Rect(0, 10, 1000, 40, 14, Paint::Fill("#a1887f").WithStroke("#6d4c41", 5));
    set.Add("shelf", shelf);
    set.Add("view_frame_front", ViewFrame(false));
    set.Add("view_frame_top", ViewFrame(true));
    set.Add("eye_front", EyeBadge(false));
    set.Add("eye_top", EyeBadge(true));
    set.Distinct({"eye_front", "eye_top"});
    // The tutorial's mark over the right option: a white ring with a dark rim so it shows on the
    // white frames too.
    Svg circle(330, 330);
    circle.Circle(165, 165, 150, Paint::Stroke("#4527a0", 22));
    circle.Circle(165, 165, 150, Paint::Stroke("#ffffff", 12));
    set.Add("white_circle", circle);
}

}  // namespace kq::pictures
