// The pigeon's pictures (assets/pigeon/): a grey pigeon and the white pigeon facing right and left
// (one drawing, mirrored), the square they stand on, the answer buttons plain and highlighted with
// their arrows, and the tutorial's circle.
#include <string>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

// A pigeon facing right in a 200 x 170 box, standing on its feet at the bottom.
void Pigeon(Svg& s, const std::string& id, const std::string& body, const std::string& wing,
            const std::string& neck) {
    // A darker body colour outlines the body, tail, neck and head, so one body colour sets the
    // look of the whole bird. Shapes are drawn back to front, each covering the ones before it.
    const std::string shade = Shade(body, -0.25);
    // The gradient's id starts with the bird's own id, so two birds with different ids could share
    // a drawing without mixing up their fills.
    std::string fill = s.LinearGradient(id + "_body", 0, 40, 0, 150,
                                        {{0, Mix(body, "#ffffff", 0.35)}, {1, Shade(body, -0.12)}});
    // Legs and feet.
    for (double x : {92.0, 112.0}) {
        // For x = 92 the leg runs from (92, 128) to (88, 160) and the toes spread from 74 to 102.
        // The top of the leg disappears under the body, which is drawn later.
        s.Line(x, 128, x - 4, 160, Paint::Stroke("#d9534f", 6));
        s.Path(PathData().M(x - 18, 163).L(x - 4, 158).L(x + 10, 163), Paint::Stroke("#c9433f", 5));
    }
    // Tail behind the body.
    s.Polygon({40, 92, 4, 76, 8, 104, 46, 118},
              Paint::Fill(Shade(wing, -0.15)).WithStroke(shade, 3));
    // Body.
    s.Path(PathData()
               .M(44, 100)
               .C(50, 62, 96, 52, 130, 62)
               .C(160, 70, 168, 104, 150, 126)
               .C(128, 146, 70, 142, 44, 100)
               .Z(),
           Paint::Fill(fill).WithStroke(shade, 3));
    // Wing with two bars.
    s.Path(PathData().M(62, 92).C(82, 70, 124, 74, 136, 96).C(114, 116, 80, 118, 62, 92).Z(),
           Paint::Fill(wing).WithStroke(Shade(wing, -0.3), 2.5));
    // The bars come after the wing and use a darker shade of its colour, so they stay visible when
    // the wing colour changes.
    s.Path(PathData().M(84, 96).Q(104, 90, 124, 100), Paint::Stroke(Shade(wing, -0.45), 3));
    s.Path(PathData().M(78, 104).Q(100, 100, 118, 108), Paint::Stroke(Shade(wing, -0.45), 3));
    // Neck and head.
    s.Path(PathData().M(128, 66).C(130, 44, 140, 34, 150, 34).C(164, 38, 162, 70, 152, 84).Z(),
           Paint::Fill(neck).WithStroke(shade, 2));
    // The head covers the top of the neck and reaches x = 172, so the beak, which starts at 169,
    // joins it without a gap.
    s.Circle(152, 36, 20, Paint::Fill(Mix(body, "#ffffff", 0.2)).WithStroke(shade, 3));
    // Beak and eye.
    s.Polygon({169, 32, 190, 38, 169, 44}, Paint::Fill("#f0a030").WithStroke("#b8741a", 2));
    s.Circle(169, 32, 4, Paint::Fill("#f2f2f2"));
    s.Circle(157, 31, 5.5, Paint::Fill("#ff7a1a").WithStroke("#5a2a00", 1.5));
    s.Circle(158, 31, 2.5, Paint::Fill("#1a1a1a"));
}

Svg PigeonPicture(const std::string& id, const std::string& body, const std::string& wing,
                  const std::string& neck, bool facingLeft) {
    Svg s(200, 170);
    // Mirrors about the middle of the 200-wide box: x becomes 200 - x, so the beak tip moves from
    // 190 to 10 and the bird stays inside the box.
    if (facingLeft) s.BeginGroup("translate(200 0) scale(-1 1)");
    Pigeon(s, id, body, wing, neck);
    if (facingLeft) s.EndGroup();
    return s;
}

// A round button, plain or lit.
Svg Button(bool lit) {
    Svg s(360, 160);
    const std::string base = lit ? "#ffc933" : "#3a7bd5";
    std::string fill = s.LinearGradient(lit ? "lit" : "plain", 0, 0, 0, 160,
                                        {{0, Mix(base, "#ffffff", 0.35)}, {1, Shade(base, -0.15)}});
    // The pale rim goes first and is the largest shape, so only its edge shows around the lit
    // button.
    if (lit) s.Rect(2, 2, 356, 156, 70, Paint::Fill("#fff3b0"));
    // This dark copy ends at y = 150 and the face above it at 144, which leaves a 6-unit lower
    // edge that makes the button look raised.
    s.Rect(10, 10, 340, 140, 62, Paint::Fill(Shade(base, -0.35)));
    s.Rect(10, 4, 340, 140, 62, Paint::Fill(fill).WithStroke(Shade(base, -0.3), 4));
    s.Rect(40, 16, 280, 34, 17, Paint::Fill("#ffffff", 0.3));
    return s;
}

Svg Arrow(bool left) {
    Svg s(90, 90);
    // The same mirroring with a width of 90: the tip at x = 84 lands at 6.
    if (left) s.BeginGroup("translate(90 0) scale(-1 1)");
    s.Polygon({10, 32, 48, 32, 48, 10, 84, 45, 48, 80, 48, 58, 10, 58},
              Paint::Fill("#ffffff").WithStroke("#1b3a66", 4));
    if (left) s.EndGroup();
    return s;
}

Svg Ground() {
    Svg s(1080, 900);
    std::string sky = s.LinearGradient("sky", 0, 0, 0, 520, {{0, "#bfe6ff"}, {1, "#e9f7ff"}});
    // Layers run from far to near. The house walls end at y = 520 and the paving starts at 500, so
    // the paving hides their lower edge.
    s.Rect(0, 0, 1080, 900, 0, Paint::Fill(sky));
    // Roofs of the town square behind.
    s.Rect(60, 260, 220, 260, 0, Paint::Fill("#e7c9a9").WithStroke("#b98d63", 4));
    s.Polygon({40, 262, 170, 180, 300, 262}, Paint::Fill("#c8553d"));
    s.Rect(800, 220, 230, 300, 0, Paint::Fill("#f0d9b5").WithStroke("#b98d63", 4));
    s.Polygon({780, 222, 915, 140, 1050, 222}, Paint::Fill("#a84432"));
    for (double x : {100.0, 190.0, 840.0, 930.0}) {
        s.Rect(x, 320, 50, 70, 6, Paint::Fill("#6aa6d6").WithStroke("#3d6f99", 3));
    }
    // The disc spans x = 480 to 600, between the roofs that end at 300 and start at 780, so it
    // covers neither.
    s.Circle(540, 140, 60, Paint::Fill("#fff3a8"));
    // The paved square.
    std::string stone = s.LinearGradient("stone", 0, 500, 0, 900, {{0, "#d9d2c5"}, {1, "#b8ad9b"}});
    s.Rect(0, 500, 1080, 400, 0, Paint::Fill(stone));
    // The gaps grow from 80 to 100 to 120 towards the bottom, which makes the paving seem to come
    // closer.
    for (double y : {560.0, 640.0, 740.0, 860.0})
        s.Line(0, y, 1080, y, Paint::Stroke("#a89c88", 3));
    // Each joint leans 60 units to the left on its way down; the first runs from x = 60 to x = 0.
    for (double x = 60; x < 1080; x += 140)
        s.Line(x, 500, x - 60, 900, Paint::Stroke("#a89c88", 3));
    return s;
}

Svg Circle() {
    Svg s(240, 240);
    // Strokes without a fill keep the middle open, so the pigeon inside stays visible. The outer
    // ring reaches radius 114, within the 120 that the box allows.
    s.Circle(120, 120, 108, Paint::Stroke("#ff9800", 12));
    s.Circle(120, 120, 96, Paint::Stroke("#fff3a0", 4));
    return s;
}

}  // namespace

// Scene.cpp loads these pictures as "pigeon/" plus the name, so a renamed entry must be renamed
// there as well.
KQ_PICTURE_SET(PigeonPictures, "pigeon") {
    set.Add("pigeon_grey", PigeonPicture("grey", "#8e99a6", "#7b8794", "#5f8f7f", false));
    // Both white birds take the same colours, so the direction they face is the only thing that
    // tells them apart.
    set.Add("pigeon_white_right", PigeonPicture("white", "#fbfbf7", "#e3e6ea", "#eef3f1", false));
    set.Add("pigeon_white_left", PigeonPicture("white", "#fbfbf7", "#e3e6ea", "#eef3f1", true));
    set.Add("button_normal", Button(false));
    set.Add("button_selected", Button(true));
    set.Add("arrow_left", Arrow(true));
    set.Add("arrow_right", Arrow(false));
    set.Add("square", Ground());
    set.Add("circle", Circle());
    set.Distinct({"pigeon_grey", "pigeon_white_right", "pigeon_white_left"});
    set.Distinct({"button_normal", "button_selected"});
}

}  // namespace kq::pictures
