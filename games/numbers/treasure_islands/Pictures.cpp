// Treasure islands' chest (assets/treasure_islands/): the opening frames "0" ... "7" in
// treasure_islands/chest (frame 0 closed, the lid rising frame by frame, the last one open over its
// gold), and the resting open chest treasure_islands/chest_open shown after the opening.
#include <algorithm>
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
}  // namespace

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
