// The constellation game's pictures (assets/constellations/): the night sky, the lit and plain
// star, the three telescopes of the difficulty, the lives, the right and wrong signs, the hint,
// undo and skip buttons, the tutorial's hand, the demo's meteor and the info panel's card.
#include <string>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

const char* kNight = "#0b1433";
const char* kInk = "#10162e";
const char* kGold = "#ffd45a";

Svg Sky() {
    // 1080 x 1920: a deep gradient with a faint milky band and scattered small stars.
    Svg s(1080, 1920);
    const std::string g =
        s.LinearGradient("sky", 0, 0, 0, 1920, {{0, "#050a1f"}, {0.55, kNight}, {1, "#24305e"}});
    s.Rect(0, 0, 1080, 1920, 0, Paint::Fill(g));
    s.Path(PathData()
               .M(-100, 1500)
               .C(300, 1100, 700, 900, 1180, 300)
               .L(1180, 520)
               .C(760, 1060, 380, 1260, -100, 1720)
               .Z(),
           Paint::Fill("#6f7fc4", 0.12));
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 10000;
    };
    for (int k = 0; k < 140; ++k) {
        const double x = next() % 1080, y = next() % 1920;
        const double r = 1 + (next() % 30) / 10.0;
        s.Circle(x, y, r, Paint::Fill("#ffffff", 0.25 + (next() % 50) / 100.0));
    }
    return s;
}

Svg StarPicture(bool lit) {
    Svg s(100, 100);
    if (lit) {
        const std::string halo = s.RadialGradient(
            "halo", 50, 50, 50, {{0, "#fff6c8", 0.95}, {0.45, kGold, 0.55}, {1, kGold, 0}});
        s.Circle(50, 50, 50, Paint::Fill(halo));
        s.Polygon(StarPoints(50, 50, 34, 13, 4), Paint::Fill("#fffbe8"));
        s.Circle(50, 50, 10, Paint::Fill("#ffffff"));
    } else {
        s.Circle(50, 50, 22, Paint::Fill("#9fb2e8", 0.25));
        s.Polygon(StarPoints(50, 50, 20, 8, 4), Paint::Fill("#c9d4f5"));
        s.Circle(50, 50, 7, Paint::Fill("#e8eeff"));
    }
    return s;
}

// A telescope on a tripod, its tube the colour of the difficulty and ringed once per level of it.
Svg Telescope(const std::string& id, const std::string& colour, int rings) {
    Svg s(160, 160);
    s.Line(80, 92, 40, 150, Paint::Stroke("#8a94b8", 7));
    s.Line(80, 92, 120, 150, Paint::Stroke("#8a94b8", 7));
    s.Line(80, 92, 80, 152, Paint::Stroke("#8a94b8", 7));
    s.BeginGroup("rotate(-28 80 80)");
    const std::string tube = s.LinearGradient(
        id, 0, 60, 0, 100, {{0, Mix(colour, "#ffffff", 0.4)}, {1, Shade(colour, -0.35)}});
    s.Rect(18, 64, 124, 32, 10, Paint::Fill(tube).WithStroke(kInk, 4));
    s.Rect(132, 58, 20, 44, 6, Paint::Fill(Shade(colour, -0.2)).WithStroke(kInk, 4));
    s.Rect(6, 70, 16, 20, 4, Paint::Fill("#3a4466").WithStroke(kInk, 3));
    for (int k = 0; k < rings; ++k)
        s.Rect(52 + 22 * k, 62, 8, 36, 2, Paint::Fill(kGold).WithStroke(kInk, 2));
    s.EndGroup();
    s.Circle(80, 92, 8, Paint::Fill("#5a6488").WithStroke(kInk, 3));
    return s;
}

// A life: a small rocket; a lost one is grey and broken.
Svg Life(bool lost) {
    Svg s(80, 80);
    const std::string body = lost ? "#6a6f80" : "#ff6b6b";
    s.BeginGroup("rotate(35 40 40)");
    if (!lost) s.Path(PathData().M(30, 60).L(40, 78).L(50, 60).Z(), Paint::Fill("#ffb020"));
    s.Path(PathData().M(40, 4).C(56, 18, 56, 44, 52, 62).L(28, 62).C(24, 44, 24, 18, 40, 4).Z(),
           Paint::Fill(lost ? "#9aa0b0" : "#f2f4fb").WithStroke(kInk, 3));
    s.Path(PathData().M(28, 46).L(16, 64).L(28, 60).Z(), Paint::Fill(body).WithStroke(kInk, 3));
    s.Path(PathData().M(52, 46).L(64, 64).L(52, 60).Z(), Paint::Fill(body).WithStroke(kInk, 3));
    s.Circle(40, 30, 7, Paint::Fill(lost ? "#4a4f60" : "#5ec8ff").WithStroke(kInk, 3));
    s.EndGroup();
    if (lost) s.Line(14, 14, 66, 66, Paint::Stroke("#2a2f40", 6));
    return s;
}

Svg Sign(bool right) {
    Svg s(200, 200);
    const std::string base = right ? "#3cc46a" : "#e8485a";
    const std::string g =
        s.RadialGradient(right ? "right" : "wrong", 80, 70, 130,
                         {{0, Mix(base, "#ffffff", 0.4)}, {1, Shade(base, -0.2)}});
    s.Circle(100, 100, 92, Paint::Fill(g).WithStroke("#ffffff", 8));
    if (right)
        s.Path(PathData().M(54, 104).L(86, 136).L(148, 70), Paint::Stroke("#ffffff", 20));
    else {
        s.Line(64, 64, 136, 136, Paint::Stroke("#ffffff", 20));
        s.Line(136, 64, 64, 136, Paint::Stroke("#ffffff", 20));
    }
    return s;
}

Svg Hint() {
    // A light bulb over a spark of lines: see the drawing again.
    Svg s = RoundFace("hint", "#f2a81d", "#ffffff");
    s.Circle(100, 82, 38, Paint::Fill("#fffbe6").WithStroke(kInk, 4));
    s.Rect(82, 116, 36, 24, 5, Paint::Fill("#a0a6b8").WithStroke(kInk, 3));
    s.Path(PathData().M(86, 92).L(100, 70).L(114, 92), Paint::Stroke("#f0b400", 5));
    return s;
}

Svg Undo() {
    Svg s = RoundFace("undo", "#4f7fe0", "#ffffff");
    UndoArrow(s, Shade("#4f7fe0", -0.5));
    return s;
}

Svg Skip() {
    // Two chevrons: on to the next level.
    Svg s = RoundFace("skip", "#8a5cd6", "#ffffff");
    s.Path(PathData().M(62, 60).L(102, 100).L(62, 140), Paint::Stroke("#ffffff", 16));
    s.Path(PathData().M(106, 60).L(146, 100).L(106, 140), Paint::Stroke("#ffffff", 16));
    return s;
}

Svg Meteor() {
    // The head at the right, the tail fading to the upper left.
    Svg s(300, 120);
    const std::string tail =
        s.LinearGradient("tail", 0, 0, 260, 0, {{0, "#ffffff", 0}, {1, "#fff2c0", 0.9}});
    s.Path(PathData().M(10, 30).L(250, 78).L(246, 96).Z(), Paint::Fill(tail));
    s.Circle(252, 88, 16, Paint::Fill("#fffbe8").WithStroke(kGold, 5));
    return s;
}

Svg Card() {
    // 960 x 400: the name above the rule, the details and the continue button below it.
    Svg s(960, 400);
    const std::string g = s.LinearGradient("card", 0, 0, 0, 400, {{0, "#1d2a5c"}, {1, "#101a40"}});
    s.Rect(6, 6, 948, 388, 44, Paint::Fill(g, 0.96).WithStroke("#7d8fd8", 6));
    s.Rect(60, 104, 840, 4, 2, Paint::Fill("#7d8fd8", 0.6));
    return s;
}

// The start panel demo's window on the sky: 700 x 340.
Svg DemoSky() {
    Svg s(700, 340);
    const std::string g = s.LinearGradient("demo", 0, 0, 0, 340, {{0, "#050a1f"}, {1, "#24305e"}});
    s.Rect(4, 4, 692, 332, 36, Paint::Fill(g).WithStroke("#7d8fd8", 5));
    const double dots[][2] = {{60, 50},   {150, 280}, {260, 40}, {420, 300}, {560, 60},
                              {640, 250}, {330, 170}, {90, 190}, {500, 150}, {610, 130}};
    for (const auto& d : dots) s.Circle(d[0], d[1], 2.5, Paint::Fill("#ffffff", 0.6));
    return s;
}

Svg Continue() {
    Svg s(520, 130);
    const std::string g = s.LinearGradient("cont", 0, 0, 0, 130, {{0, "#ffd45a"}, {1, "#f2a81d"}});
    s.Rect(4, 4, 512, 122, 61, Paint::Fill(g).WithStroke("#ffffff", 6));
    return s;
}

}  // namespace

KQ_PICTURE_SET(ConstellationPictures, "constellations") {
    set.Add("sky", Sky());
    set.Add("star_glow", StarPicture(true));
    set.Add("star_plain", StarPicture(false));
    set.Add("telescope_easy", Telescope("t0", "#4fc3a1", 1));
    set.Add("telescope_mid", Telescope("t1", "#f2a81d", 2));
    set.Add("telescope_hard", Telescope("t2", "#e8485a", 3));
    set.Add("life", Life(false));
    set.Add("life_lost", Life(true));
    set.Add("sign_right", Sign(true));
    set.Add("sign_wrong", Sign(false));
    set.Add("hint", Hint());
    set.Add("undo", Undo());
    set.Add("skip", Skip());
    set.Add("hand", PointingHand(kInk));
    set.Add("meteor", Meteor());
    set.Add("card", Card());
    set.Add("continue", Continue());
    set.Add("demo_sky", DemoSky());
    set.Distinct({"star_glow", "star_plain"});
    set.Distinct({"telescope_easy", "telescope_mid", "telescope_hard"});
    set.Distinct({"life", "life_lost"});
    set.Distinct({"sign_right", "sign_wrong"});
    set.Distinct({"hint", "undo", "skip"});
}

}  // namespace kq::pictures
