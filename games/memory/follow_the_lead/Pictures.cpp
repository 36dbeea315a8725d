// Follow the lead's pictures (assets/follow_the_lead/): the lead jet and its wingmen seen from
// above, pointing right (angle 0), a bird, the sky tile that scrolls behind them, the tutorial's
// hand and the ring that marks the lead.
#include <string>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kInk = "#1c2433";

// A jet from above, nose to the right, in a 160 x 160 box.
Svg Jet(const std::string& id, const std::string& body, const std::string& wing) {
    Svg s(160, 160);
    const std::string g = s.LinearGradient(
        id, 0, 60, 0, 100, {{0, Mix(body, "#ffffff", 0.45)}, {1, Shade(body, -0.25)}});
    // Wings and tail.
    s.Path(PathData().M(86, 76).L(50, 14).L(36, 14).L(54, 76).Z(),
           Paint::Fill(wing).WithStroke(kInk, 3));
    s.Path(PathData().M(86, 84).L(50, 146).L(36, 146).L(54, 84).Z(),
           Paint::Fill(wing).WithStroke(kInk, 3));
    s.Path(PathData().M(30, 76).L(12, 50).L(4, 50).L(14, 76).Z(),
           Paint::Fill(wing).WithStroke(kInk, 3));
    s.Path(PathData().M(30, 84).L(12, 110).L(4, 110).L(14, 84).Z(),
           Paint::Fill(wing).WithStroke(kInk, 3));
    // Fuselage with its nose to the right.
    s.Path(PathData()
               .M(10, 72)
               .L(112, 70)
               .C(140, 72, 154, 78, 156, 80)
               .C(154, 82, 140, 88, 112, 90)
               .L(10, 88)
               .Z(),
           Paint::Fill(g).WithStroke(kInk, 3));
    s.Ellipse(116, 80, 16, 6, Paint::Fill("#6ad2ff").WithStroke(kInk, 2));
    return s;
}

Svg Bird() {
    Svg s(120, 60);
    s.Path(PathData().M(6, 30).Q(30, 4, 60, 32).Q(90, 4, 114, 30), Paint::Stroke("#2e3a52", 7));
    return s;
}

Svg SkyTile() {
    // 1080 x 1920: a blue sky, lighter below, with soft clouds; tiles stack vertically.
    Svg s(1080, 1920);
    const std::string g = s.LinearGradient("sky", 0, 0, 0, 1920, {{0, "#5aa8e6"}, {1, "#bfe3fb"}});
    s.Rect(0, 0, 1080, 1920, 0, Paint::Fill(g));
    const double clouds[][3] = {
        {180, 260, 1.0}, {820, 620, 1.3}, {360, 1100, 0.9}, {900, 1480, 1.1}, {140, 1760, 0.8}};
    for (const auto& c : clouds) {
        const double x = c[0], y = c[1], k = c[2];
        s.Ellipse(x, y, 120 * k, 46 * k, Paint::Fill("#ffffff", 0.85));
        s.Ellipse(x - 70 * k, y + 14 * k, 70 * k, 36 * k, Paint::Fill("#ffffff", 0.85));
        s.Ellipse(x + 80 * k, y + 16 * k, 80 * k, 34 * k, Paint::Fill("#ffffff", 0.85));
        s.Ellipse(x + 10 * k, y - 30 * k, 70 * k, 40 * k, Paint::Fill("#ffffff", 0.9));
    }
    return s;
}

Svg Ring() {
    Svg s(200, 200);
    s.Circle(100, 100, 88, Paint::Stroke("#ffe14d", 12));
    s.Circle(100, 100, 88, Paint::Stroke(kInk, 2));
    return s;
}

Svg Arrow() {
    // The swipe the hand shows, pointing right; turned for the other directions.
    Svg s(200, 80);
    s.Path(PathData().M(8, 30).L(140, 30).L(140, 8).L(192, 40).L(140, 72).L(140, 50).L(8, 50).Z(),
           Paint::Fill("#ffffff", 0.9).WithStroke(kInk, 4));
    return s;
}

}  // namespace

KQ_PICTURE_SET(FollowTheLeadPictures, "follow_the_lead") {
    set.Add("jet_lead", Jet("lead", "#ffcf3a", "#e8962a"));
    set.Add("jet_wing", Jet("wing", "#9fb0c8", "#6a7c98"));
    set.Add("bird", Bird());
    set.Add("sky", SkyTile());
    set.Add("hand", PointingHand(kInk));
    set.Add("ring", Ring());
    set.Add("arrow", Arrow());
    set.Distinct({"jet_lead", "jet_wing"});
    set.Distinct({"hand", "ring", "arrow"});
}

}  // namespace kq::pictures
