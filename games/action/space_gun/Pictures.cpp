// The space gun's pictures (assets/space_gun/): five meteor kinds, the boss saucer, the coin, the
// cannon and its escort, bullets, the missile and its trail, the muzzle flash, the blast frames,
// the five power balls, six backgrounds, the ground, and the tutorial's hand and arrow.
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

// Draws the game's pictures as vector shapes and registers them by name. A drawing function makes
// a canvas, defines the gradients it needs and then lays shapes from back to front, so the order
// of calls decides what covers what. The picture set at the end supplies colours and indices and
// groups the names of related pictures. Variation comes from arithmetic on those indices, not from
// random numbers, so the same input gives the same drawing.
const char* kInk = "#1b1533";

// A rocky meteor: shaded disc, bumpy rim, craters.
Svg Meteor(int kind, const std::string& colour) {
    Svg s(200, 200);
    // The gradient id includes the kind, so the five meteors do not share a gradient name.
    const std::string id = "m" + std::to_string(kind);
    const std::string body = s.RadialGradient(
        id, 75, 70, 120,
        {{0, Mix(colour, "#ffffff", 0.45)}, {0.6, colour}, {1, Shade(colour, -0.45)}});
    PathData rim;
    // Higher kinds get a finer rim: 10 steps for kind 1, 14 for kind 5.
    const int bumps = 9 + kind;
    for (int i = 0; i <= bumps; ++i) {
        const double a = 2 * M_PI * i / bumps;
        // The radius cycles through 88, 92 and 96; kind 1 starts with 92, 96, 88. At 96 plus half
        // the 6-wide stroke the rim reaches 99, just inside the 100 available from the centre.
        const double r = 88 + ((i * 7 + kind) % 3) * 4;
        const double x = 100 + r * std::cos(a), y = 100 + r * std::sin(a);
        if (i == 0)
            rim.M(x, y);
        else
            rim.L(x, y);
    }
    rim.Z();
    s.Path(rim, Paint::Fill(body).WithStroke(Shade(colour, -0.6), 6));
    const double craters[][3] = {{62, 60, 16}, {138, 78, 12}, {120, 140, 20}, {58, 128, 10}};
    for (const auto& c : craters) {
        s.Circle(c[0], c[1], c[2], Paint::Fill(Shade(colour, -0.3)));
        // A lighter disc shifted up and left by a fifth of the radius leaves a dark rim at the
        // lower right. For the first crater, radius 16, it has radius 9.6 and moves by 3.2.
        s.Circle(c[0] - c[2] * 0.2, c[1] - c[2] * 0.2, c[2] * 0.6,
                 Paint::Fill(Shade(colour, -0.15)));
    }
    // A dark plate in the middle, so the white number reads on every colour.
    s.Circle(100, 100, 52, Paint::Fill("#000000", 0.28));
    return s;
}

Svg Boss() {
    Svg s(300, 180);
    const std::string dome =
        s.RadialGradient("dome", 130, 50, 70, {{0, "#e8fbff"}, {1, "#5fc4e8"}});
    const std::string hull =
        s.LinearGradient("hull", 0, 70, 0, 150, {{0, "#c8cde0"}, {0.5, "#8a90ac"}, {1, "#4a4f68"}});
    s.Ellipse(150, 70, 62, 52, Paint::Fill(dome).WithStroke("#2d6f88", 5));
    // Painted after the dome, so the hull hides the dome's lower part and the dome seems to sit
    // inside it.
    s.Ellipse(150, 112, 140, 40, Paint::Fill(hull).WithStroke("#30344a", 6));
    for (int i = 0; i < 7; ++i) {
        // Seven lamps from x 46 to 256. Even indices are red, so both ends match.
        const double x = 46 + i * 35;
        s.Circle(x, 118, 9, Paint::Fill(i % 2 ? "#ffd23f" : "#ff5d73").WithStroke("#30344a", 3));
    }
    s.Ellipse(150, 150, 60, 12, Paint::Fill("#30344a"));
    // Angry eyes in the dome.
    s.Ellipse(130, 70, 9, 12, Paint::Fill(kInk));
    s.Ellipse(170, 70, 9, 12, Paint::Fill(kInk));
    // The brows drop from y 52 at the outside to 60 near the middle, which makes the frown.
    s.Path(PathData().M(115, 52).L(142, 60), Paint::Stroke(kInk, 5));
    s.Path(PathData().M(185, 52).L(158, 60), Paint::Stroke(kInk, 5));
    return s;
}

Svg Coin() {
    Svg s(100, 100);
    const std::string face =
        s.RadialGradient("coin", 38, 34, 60, {{0, "#fff6b0"}, {0.6, "#ffc933"}, {1, "#c98a12"}});
    s.Circle(50, 50, 46, Paint::Fill(face).WithStroke("#8a5a08", 5));
    s.Circle(50, 50, 32, Paint::Stroke("#e0a41e", 4));
    // Ten points alternate between tips and notches and mirror about x 50. To move one, move its
    // twin too: (56, 44) pairs with (44, 44).
    s.Path(PathData()
               .M(50, 28)
               .L(56, 44)
               .L(72, 44)
               .L(59, 54)
               .L(64, 70)
               .L(50, 60)
               .L(36, 70)
               .L(41, 54)
               .L(28, 44)
               .L(44, 44)
               .Z(),
           Paint::Fill("#fff2a8").WithStroke("#b27a10", 2));
    return s;
}

// The cannon on its carriage, standing on the ground (its box reaches down to pick up coins).
Svg Cannon() {
    Svg s(200, 290);
    const std::string metal =
        s.LinearGradient("metal", 0, 0, 200, 0, {{0, "#4a5a8a"}, {0.5, "#9fb4ee"}, {1, "#3a4670"}});
    // The gradient spans x 70 to 130, so its bright stop falls at 100, the centre line of the
    // barrel.
    const std::string barrel = s.LinearGradient("barrel", 70, 0, 130, 0,
                                                {{0, "#5b6780"}, {0.5, "#e8eef8"}, {1, "#5b6780"}});
    // The barrel ends at y 102, below the carriage top at 96, and is painted first so that the
    // carriage covers its foot.
    s.Rect(78, 6, 44, 96, 10, Paint::Fill(barrel).WithStroke("#2a3350", 5));
    s.Rect(70, 4, 60, 16, 6, Paint::Fill("#ff7a3d").WithStroke("#2a3350", 4));
    s.Path(PathData().M(20, 180).L(40, 96).Q(100, 66, 160, 96).L(180, 180).Z(),
           Paint::Fill(metal).WithStroke("#1f2640", 6));
    s.Circle(100, 130, 22, Paint::Fill("#5ee0ff").WithStroke("#1f2640", 5));
    s.Rect(10, 176, 180, 26, 10, Paint::Fill("#2a3350"));
    s.Rect(40, 200, 120, 40, 8, Paint::Fill("#39456e").WithStroke("#1f2640", 5));
    // The wheels come last and overlap the block above them. With the stroke they reach down to y
    // 284.5, within the canvas height of 290.
    for (double x : {48.0, 100.0, 152.0}) {
        s.Circle(x, 252, 30, Paint::Fill("#2a2f45").WithStroke("#11131f", 5));
        s.Circle(x, 252, 11, Paint::Fill("#9fb4ee"));
    }
    return s;
}

Svg Escort() {
    Svg s(140, 140);
    const std::string body =
        s.LinearGradient("esc", 0, 0, 140, 0, {{0, "#2f8a4f"}, {0.5, "#8ef0a8"}, {1, "#2f8a4f"}});
    s.Path(PathData().M(70, 6).L(100, 70).L(134, 120).L(70, 100).L(6, 120).L(40, 70).Z(),
           Paint::Fill(body).WithStroke("#17492a", 5));
    s.Ellipse(70, 60, 14, 22, Paint::Fill("#d8fbff").WithStroke("#17492a", 4));
    // The flame's upper corners, at y 104, lie almost on the hull's slanted lower edge, so no gap
    // shows between them.
    s.Path(PathData().M(56, 104).L(70, 134).L(84, 104).Z(), Paint::Fill("#ffb13d"));
    return s;
}

Svg Bullet() {
    Svg s(30, 100);
    const std::string glow =
        s.LinearGradient("glow", 0, 0, 0, 100, {{0, "#ffffff"}, {0.4, "#ffe86b"}, {1, "#ff8a1f"}});
    // The corner radius is half the width of 24, which turns both ends into half circles. The
    // white end of the gradient is at the top.
    s.Rect(3, 3, 24, 94, 12, Paint::Fill(glow).WithStroke("#c0500c", 3));
    return s;
}

Svg Missile() {
    Svg s(60, 140);
    // Drawn nose up, because Missile::Update treats zero degrees as up. The nose is a second path
    // painted over the same tip.
    s.Path(PathData().M(30, 4).Q(52, 30, 48, 100).L(12, 100).Q(8, 30, 30, 4).Z(),
           Paint::Fill("#e8ecf4").WithStroke("#39405a", 4));
    s.Path(PathData().M(30, 4).Q(44, 18, 46, 36).L(14, 36).Q(16, 18, 30, 4).Z(),
           Paint::Fill("#ff3d5a"));
    s.Path(PathData().M(12, 80).L(0, 118).L(14, 104).Z(),
           Paint::Fill("#ff3d5a").WithStroke("#39405a", 3));
    // Mirror of the other fin about x 30: 12 becomes 48, 0 becomes 60 and 14 becomes 46.
    s.Path(PathData().M(48, 80).L(60, 118).L(46, 104).Z(),
           Paint::Fill("#ff3d5a").WithStroke("#39405a", 3));
    s.Path(PathData().M(18, 100).L(30, 138).L(42, 100).Z(), Paint::Fill("#ffb13d"));
    return s;
}

Svg TrailDot() {
    Svg s(60, 60);
    const std::string g = s.RadialGradient("dot", 30, 30, 30, {{0, "#fff4c2"}, {1, "#ff9a3d"}});
    s.Circle(30, 30, 28, Paint::Fill(g));
    return s;
}

Svg Flash() {
    Svg s(120, 120);
    std::vector<double> star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points alternate between radius 58 and 26, giving eight spikes. Subtracting a
        // quarter turn puts the first spike at the top, at (60, 2).
        const double a = M_PI * i / 8 - M_PI / 2;
        const double r = i % 2 ? 26 : 58;
        star.push_back(60 + r * std::cos(a));
        star.push_back(60 + r * std::sin(a));
    }
    s.Polygon(star, Paint::Fill("#ffe86b").WithStroke("#ff8a1f", 4));
    s.Circle(60, 60, 20, Paint::Fill("#ffffff"));
    return s;
}

// The blast in six frames: a ring that grows and fades, sparks flying out.
Svg Blast(int frame) {
    Svg s(200, 200);
    // Runs from 1/6 for frame 0 to 1 for frame 5, so even the first frame has some growth: the
    // disc's radius goes from 30 to 80.
    const double t = (frame + 1) / 6.0;
    const double opacity = 1.0 - 0.75 * t;
    // Falls from 0.875 to 0.25, so the last frame is faint but still visible. It is set on the
    // group, which makes disc and sparks fade together.
    s.BeginGroup("", opacity);
    const std::string g = s.RadialGradient("b" + std::to_string(frame), 100, 100, 30 + 60 * t,
                                           {{0, "#ffffff"}, {0.5, "#ffd23f"}, {1, "#ff5a1f"}});
    s.Circle(100, 100, 20 + 60 * t, Paint::Fill(g));
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI * i / 4;
        // Sparks fly out ahead of the disc while they shrink. In the last frame they sit at 92
        // with radius 4, ending at 96 and so inside the canvas.
        const double r = 30 + 62 * t;
        s.Circle(100 + r * std::cos(a), 100 + r * std::sin(a), 10 - 6 * t,
                 Paint::Fill(i % 2 ? "#ff8a1f" : "#ffe86b"));
    }
    s.EndGroup();
    return s;
}

// A glowing ball with its effect's glyph drawn as paths.
Svg PowerBall(const std::string& colour, int glyph) {
    Svg s(160, 160);
    const std::string id = "pb" + std::to_string(glyph);
    const std::string g = s.RadialGradient(
        id, 60, 55, 100,
        {{0, Mix(colour, "#ffffff", 0.6)}, {0.7, colour}, {1, Shade(colour, -0.4)}});
    s.Circle(80, 80, 74, Paint::Fill(g).WithStroke("#ffffff", 6));
    s.Circle(80, 80, 62, Paint::Stroke(Mix(colour, "#ffffff", 0.5), 3));
    const Paint white = Paint::Fill("#ffffff").WithStroke(Shade(colour, -0.5), 3);
    // The glyph number is the row of the balls table in the picture set below, so the case order
    // and the row order must change together.
    switch (glyph) {
        case 0:  // pause: two bars
            s.Rect(50, 44, 20, 72, 5, white);
            s.Rect(90, 44, 20, 72, 5, white);
            break;
        case 1:  // skip: two chevrons
            s.Path(PathData().M(42, 44).L(78, 80).L(42, 116).L(42, 96).L(58, 80).L(42, 64).Z(),
                   white);
            // The same chevron moved 40 to the right; a change to one has to be repeated in the
            // other.
            s.Path(PathData().M(82, 44).L(118, 80).L(82, 116).L(82, 96).L(98, 80).L(82, 64).Z(),
                   white);
            break;
        case 2: {  // explosion: a burst
            std::vector<double> star;
            // Twenty points alternate between radius 46 and 22, which makes ten spikes.
            for (int i = 0; i < 20; ++i) {
                const double a = M_PI * i / 10;
                const double r = i % 2 ? 22 : 46;
                star.push_back(80 + r * std::cos(a));
                star.push_back(80 + r * std::sin(a));
            }
            s.Polygon(star, white);
            break;
        }
        case 3:  // double bullets: two overlapping rounded squares
            s.Rect(40, 40, 52, 52, 8, white);
            s.Rect(68, 68, 52, 52, 8, white);
            break;
        default:  // missile: an arrow up and to the right
            // The path goes out along the shaft and returns on the same line, so the shaft has no
            // area to fill and only the head is solid.
            s.Path(PathData()
                       .M(44, 120)
                       .L(96, 68)
                       .L(84, 56)
                       .L(122, 42)
                       .L(108, 80)
                       .L(96, 68)
                       .L(44, 120)
                       .Z(),
                   white);
            // This thick line gives the shaft its body. It stops at (100, 64), inside the head, so
            // the two join without a gap.
            s.Path(PathData().M(44, 120).L(100, 64), Paint::Stroke("#ffffff", 10));
            break;
    }
    return s;
}

// A play background: a vertical gradient of the band's hue, stars and a far planet.
Svg Background(int band, const std::string& top, const std::string& bottom,
               const std::string& planet) {
    Svg s(540, 960);
    const std::string g =
        s.LinearGradient("bg" + std::to_string(band), 0, 0, 0, 960, {{0, top}, {1, bottom}});
    s.Rect(0, 0, 540, 960, 0, Paint::Fill(g));
    for (int i = 0; i < 60; ++i) {
        // Multiplying and wrapping scatters the stars, and the band shifts the pattern. In band 0,
        // star 1 lies at (97, 151) and star 6 wraps round to (42, 6). Heights stay below 900,
        // which leaves the bottom 60 without star centres.
        const double x = (i * 97 + band * 31) % 540;
        const double y = (i * 151 + band * 53) % 900;
        // Size and brightness rise together: radius 1.2, 2.1 or 3.0 with opacity 0.35, 0.55 or
        // 0.75.
        s.Circle(x, y, 1.2 + (i % 3) * 0.9, Paint::Fill("#ffffff", 0.35 + 0.2 * (i % 3)));
    }
    // The planet moves right by 60 per band, from 120 to 420, while its height cycles through 180,
    // 270 and 360.
    const double px = 120 + band * 60, py = 180 + (band % 3) * 90;
    const std::string p =
        s.RadialGradient("pl" + std::to_string(band), px - 20, py - 20, 90,
                         {{0, Mix(planet, "#ffffff", 0.4)}, {1, Shade(planet, -0.5)}});
    s.Circle(px, py, 56 + band * 6, Paint::Fill(p, 0.85));
    s.Ellipse(px, py, 96 + band * 8, 14, Paint::Stroke(Mix(planet, "#ffffff", 0.3), 4));
    return s;
}

Svg Ground() {
    Svg s(540, 120);
    const std::string g =
        s.LinearGradient("gr", 0, 0, 0, 120, {{0, "#8a7ca8"}, {0.2, "#5a4d78"}, {1, "#2b2340"}});
    s.Rect(0, 0, 540, 120, 0, Paint::Fill(g));
    // Twelve stones spaced 46 apart, in three repeating rows at y 40, 62 and 84.
    for (int i = 0; i < 12; ++i)
        s.Ellipse(20 + i * 46, 40 + (i % 3) * 22, 14, 6, Paint::Fill("#3a3058"));
    // Painted last, so the light strip stays on top as the edge of the surface.
    s.Rect(0, 0, 540, 6, 0, Paint::Fill("#c4b8e8"));
    return s;
}

Svg Hand() {
    Svg s(120, 140);
    const Paint skin = Paint::Fill("#ffd9b8").WithStroke("#8a5a3a", 5);
    // The finger reaches y 82 and is drawn before the palm, which begins near 60 and covers its
    // lower end.
    s.Rect(46, 6, 28, 76, 14, skin);
    s.Path(PathData()
               .M(24, 70)
               .Q(20, 130, 60, 134)
               .Q(104, 134, 100, 76)
               .L(100, 62)
               .Q(88, 54, 80, 62)
               .L(74, 60)
               .L(46, 60)
               .Q(30, 54, 24, 70)
               .Z(),
           skin);
    return s;
}

Svg Arrow() {
    Svg s(100, 100);
    // Points down, with the tip at (50, 96), and is symmetrical about x 50.
    s.Path(PathData().M(50, 96).L(10, 50).L(34, 50).L(34, 4).L(66, 4).L(66, 50).L(90, 50).Z(),
           Paint::Fill("#ffd23f").WithStroke("#8a5a08", 5));
    return s;
}

}  // namespace

KQ_PICTURE_SET(SpaceGunPictures, "space_gun") {
    const char* meteorColours[] = {"#ff8a3d", "#a45bff", "#2ec4b6", "#ff4d6d", "#ffc933"};
    std::vector<std::string> meteors;
    // Kinds and names count from 1 but the colour array from 0, hence the k - 1. Blast and
    // background names count from 0.
    for (int k = 1; k <= 5; ++k) {
        set.Add("meteor_" + std::to_string(k), Meteor(k, meteorColours[k - 1]));
        meteors.push_back("meteor_" + std::to_string(k));
    }
    set.Distinct(meteors);
    set.Add("boss", Boss());
    set.Add("coin", Coin());
    set.Add("cannon", Cannon());
    set.Add("escort", Escort());
    set.Add("bullet", Bullet());
    set.Add("missile", Missile());
    set.Add("trail_dot", TrailDot());
    set.Add("muzzle_flash", Flash());
    // Six frames match the division by 6 in Blast. A seventh would take t above 1 and put the
    // spark centres outside the canvas.
    for (int f = 0; f < 6; ++f) set.Add("blast_" + std::to_string(f), Blast(f));

    // A row's index is passed to PowerBall as the glyph, so row 0 gets the pause bars. Swapping
    // rows alone would put the wrong glyph on a ball.
    struct Ball {
        const char* name;
        const char* colour;
    } balls[] = {{"ball_pause", "#3d8bff"},
                 {"ball_skip", "#2ecc71"},
                 {"ball_explosion", "#ff5a1f"},
                 {"ball_double", "#b84dff"},
                 {"ball_missile", "#ff2e63"}};
    std::vector<std::string> ballNames;
    for (int i = 0; i < 5; ++i) {
        set.Add(balls[i].name, PowerBall(balls[i].colour, i));
        ballNames.push_back(balls[i].name);
    }
    set.Distinct(ballNames);

    struct Band {
        const char *top, *bottom, *planet;
    } bands[] = {{"#0b1240", "#3a2a7a", "#ff8a3d"}, {"#062a3a", "#1a6a7a", "#ffd23f"},
                 {"#2a0a3a", "#7a2a6a", "#5ee0ff"}, {"#3a1a0a", "#8a3a1a", "#a45bff"},
                 {"#0a2a12", "#2a6a3a", "#ff4d6d"}, {"#1a1a1a", "#4a4a5a", "#2ec4b6"}};
    std::vector<std::string> backgrounds;
    // The index picks the colours and also steers the star pattern and the planet's place and
    // size, so moving a row changes more than its hue.
    for (int b = 0; b < 6; ++b) {
        set.Add("background_" + std::to_string(b),
                Background(b, bands[b].top, bands[b].bottom, bands[b].planet));
        backgrounds.push_back("background_" + std::to_string(b));
    }
    set.Distinct(backgrounds);
    set.Add("ground", Ground());
    set.Add("hand", Hand());
    set.Add("arrow", Arrow());
}

}  // namespace kq::pictures
