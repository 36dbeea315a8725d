// Toolbox packing's pictures (assets/toolbox_packing/): the thirteen tools as silhouettes at twice
// their size in the box (three big, ten small), the hard hat, the pack tray, the cell and its
// highlight, and the tutorial's hand and ring.
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

// Draws each picture as vector shapes on a canvas of its own and registers it by name in the
// picture set at the end. The big tools, the hard hat and the board pieces are built one by one,
// while the small tools share one function that picks its shapes by name. Shapes added later cover
// earlier ones, so the order of calls decides what lies on top. The scene loads the pictures by
// these same names, so a rename has to be made there too.
const std::string kSteel = "#9aa6b2";
const std::string kWood = "#b5743a";
const std::string kRed = "#d9453b";
const std::string kYellow = "#f2c12e";
const std::string kInk = "#3a3f47";

Paint Solid(const std::string& colour) {
    // The outline is derived from the fill, so one colour sets both.
    return Paint::Fill(colour).WithStroke(Shade(colour, -0.4), 3);
}

Svg Hammer() {
    Svg s(300, 112);
    s.Rect(10, 44, 220, 24, 10, Solid(kWood));
    // Overlaps the handle, which runs on to x 230, so no gap shows between wood and head.
    s.Rect(196, 8, 40, 96, 6, Solid(kSteel));
    s.Path(PathData().M(236, 14).L(292, 22).L(292, 50).L(236, 56).Z(), Solid(kSteel));
    return s;
}

Svg Wrench() {
    Svg s(300, 96);
    s.Rect(56, 36, 188, 24, 12, Solid(kSteel));
    // The ends are only 40 units apart; the large-arc flag sends the stroke the long way round,
    // which makes a wide jaw and not a shallow bow.
    s.Path(PathData().M(64, 28).A(34, 34, 0, true, false, 64, 68), Paint::Stroke(kSteel, 18));
    s.Circle(262, 48, 24, Paint::Stroke(Shade(kSteel, -0.1), 14));
    return s;
}

Svg Saw() {
    Svg s(500, 120);
    PathData blade;
    blade.M(10, 30).L(380, 16).L(380, 104);
    // Cuts the teeth from right to left, each 20 wide with its tip 10 lower. x runs from 370 down
    // to 30, which makes 18 teeth, the last tip at x 20, just before the blade's front edge.
    for (int x = 370; x > 14; x -= 20) blade.L(x, 104).L(x - 10, 114);
    blade.L(10, 96).Z();
    s.Path(blade, Solid("#c9d1d9"));
    s.Rect(372, 8, 118, 104, 30, Solid(kRed));
    // The grip opening is a darker shape painted on the handle, not a real hole.
    s.Rect(404, 36, 56, 48, 18, Paint::Fill(Shade(kRed, -0.35)));
    return s;
}

Svg Small(const std::string& name) {
    // A name that matches no branch gives back this empty canvas, so each entry of the list in the
    // picture set needs its branch here.
    Svg s(100, 100);
    if (name == "screw") {
        s.Ellipse(50, 18, 30, 12, Solid(kSteel));
        s.Line(38, 18, 62, 18, Paint::Stroke(kInk, 4));
        s.Polygon({38, 26, 62, 26, 56, 80, 50, 96, 44, 80}, Solid(kSteel));
        for (int y = 36; y < 80; y += 12)
            s.Line(40, y, 60, y + 6, Paint::Stroke(Shade(kSteel, -0.4), 3));
    } else if (name == "nut") {
        // Equal radii turn the three-pointed star into a hexagon.
        s.Polygon(StarPoints(50, 50, 44, 44, 3, 0), Solid(kSteel));
        s.Circle(50, 50, 16, Paint::Fill("#eef2f5").WithStroke(Shade(kSteel, -0.4), 3));
    } else if (name == "bolt") {
        s.Polygon(StarPoints(50, 20, 18, 18, 3, 30), Solid(kSteel));
        s.Rect(41, 34, 18, 62, 4, Solid(kSteel));
        for (int y = 44; y < 92; y += 10)
            s.Line(41, y, 59, y + 4, Paint::Stroke(Shade(kSteel, -0.4), 3));
    } else if (name == "nail") {
        s.Rect(28, 6, 44, 10, 4, Solid(kSteel));
        s.Polygon({45, 16, 55, 16, 55, 80, 50, 96, 45, 80}, Solid(Shade(kSteel, 0.1)));
    } else if (name == "tape") {
        s.Rect(8, 14, 74, 74, 18, Solid(kYellow));
        s.Circle(45, 51, 18, Solid(Shade(kYellow, -0.25)));
        s.Rect(72, 72, 24, 12, 2, Solid("#e8e0c8"));
    } else if (name == "pliers") {
        s.Path(PathData().M(50, 50).L(20, 94), Paint::Stroke(kRed, 14));
        s.Path(PathData().M(50, 50).L(80, 94), Paint::Stroke("#3a78d9", 14));
        s.Polygon({50, 52, 38, 6, 48, 4, 56, 40}, Solid(kSteel));
        s.Polygon({50, 52, 62, 6, 52, 4, 44, 40}, Solid(Shade(kSteel, -0.1)));
        // The pivot comes last, to cover the point where handles and jaws meet.
        s.Circle(50, 48, 6, Solid(kInk));
    } else if (name == "chisel") {
        s.Rect(38, 48, 24, 48, 8, Solid(kWood));
        s.Polygon({42, 48, 58, 48, 58, 14, 50, 4, 42, 14}, Solid(kSteel));
    } else if (name == "brush") {
        s.Rect(42, 56, 16, 40, 8, Solid(kRed));
        s.Rect(30, 40, 40, 18, 3, Solid(kSteel));
        s.Path(PathData().M(30, 40).L(26, 6).L(74, 6).L(70, 40).Z(), Solid("#6b4a2b"));
    } else if (name == "ruler") {
        // Drawn lying flat and turned as a group, so the ticks can be placed by plain x steps.
        s.BeginGroup("rotate(-45 50 50)");
        s.Rect(2, 36, 96, 28, 3, Solid(kYellow));
        // Ticks stand every 10 units: those at 10, 30, 50, 70 and 90 are long, the four between
        // them short.
        for (int x = 10; x < 96; x += 10)
            s.Line(x, 36, x, x % 20 == 10 ? 50 : 44, Paint::Stroke(kInk, 2));
        s.EndGroup();
    } else if (name == "pencil") {
        s.BeginGroup("rotate(-45 50 50)");
        s.Rect(18, 40, 62, 20, 2, Solid("#f29c2e"));
        s.Rect(6, 40, 14, 20, 3, Solid("#e889a8"));
        s.Polygon({80, 40, 98, 50, 80, 60}, Solid("#e8cfa0"));
        // At x 92 the wooden tip spans about 46.7 to 53.3, so a lead from 47 to 53 stays inside
        // it.
        s.Polygon({92, 47, 98, 50, 92, 53}, Paint::Fill(kInk));
        s.EndGroup();
    }
    return s;
}

Svg HardHat() {
    Svg s(120, 120);
    // The ends are 84 apart, twice the radius of 42, so the arc is exactly half an ellipse with
    // its top at y 36.
    s.Path(PathData().M(18, 82).A(42, 46, 0, false, true, 102, 82).Z(), Solid(kYellow));
    s.Rect(52, 30, 16, 50, 6, Paint::Fill(Shade(kYellow, 0.25)));
    // Starts at y 80, above the dome's flat base at 82, and so hides that edge.
    s.Rect(6, 80, 108, 16, 8, Solid(Shade(kYellow, -0.1)));
    return s;
}

}  // namespace

KQ_PICTURE_SET(ToolboxPictures, "toolbox_packing") {
    set.Add("hammer", Hammer());
    set.Add("wrench", Wrench());
    set.Add("saw", Saw());
    const std::vector<std::string> small = {"screw",  "nut",    "bolt",  "nail",  "tape",
                                            "pliers", "chisel", "brush", "ruler", "pencil"};
    for (const std::string& name : small) set.Add(name, Small(name));
    set.Distinct(small);
    set.Add("helmet", HardHat());

    Svg tray(600, 400);
    std::string wood =
        tray.LinearGradient("tray_wood", 0, 0, 0, 400, {{0, "#c98a4b"}, {1, "#9a5f2c"}});
    // The inset of 4 is half the stroke of 8, so the outline ends right at the canvas edge and
    // isn't cut off.
    tray.Rect(4, 4, 592, 392, 28, Paint::Fill(wood).WithStroke("#6e3f18", 8));
    tray.Rect(24, 24, 552, 352, 18, Paint::Fill("#7a4a22", 0.35));
    set.Add("pack", tray);

    Svg cell(180, 180);
    cell.Rect(6, 6, 168, 168, 22, Paint::Fill("#f6ead8").WithStroke("#8f5a2a", 6));
    set.Add("cell", cell);
    Svg glow(180, 180);
    // Same rectangle and corners as the cell, so the highlight lies exactly over it.
    glow.Rect(6, 6, 168, 168, 22, Paint::Fill("#7ed957", 0.55).WithStroke("#3f9e28", 8));
    set.Add("cell_highlight", glow);
    set.Add("hand", PointingHand(kInk));
    Svg ring(160, 160);
    ring.Circle(80, 80, 70, Paint::Stroke("#ffffff", 10));
    // The narrower blue stroke on the same circle leaves 2 units of white on either side, which
    // sets the ring off from dark and light ground.
    ring.Circle(80, 80, 70, Paint::Stroke("#2f8fdd", 6));
    set.Add("ring", ring);
}

}  // namespace kq::pictures
