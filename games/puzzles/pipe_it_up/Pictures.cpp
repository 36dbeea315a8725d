// Pipes' pictures (assets/pipe_it_up/): the tap's six drip frames, plain (tinted by the drip's
// colour at run time) and for each of the seven patterned types; the streams and bends, plain and
// patterned; the valve shut and open, the tap, the container and its water, the level button and
// its lock.
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

const double kPi = 3.14159265358979323846;
const std::string kWhite = "#ffffff";

// The motif of patterned type 7 + k at (x, y), about r across.
void Motif(Svg& s, int k, double x, double y, double r, const std::string& ink) {
    const Paint p = Paint::Fill(ink);
    switch (k) {
        case 0:
            s.Circle(x, y, r * 0.45, p);
            break;
        case 1:
            s.Polygon(StarPoints(x, y, r * 0.6, r * 0.26, 5), p);
            break;
        case 2:
            s.Polygon({x, y - r * 0.55, x + r * 0.45, y, x, y + r * 0.55, x - r * 0.45, y}, p);
            break;
        case 3:
            s.Circle(x, y, r * 0.34, Paint::Stroke(ink, r * 0.2));
            break;
        case 4:
            s.Line(x - r * 0.5, y, x + r * 0.5, y, Paint::Stroke(ink, r * 0.34));
            s.Line(x, y - r * 0.5, x, y + r * 0.5, Paint::Stroke(ink, r * 0.34));
            break;
        case 5:
            s.Polygon({x, y - r * 0.5, x + r * 0.5, y + r * 0.4, x - r * 0.5, y + r * 0.4}, p);
            break;
        // Pattern 6, the square, lands here.
        default:
            s.Rect(x - r * 0.36, y - r * 0.36, r * 0.72, r * 0.72, 2, p);
            break;
    }
}

// Indexed by pattern 0 to 6, so a further pattern needs an ink here as well as a case in Motif.
const std::vector<std::string> kInks = {"#e53935", "#8e24aa", "#1e88e5", "#00897b",
                                        "#f4511e", "#3949ab", "#6d4c41"};

// Drip frame f (0..5): the drop swells under the tap and falls.
Svg Drip(int frame, int pattern) {
    Svg s(80, 120);
    // Radius and centre grow together: frame 0 has radius 12 at height 20, frame 5 has 28 at 85,
    // whose lowest point of 113 still fits the 120-high canvas.
    const double r = 12 + 3.2 * frame, cy = 20 + 13 * frame;
    // A negative pattern means the plain picture, and it is tested before kInks is indexed.
    const std::string edge = pattern < 0 ? "#c8d2dc" : Shade(kInks[pattern], -0.2);
    PathData d;
    // The outline runs from the tip, 1.7r above the centre, down the right flank, round the lower
    // half circle and up the left. The arc's ends lie 2r apart, so the sweep flag alone decides
    // that it passes below.
    d.M(40, cy - r * 1.7)
        .Q(40 + r * 0.3, cy - r, 40 + r, cy)
        .A(r, r, 0, true, true, 40 - r, cy)
        .Q(40 - r * 0.3, cy - r, 40, cy - r * 1.7)
        .Z();
    s.Path(d, Paint::Fill(kWhite).WithStroke(edge, 3));
    if (pattern >= 0) {
        Motif(s, pattern, 40, cy + r * 0.1, r * 0.9, kInks[pattern]);
        // The two small motifs wait until the drop has room for them; at frame 3 its radius is
        // 21.6.
        if (frame >= 3) {
            Motif(s, pattern, 40 - r * 0.5, cy - r * 0.45, r * 0.4, kInks[pattern]);
            Motif(s, pattern, 40 + r * 0.5, cy - r * 0.45, r * 0.4, kInks[pattern]);
        }
    }
    return s;
}

Svg Stream(int pattern) {
    Svg s(40, 240);
    s.Rect(4, 0, 32, 240, 14, Paint::Fill(kWhite));
    s.Rect(10, 0, 6, 240, 3, Paint::Fill("#dbe6ef"));
    // Motifs sit at 20, 60 and so on to 220, half a gap from either end, so the spacing of 40
    // carries on when two lengths are joined.
    if (pattern >= 0)
        for (double y = 20; y < 240; y += 40) Motif(s, pattern, 20, y, 22, kInks[pattern]);
    return s;
}

// A quarter turn from the top edge to the right edge of a 120 x 120 tile.
Svg Bend(int pattern) {
    Svg s(120, 120);
    PathData d;
    // Both arcs are centred on the top right corner, with radii 76 and 44. The band is therefore
    // 32 wide, like the stream's body, and meets the top and right edges at their middle, from 44
    // to 76.
    d.M(44, 0).A(76, 76, 0, false, false, 120, 76).L(120, 44).A(44, 44, 0, false, true, 76, 0).Z();
    s.Path(d, Paint::Fill(kWhite));
    if (pattern >= 0)
        for (double a : {0.2, 0.5, 0.8}) {
            // Follows the band's centre line at radius 60; the middle motif, at 45 degrees, falls
            // at about (77.6, 42.4).
            const double t = a * kPi / 2;
            Motif(s, pattern, 120 - 60 * std::cos(t), 60 * std::sin(t), 28, kInks[pattern]);
        }
    return s;
}

Svg Valve(bool open) {
    Svg s(120, 120);
    const std::string body = open ? "#43a047" : "#e53935";
    s.Circle(60, 60, 52, Paint::Fill("#cfd8dc").WithStroke("#78909c", 6));
    s.Circle(60, 60, 36, Paint::Fill(body).WithStroke(Shade(body, -0.35), 4));
    // The bar stands upright when open and lies level when shut, so the state does not depend on
    // colour alone.
    if (open)
        s.Rect(54, 14, 12, 92, 6, Paint::Fill(kWhite));
    else
        s.Rect(14, 54, 92, 12, 6, Paint::Fill(kWhite));
    s.Circle(60, 60, 9, Paint::Fill("#455a64"));
    return s;
}

}  // namespace

KQ_PICTURE_SET(PipesPictures, "pipe_it_up") {
    std::vector<std::string> lastFrames;  // the full drop of each patterned type
    for (int f = 0; f < 6; ++f) set.Add("drip_" + std::to_string(f), Drip(f, -1));
    for (int k = 0; k < 7; ++k)
        for (int f = 0; f < 6; ++f) {
            // Names carry the type number, not the pattern index: pattern 0 in frame 5 becomes
            // drip_7_5.
            const std::string name = "drip_" + std::to_string(7 + k) + "_" + std::to_string(f);
            set.Add(name, Drip(f, k));
            if (f == 5) lastFrames.push_back(name);
        }
    set.Distinct(lastFrames);
    std::vector<std::string> streams = {"stream"}, bends = {"bend"};
    set.Add("stream", Stream(-1));
    set.Add("bend", Bend(-1));
    for (int k = 0; k < 7; ++k) {
        streams.push_back("stream_" + std::to_string(7 + k));
        bends.push_back("bend_" + std::to_string(7 + k));
        set.Add(streams.back(), Stream(k));
        set.Add(bends.back(), Bend(k));
    }
    // The list begins with the plain bend, so that one is included along with the seven patterned
    // ones.
    set.Distinct(bends);
    set.Add("valve_open", Valve(true));
    set.Add("valve_closed", Valve(false));
    set.Distinct({"valve_open", "valve_closed"});

    // A fixed bend's joint, and the tutorial's ring round the valve to work.
    Svg joint(100, 100);
    joint.Circle(50, 50, 40, Paint::Fill("#b0bec5").WithStroke("#607d8b", 6));
    joint.Circle(50, 50, 22, Paint::Fill("#90a4ae").WithStroke("#78909c", 4));
    set.Add("joint", joint);
    Svg ring(160, 160);
    // Nothing is filled inside the two rings, so the valve shows through the middle.
    ring.Circle(80, 80, 68, Paint::Stroke("#ffca28", 12));
    ring.Circle(80, 80, 54, Paint::Stroke("#fff59d", 4));
    set.Add("highlight", ring);

    Svg pipe(60, 60);
    pipe.Rect(0, 8, 60, 44, 6, Paint::Fill("#b0bec5").WithStroke("#78909c", 4));
    set.Add("pipe", pipe);

    Svg tap(200, 160);
    tap.Rect(20, 30, 130, 44, 14, Paint::Fill("#b0bec5").WithStroke("#607d8b", 5));
    tap.Rect(110, 60, 44, 90, 12, Paint::Fill("#b0bec5").WithStroke("#607d8b", 5));
    tap.Rect(60, 6, 20, 30, 4, Paint::Fill("#90a4ae").WithStroke("#607d8b", 4));
    tap.Rect(36, 0, 68, 14, 7, Paint::Fill("#e53935").WithStroke("#b71c1c", 3));
    set.Add("tap", tap);

    Svg jar(200, 240);
    // The path is left open at the top and only stroked, so what lies behind shows through; the
    // rim drawn afterwards covers the two upper ends.
    jar.Path(PathData()
                 .M(20, 20)
                 .L(30, 226)
                 .Q(32, 236, 44, 236)
                 .L(156, 236)
                 .Q(168, 236, 170, 226)
                 .L(180, 20),
             Paint::Stroke("#90a4ae", 10));
    jar.Rect(8, 8, 184, 18, 9, Paint::Fill("#cfd8dc").WithStroke("#90a4ae", 4));
    set.Add("container", jar);
    Svg water(160, 200);
    std::string w =
        water.LinearGradient("water", 0, 0, 0, 200, {{0, "#ffffff", 0.95}, {1, "#dfe9f2", 0.95}});
    // The surface makes one full wave and both edges lie at height 12, so it starts and ends
    // level.
    water.Path(PathData().M(0, 12).Q(40, 0, 80, 12).Q(120, 24, 160, 12).L(160, 200).L(0, 200).Z(),
               Paint::Fill(w));
    set.Add("container_water", water);

    Svg button(160, 160);
    std::string face =
        button.RadialGradient("button_face", 60, 50, 120, {{0, "#7fd3ff"}, {1, "#1e88e5"}});
    button.Rect(6, 6, 148, 148, 32, Paint::Fill(face).WithStroke("#0d47a1", 6));
    set.Add("level_button", button);
    Svg lock(120, 140);
    // The shackle's legs run down to 64 while the body starts at 60; painting the body second
    // hides their ends.
    lock.Path(PathData().M(30, 64).L(30, 42).A(30, 30, 0, false, true, 90, 42).L(90, 64),
              Paint::Stroke("#78909c", 14));
    lock.Rect(14, 60, 92, 72, 14, Paint::Fill("#ffc107").WithStroke("#ff8f00", 5));
    lock.Circle(60, 92, 10, Paint::Fill("#6d4c41"));
    set.Add("level_lock", lock);
}

}  // namespace kq::pictures
