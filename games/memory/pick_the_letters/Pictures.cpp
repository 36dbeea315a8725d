// Pick the letters' pictures (assets/pick_the_letters/): the letter tile as it can be tapped and as
// found, the target slot, the slot shelf and the tile tray, the life heart, the burst where a life
// goes and the tutorial's pointing hand.
#include <string>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

// A rounded wooden tile with a raised face: `face` the top colour, `edge` its rim and side.
Svg Tile(const std::string& id, const std::string& face, const std::string& edge) {
    Svg s(160, 160);
    s.Rect(8, 16, 144, 140, 30, Paint::Fill(Shade(edge, -0.25)));
    std::string fill =
        s.LinearGradient(id, 0, 0, 0, 150, {{0, Mix(face, "#ffffff", 0.35)}, {1, face}});
    s.Rect(8, 6, 144, 138, 30, Paint::Fill(fill).WithStroke(edge, 5));
    s.Rect(22, 16, 116, 22, 11, Paint::Fill("#ffffff", 0.35));
    return s;
}

// A target slot: a dark card with a gold rim and a small star on top.
Svg Slot() {
    Svg s(150, 180);
    std::string fill = s.LinearGradient("slot", 0, 0, 0, 180, {{0, "#3a4f9c"}, {1, "#23306b"}});
    s.Rect(6, 14, 138, 160, 24, Paint::Fill(fill).WithStroke("#f2c14e", 6));
    s.Rect(20, 30, 110, 128, 16, Paint::Fill("#ffffff", 0.08));
    s.Polygon(StarPoints(75, 16, 14, 6, 5), Paint::Fill("#ffd54a").WithStroke("#b8860b", 2));
    return s;
}

// The shelf the slots stand on.
Svg Shelf() {
    Svg s(1000, 240);
    std::string fill = s.LinearGradient("shelf", 0, 0, 0, 240, {{0, "#a86b3c"}, {1, "#7a4a26"}});
    s.Rect(6, 20, 988, 200, 36, Paint::Fill(fill).WithStroke("#5a3418", 6));
    s.Rect(30, 190, 940, 16, 8, Paint::Fill("#000000", 0.15));
    return s;
}

// The tray under the tiles.
Svg Tray() {
    Svg s(1000, 900);
    std::string fill = s.LinearGradient("tray", 0, 0, 0, 900, {{0, "#e9f5e1"}, {1, "#cfe7c2"}});
    s.Rect(8, 8, 984, 884, 52, Paint::Fill(fill).WithStroke("#8bbf72", 10));
    for (int k = 0; k < 5; ++k)
        s.Line(60, 150 + 150 * k, 940, 150 + 150 * k, Paint::Stroke("#ffffff", 4));
    return s;
}

}  // namespace

KQ_PICTURE_SET(PickTheLettersPictures, "pick_the_letters") {
    set.Add("tile", Tile("tile", "#f6d7a0", "#b07a3a"));
    set.Add("tile_found", Tile("found", "#9be07a", "#3f8f2c"));
    set.Distinct({"tile", "tile_found"});
    set.Add("slot", Slot());
    set.Add("shelf", Shelf());
    set.Add("tray", Tray());
    set.Add("heart", LifeHeart("#e8455b", "#8e1b2e"));
    set.Add("burst", LifeBurst("#ff7043", "#bf360c", "#ffe082"));
    set.Add("hand", PointingHand("#8a5a3c"));
}

}  // namespace kq::pictures
