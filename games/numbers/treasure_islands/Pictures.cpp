// Treasure islands' pictures (assets/treasure_islands/): the chest's opening frames "0" ... "7" in
// treasure_islands/chest (frame 0 closed, the lid rising frame by frame, the last one open over its
// gold), the resting open chest treasure_islands/chest_open, and the play's and the map's pictures
// in treasure_islands/scene (sea, islands, boat, slots, tiles, lock, key, shine, highlight,
// scroll).
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {
const char* kInk = "#3a2414";
const char* kWood = "#a8662c";
const char* kInner = "#4a2a12";
const char* kMetal = "#e0b04a";
const char* kGold = "#f7c948";

void Coins(Svg& s, double opacity, int heap) {
    const double xs[] = {78, 100, 122, 144, 166, 90, 112, 134, 156, 101, 123, 145};
    const double ys[] = {122, 120, 118, 120, 122, 110, 107, 107, 110, 97, 94, 97};
    int count = std::min(12, 5 + heap);
    for (int i = 0; i < count; ++i)
        s.Circle(xs[i] + 2, ys[i], 11, Paint::Fill(kGold, opacity).WithStroke("#b07d12", 2.5));
    for (int i = 0; i < count; i += 2)
        s.Ellipse(xs[i] - 1, ys[i] - 4, 4, 2.5, Paint::Fill("#fff6c8", opacity * 0.9));
}

void Sparkle(Svg& s, double x, double y, double r) {
    s.Polygon({x, y - r, x + r * 0.25, y - r * 0.25, x + r, y, x + r * 0.25, y + r * 0.25, x, y + r,
               x - r * 0.25, y + r * 0.25, x - r, y, x - r * 0.25, y - r * 0.25},
              Paint::Fill("#fffbe0"));
}

// t runs from 0 (closed) to 1 (open); `heap` adds coins on the open chest.
Svg Chest(double t, bool sparkles, int heap) {
    Svg s(256, 256);
    s.Ellipse(128, 222, 96, 12, Paint::Fill("#000000", 0.2));
    std::string body = s.LinearGradient(
        "body", 0, 128, 0, 216, {{0, Mix(kWood, "#ffffff", 0.15)}, {1, Shade(kWood, -0.3)}});
    // The box: its front, then the opening the lid covers while it is closed.
    s.Rect(44, 128, 168, 88, 8, Paint::Fill(body).WithStroke(kInk, 4));
    s.Rect(68, 128, 16, 88, 0, Paint::Fill(kMetal).WithStroke(kInk, 2));
    s.Rect(172, 128, 16, 88, 0, Paint::Fill(kMetal).WithStroke(kInk, 2));
    s.Polygon({52, 96, 204, 96, 212, 128, 44, 128}, Paint::Fill(kInner).WithStroke(kInk, 3));
    if (t > 0) Coins(s, std::min(1.0, t * 1.6), heap);
    if (t > 0.5) s.Ellipse(128, 104, 70 * t, 18 * t, Paint::Fill("#fff2a8", (t - 0.5) * 0.6));
    // The lock plate on the front.
    s.Rect(114, 136, 28, 32, 5, Paint::Fill(kMetal).WithStroke(kInk, 3));
    s.Circle(128, 148, 4.5, Paint::Fill(kInk));
    s.Rect(126, 150, 4, 10, 1, Paint::Fill(kInk));
    // The lid swings up about its back edge: its front edge rises and narrows, and past half-way
    // its dark inside faces the viewer.
    double front = 128 - 100 * t;
    double half = 84 - 16 * t;
    std::string lidColour = t < 0.5 ? Mix(kWood, kInner, t) : Mix(kInner, kWood, 0.35);
    s.Polygon({52, 96, 204, 96, 128 + half, front, 128 - half, front},
              Paint::Fill(lidColour).WithStroke(kInk, 4));
    s.Line(128 - half * 0.8, 96 + (front - 96) * 0.55, 128 + half * 0.8, 96 + (front - 96) * 0.55,
           Paint::Stroke(kMetal, 7));
    if (t == 0) s.Rect(112, 116, 32, 14, 4, Paint::Fill(kMetal).WithStroke(kInk, 3));
    if (sparkles) {
        Sparkle(s, 62, 70, 12);
        Sparkle(s, 196, 58, 15);
        Sparkle(s, 150, 40, 9);
        Sparkle(s, 96, 36, 10);
    }
    return s;
}
// The sea, lighter towards the top, with rows of small waves.
Svg Sea(double w, double h, int rows) {
    Svg s(w, h);
    std::string water = s.LinearGradient("water", 0, 0, 0, h, {{0, "#5fd0e6"}, {1, "#106a9c"}});
    s.Rect(0, 0, w, h, 0, Paint::Fill(water));
    for (int r = 0; r < rows; ++r) {
        double y = (r + 0.5) * h / rows;
        double shift = (r % 2) * 60;
        for (double x = -40 + shift; x < w; x += 120) {
            PathData d;
            d.M(x, y).Q(x + 15, y - 10, x + 30, y).Q(x + 45, y - 10, x + 60, y);
            s.Path(d, Paint::Stroke("#e8fbff", 4));
        }
    }
    return s;
}

// A sandy island with a palm tree on its left.
Svg Island() {
    Svg s(360, 220);
    s.Ellipse(180, 170, 175, 44, Paint::Fill("#7fe0ee", 0.7));
    std::string sand = s.RadialGradient("sand", 180, 130, 170, {{0, "#ffe8a8"}, {1, "#e0b45c"}});
    s.Ellipse(180, 160, 150, 42, Paint::Fill(sand).WithStroke("#b88a3c", 4));
    s.Ellipse(130, 150, 30, 8, Paint::Fill("#fff3cc", 0.8));
    PathData trunk;
    trunk.M(70, 158).Q(58, 110, 84, 52);
    s.Path(trunk, Paint::Stroke("#8a5a2b", 12));
    for (double a : {-60.0, -20.0, 25.0, 65.0}) {
        double dx = 48 * std::cos(a * 3.14159 / 180), dy = 26 * std::sin(a * 3.14159 / 180);
        PathData leaf;
        leaf.M(84, 52).Q(84 + dx * 0.6, 52 - 26 + dy * 0.3, 84 + dx * 1.2, 52 + dy + 6);
        s.Path(leaf, Paint::Stroke("#2f9e44", 12));
    }
    s.Circle(90, 58, 7, Paint::Fill("#6b3f1d"));
    s.Circle(78, 60, 6, Paint::Fill("#6b3f1d"));
    return s;
}

// A small sailing boat.
Svg Boat() {
    Svg s(260, 220);
    s.Ellipse(130, 196, 110, 12, Paint::Fill("#0b4f78", 0.35));
    s.Polygon({20, 140, 240, 140, 205, 190, 55, 190}, Paint::Fill("#b5542a").WithStroke(kInk, 4));
    s.Rect(40, 150, 180, 8, 3, Paint::Fill("#e0b04a"));
    s.Rect(124, 20, 8, 122, 2, Paint::Fill("#6b3f1d"));
    s.Polygon({134, 26, 134, 128, 214, 128}, Paint::Fill("#fbf6e9").WithStroke("#9aa6b2", 3));
    s.Polygon({120, 40, 120, 128, 60, 128}, Paint::Fill("#ffd166").WithStroke("#c99a2e", 3));
    s.Polygon({132, 8, 132, 24, 160, 16}, Paint::Fill("#e63946"));
    return s;
}

// A square plank for the slots and tiles: `face` on a darker rim.
Svg Plank(const std::string& face, bool dashed) {
    Svg s(100, 100);
    s.Rect(6, 9, 88, 88, 16, Paint::Fill(Shade(face, -0.45), 0.6));
    std::string g = s.LinearGradient("face", 0, 4, 0, 92,
                                     {{0, Mix(face, "#ffffff", 0.35)}, {1, Shade(face, -0.12)}});
    s.Rect(4, 4, 90, 88, 16, Paint::Fill(g).WithStroke(Shade(face, -0.4), 4));
    if (dashed)
        for (int i = 0; i < 4; ++i)
            s.Rect(20 + 17.0 * i, 72, 10, 4, 2, Paint::Fill(Shade(face, -0.35)));
    else
        s.Rect(14, 12, 70, 10, 5, Paint::Fill("#ffffff", 0.35));
    return s;
}

// A padlock over a locked chest.
Svg Lock() {
    Svg s(120, 140);
    PathData shackle;
    shackle.M(32, 66).L(32, 42).A(28, 28, 0, false, true, 88, 42).L(88, 66);
    s.Path(shackle, Paint::Stroke("#8d99ae", 14));
    std::string body = s.LinearGradient("lock", 0, 60, 0, 136, {{0, "#ffd45c"}, {1, "#c98a12"}});
    s.Rect(14, 60, 92, 74, 14, Paint::Fill(body).WithStroke(kInk, 4));
    s.Circle(60, 90, 10, Paint::Fill(kInk));
    s.Rect(55, 94, 10, 22, 3, Paint::Fill(kInk));
    return s;
}

// An attempt marker: a golden key.
Svg Key() {
    Svg s(120, 120);
    s.Circle(38, 60, 26, Paint::Fill(kGold).WithStroke("#a8740e", 5));
    s.Circle(38, 60, 10, Paint::Fill("#fff6c8"));
    s.Rect(60, 54, 52, 12, 4, Paint::Fill(kGold).WithStroke("#a8740e", 3));
    s.Rect(92, 64, 8, 16, 2, Paint::Fill(kGold).WithStroke("#a8740e", 2));
    s.Rect(78, 64, 8, 12, 2, Paint::Fill(kGold).WithStroke("#a8740e", 2));
    return s;
}

// The shine under the newest unlocked chest.
Svg Shine() {
    Svg s(320, 140);
    std::string glow = s.RadialGradient(
        "glow", 160, 70, 150, {{0, "#fff6b0", 0.95}, {0.6, "#ffd84a", 0.45}, {1, "#ffd84a", 0}});
    s.Ellipse(160, 70, 158, 68, Paint::Fill(glow));
    return s;
}

// The frame the tutorial puts around the tile to drag first.
Svg Highlight() {
    Svg s(130, 130);
    s.Rect(6, 6, 118, 118, 22, Paint::Stroke("#ff4d6d", 10));
    s.Rect(14, 14, 102, 102, 18, Paint::Stroke("#ffffff", 3));
    return s;
}

// The parchment of the solution panel.
Svg Scroll() {
    Svg s(700, 600);
    std::string paper =
        s.LinearGradient("paper", 0, 0, 700, 0, {{0, "#f3dfb0"}, {0.5, "#fff4d6"}, {1, "#f3dfb0"}});
    s.Rect(30, 24, 640, 552, 24, Paint::Fill(paper).WithStroke("#a0763a", 6));
    s.Rect(10, 6, 680, 40, 20, Paint::Fill("#c99a5a").WithStroke("#7a5426", 4));
    s.Rect(10, 554, 680, 40, 20, Paint::Fill("#c99a5a").WithStroke("#7a5426", 4));
    return s;
}
}  // namespace

KQ_PICTURE_SET(TreasureScene, "treasure_islands/scene") {
    set.Add("sea", Sea(540, 960, 9));
    set.Add("island", Island());
    set.Add("boat", Boat());
    set.Add("slot_blank", Plank("#f6e7c1", true));
    set.Add("slot_filled", Plank("#ff9f1c", false));
    set.Add("lock", Lock());
    set.Add("key", Key());
    set.Add("shine", Shine());
    set.Add("highlight", Highlight());
    set.Add("scroll", Scroll());
    set.Distinct({"slot_blank", "slot_filled"});
    set.Distinct({"island", "boat", "lock", "key"});
}

KQ_PICTURE_SET(TreasureChestFrames, "treasure_islands/chest") {
    const int frames = 8;
    for (int k = 0; k < frames; ++k)
        set.Add(std::to_string(k), Chest(static_cast<double>(k) / (frames - 1), k == frames - 1,
                                         k == frames - 1 ? 4 : 0));
    set.Distinct({"0", "3", "7"});
}

KQ_PICTURE_SET(TreasureChestOpen, "treasure_islands/chest_open") {
    set.Add("chest_open", Chest(1.0, false, 7));
}

}  // namespace kq::pictures
