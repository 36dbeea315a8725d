// The balance's pictures (assets/the_balance/): the room, the scales (stand, beam, pans), four
// cubes in four colours, the right and wrong markers, the buttons and the tutorial's dotted frame.
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kBrass = "#d9a441";
const char* kBrassDark = "#8a5f16";

// The canvas is half the 1080 x 1920 at which the scene shows the wall. Shapes cover those added
// before them, so the order runs from back to front.
Svg Room() {
    Svg s(540, 960);
    std::string wall =
        s.LinearGradient("wall", 0, 0, 0, 960, {{0, "#dff1fb"}, {0.65, "#c7e4f3"}, {1, "#a9d1e6"}});
    s.Rect(0, 0, 540, 960, 0, Paint::Fill(wall));
    // A window with a sky, and a shelf of books.
    s.Rect(300, 150, 190, 170, 10, Paint::Fill("#ffffff").WithStroke("#8aa7b8", 6));
    s.Rect(312, 162, 166, 146, 4, Paint::Fill("#9fd6f5"));
    s.Circle(440, 200, 22, Paint::Fill("#ffe27a"));
    s.Ellipse(360, 260, 40, 16, Paint::Fill("#ffffff", 0.9));
    // The bar stands at the middle of the pane (312 + 166 / 2 = 395) and is added after the sky,
    // sun and cloud so that it crosses them.
    s.Line(395, 162, 395, 308, Paint::Stroke("#ffffff", 6));
    s.Rect(40, 250, 200, 12, 4, Paint::Fill("#a0643a").WithStroke("#6b3f20", 2));
    const char* books[] = {"#e8574a", "#4c8fe0", "#f2b02a", "#5cb85c", "#9a5bd6", "#e87a3a"};
    for (int k = 0; k < 6; ++k) {
        // Heights run 60, 70, 80 and repeat. The top is 250 - h, so each book stands on the
        // shelf's upper edge at y 250; the last one ends at x 228, inside the shelf's end at 240.
        double h = 60 + (k % 3) * 10;
        s.Rect(54 + k * 30.0, 250 - h, 24, h, 3, Paint::Fill(books[k]).WithStroke("#33333f", 1.5));
    }
    // The table the scales stand on.
    s.Rect(0, 640, 540, 320, 0, Paint::Fill("#b98252"));
    // Added after the table top, so that this edge hides the seam at y 640.
    s.Rect(0, 630, 540, 24, 0, Paint::Fill("#d49a64").WithStroke("#8a552b", 2));
    for (int i = 0; i < 5; ++i)
        s.Line(0, 700.0 + i * 55, 540, 700.0 + i * 55, Paint::Stroke("#a87246", 2));
    return s;
}

// The pillar and its foot; the beam's pivot sits on top.
Svg Stand() {
    Svg s(200, 520);
    std::string metal = s.LinearGradient(
        "stand", 70, 0, 130, 0, {{0, Mix(kBrass, "#ffffff", 0.3)}, {1, Shade(kBrass, -0.3)}});
    s.Rect(80, 30, 40, 430, 10, Paint::Fill(metal).WithStroke(kBrassDark, 3));
    // The foot starts at y 450 and covers the pillar's lower end, which reaches 460.
    s.Path(PathData().M(20, 510).Q(20, 450, 100, 450).Q(180, 450, 180, 510).Z(),
           Paint::Fill(metal).WithStroke(kBrassDark, 3));
    // This pivot lies 30 below the picture's top; the scene places the stand so that it meets the
    // middle of the beam.
    s.Circle(100, 30, 26, Paint::Fill(metal).WithStroke(kBrassDark, 3));
    s.Circle(100, 30, 9, Paint::Fill(kBrassDark));
    return s;
}

Svg Beam() {
    Svg s(760, 60);
    std::string metal = s.LinearGradient(
        "beam", 0, 10, 0, 50, {{0, Mix(kBrass, "#ffffff", 0.35)}, {1, Shade(kBrass, -0.25)}});
    s.Rect(10, 18, 740, 24, 12, Paint::Fill(metal).WithStroke(kBrassDark, 3));
    // The end rings sit at x 30 and 730, each 350 from the middle at 380. The scene hangs the pans
    // 350 to either side, so the two must change together.
    s.Circle(30, 30, 14, Paint::Fill(kBrass).WithStroke(kBrassDark, 3));
    s.Circle(730, 30, 14, Paint::Fill(kBrass).WithStroke(kBrassDark, 3));
    return s;
}

// A pan hanging from three chains.
Svg Pan() {
    Svg s(340, 300);
    // The chains run down to y 250, just past the rim at 246, and the bowl added later hides their
    // ends.
    for (double x : {30.0, 170.0, 310.0}) s.Line(170, 10, x, 250, Paint::Stroke("#6f6f7a", 4));
    s.Circle(170, 12, 10, Paint::Fill(kBrass).WithStroke(kBrassDark, 3));
    std::string metal = s.LinearGradient(
        "pan", 0, 240, 0, 295, {{0, Mix(kBrass, "#ffffff", 0.3)}, {1, Shade(kBrass, -0.35)}});
    s.Path(PathData().M(6, 246).L(334, 246).Q(310, 296, 170, 296).Q(30, 296, 6, 246).Z(),
           Paint::Fill(metal).WithStroke(kBrassDark, 3));
    return s;
}

// A cube seen a little from above: front, top and side faces.
Svg Cube(const std::string& id, const std::string& base) {
    Svg s(240, 240);
    s.Polygon({20, 50, 60, 12, 232, 12, 192, 50},
              Paint::Fill(Mix(base, "#ffffff", 0.35)).WithStroke(Shade(base, -0.45), 3));
    s.Polygon({192, 50, 232, 12, 232, 192, 192, 230},
              Paint::Fill(Shade(base, -0.25)).WithStroke(Shade(base, -0.45), 3));
    std::string front = s.LinearGradient(id, 20, 50, 20, 230, {{0, base}, {1, Shade(base, -0.12)}});
    // The front's middle is at (100, 140), 20 left of and 20 below the canvas middle, a twelfth of
    // 240. The scene shifts the cube's text by that share to centre it here.
    s.Rect(8, 50, 184, 180, 10, Paint::Fill(front).WithStroke(Shade(base, -0.45), 3));
    s.Rect(22, 64, 156, 152, 8, Paint::Fill("#ffffff", 0.85));
    return s;
}

Svg Marker(bool right) {
    Svg s(160, 160);
    const char* fill = right ? "#3cb95a" : "#e5483b";
    s.Circle(80, 80, 74, Paint::Fill(fill).WithStroke(Shade(fill, -0.35), 6));
    if (right)
        s.Path(PathData().M(42, 84).L(70, 112).L(120, 52), Paint::Stroke("#ffffff", 16));
    else {
        s.Line(52, 52, 108, 108, Paint::Stroke("#ffffff", 16));
        s.Line(108, 52, 52, 108, Paint::Stroke("#ffffff", 16));
    }
    return s;
}

// The face carries no caption; the scene lays a text over it. `id` names the gradient, as it does
// for the cubes.
Svg Button(const std::string& id, const std::string& base) {
    Svg s(320, 150);
    std::string g = s.LinearGradient(id, 0, 0, 0, 150,
                                     {{0, Mix(base, "#ffffff", 0.3)}, {1, Shade(base, -0.2)}});
    s.Rect(4, 4, 312, 142, 34, Paint::Fill(g).WithStroke(Shade(base, -0.4), 5));
    s.Rect(24, 14, 272, 26, 13, Paint::Fill("#ffffff", 0.25));
    return s;
}

}  // namespace

KQ_PICTURE_SET(BalancePictures, "the_balance") {
    set.Add("room", Room());
    set.Add("stand", Stand());
    set.Add("beam", Beam());
    set.Add("pan", Pan());
    const char* cubes[] = {"#f28c1f", "#3d7be0", "#4cb847", "#9a5bd6"};
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        // The number is the cube's index in the rules: the scene shows cube_0 and cube_1 as the
        // big cubes.
        names.push_back("cube_" + std::to_string(i));
        set.Add(names.back(), Cube("cube" + std::to_string(i), cubes[i]));
    }
    set.Distinct(names);
    set.Add("marker_right", Marker(true));
    set.Add("marker_wrong", Marker(false));
    set.Add("button_side", Button("side", "#3d7be0"));
    set.Add("button_equal", Button("equal", "#f2b02a"));
    set.Add("dotted_box", DottedFrame(360, 190, 6, 21.5, "#ff9f1c"));
}

}  // namespace kq::pictures
