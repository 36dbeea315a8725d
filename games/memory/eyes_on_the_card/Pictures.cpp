// Eyes on the card's pictures (assets/eyes_on_the_card/): six card faces (red heart, black spade,
// red diamond, black club, blue star, green circle — 0 and 2 red, 1 and 3 black), the card's back,
// the hollow deck, the answer buttons (plain and lit) and the two question marks (same card, same
// colour).
#include <string>

#include "tools/pictures/PictureSet.h"
#include "tools/pictures/Shapes.h"

namespace kq::pictures {
namespace {

// The scene's kCard holds the same 300 by 420, so change both together to keep the card's
// proportions.
constexpr double kW = 300, kH = 420;
const char* kRed = "#d32f2f";
const char* kBlack = "#212121";

// Starts at the bottom tip, draws the left lobe up to the notch, then the right lobe back down; y
// grows downwards. With cy 210 and r 70 the tip is at y 280 and the notch at 178.5.
PathData HeartPath(double cx, double cy, double r) {
    return PathData()
        .M(cx, cy + r)
        .C(cx - 1.6 * r, cy + 0.2 * r, cx - 1.1 * r, cy - 1.1 * r, cx, cy - 0.45 * r)
        .C(cx + 1.1 * r, cy - 1.1 * r, cx + 1.6 * r, cy + 0.2 * r, cx, cy + r)
        .Z();
}

// Draws one face's symbol about (cx, cy), with r as a scale rather than an exact radius. The
// colours carry a rule: Matches pairs 0 with 2 and 1 with 3 for the colour question, so
// recolouring one of these faces breaks its answers. An index outside 0 to 4 draws the green
// circle.
void Symbol(Svg& s, int face, double cx, double cy, double r) {
    switch (face) {
        case 0:
            s.Path(HeartPath(cx, cy, r), Paint::Fill(kRed));
            break;
        case 1:  // spade: an upside-down heart on a stem
            s.Path(PathData()
                       .M(cx, cy - r)
                       .C(cx - 1.6 * r, cy - 0.2 * r, cx - 1.1 * r, cy + 1.1 * r, cx, cy + 0.45 * r)
                       .C(cx + 1.1 * r, cy + 1.1 * r, cx + 1.6 * r, cy - 0.2 * r, cx, cy - r)
                       .Z(),
                   Paint::Fill(kBlack));
            // The stem's top, at 0.3 r below the centre, lies above the heart's notch at 0.45 r,
            // so the two shapes overlap and no gap shows.
            s.Polygon({cx, cy + 0.3 * r, cx - 0.35 * r, cy + 1.1 * r, cx + 0.35 * r, cy + 1.1 * r},
                      Paint::Fill(kBlack));
            break;
        case 2:
            s.Polygon({cx, cy - 1.1 * r, cx + 0.75 * r, cy, cx, cy + 1.1 * r, cx - 0.75 * r, cy},
                      Paint::Fill(kRed));
            break;
        case 3:  // club: three leaves on a stem
            // The side leaves have centres r apart and radii of 0.45 r, which leaves 0.1 r between
            // them; the stem crosses that gap, and the upper leaf overlaps both.
            s.Circle(cx, cy - 0.45 * r, 0.45 * r, Paint::Fill(kBlack));
            s.Circle(cx - 0.5 * r, cy + 0.2 * r, 0.45 * r, Paint::Fill(kBlack));
            s.Circle(cx + 0.5 * r, cy + 0.2 * r, 0.45 * r, Paint::Fill(kBlack));
            s.Polygon({cx, cy, cx - 0.35 * r, cy + 1.1 * r, cx + 0.35 * r, cy + 1.1 * r},
                      Paint::Fill(kBlack));
            break;
        case 4:
            s.Polygon(StarPoints(cx, cy, 1.05 * r, 0.45 * r, 5), Paint::Fill("#1e63c9"));
            break;
        default:
            s.Circle(cx, cy, 0.85 * r, Paint::Fill("#2e9e44"));
            break;
    }
}

// The shadow goes down first and the card covers it 6 units higher, leaving a dark strip along the
// bottom. The small corner symbols are both upright, not turned as on a real playing card.
Svg Face(int face) {
    Svg s(kW, kH);
    s.Rect(6, 10, kW - 12, kH - 14, 26, Paint::Fill("#000000", 0.18));
    s.Rect(6, 4, kW - 12, kH - 14, 26, Paint::Fill("#fffdf7").WithStroke("#c9c2b0", 4));
    Symbol(s, face, kW / 2, kH / 2, 70);
    Symbol(s, face, 44, 52, 18);
    Symbol(s, face, kW - 44, kH - 62, 18);
    return s;
}

Svg Back() {
    Svg s(kW, kH);
    s.Rect(6, 10, kW - 12, kH - 14, 26, Paint::Fill("#000000", 0.18));
    std::string fill = s.LinearGradient("back", 0, 0, kW, kH, {{0, "#3949ab"}, {1, "#1a237e"}});
    s.Rect(6, 4, kW - 12, kH - 14, 26, Paint::Fill(fill).WithStroke("#f2c14e", 6));
    s.Rect(30, 28, kW - 60, kH - 62, 16, Paint::Stroke("#f2c14e", 3));
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move right by 27 to stagger the diamonds. Their fourth one would be at 68 +
            // 165 + 27 = 260, past the limit of 250, and is skipped, so rows alternate between
            // four and three.
            const double x = 68 + col * 55 + (row % 2) * 27, y = 70 + row * 48;
            if (x > kW - 50) continue;
            s.Polygon({x, y - 14, x + 10, y, x, y + 14, x - 10, y}, Paint::Fill("#7986cb"));
        }
    return s;
}

// Where the deck was while the previous card shows: a dashed outline.
Svg Hollow() {
    Svg s(kW, kH);
    s.Rect(10, 8, kW - 20, kH - 18, 26, Paint::Fill("#ffffff", 0.25));
    // Dashes along the four edges, the corners left open.
    const Paint dash = Paint::Stroke("#9e9e9e", 6);
    // A dash of 22 and a gap of 14 make each step of 36. The test is on the dash's end, so none is
    // cut short: six fit here, the last from 220 to 242, and ten fit down each side.
    for (double x = 40; x + 22 <= kW - 36; x += 36) {
        s.Line(x, 8, x + 22, 8, dash);
        s.Line(x, kH - 10, x + 22, kH - 10, dash);
    }
    for (double y = 38; y + 22 <= kH - 36; y += 36) {
        s.Line(10, y, 10, y + 22, dash);
        s.Line(kW - 10, y, kW - 10, y + 22, dash);
    }
    return s;
}

// The darker shape 10 units lower shows as the button's thick lower edge. The id names the
// gradient, and each button picture passes its own.
Svg Button(const std::string& id, const std::string& base, const std::string& rim) {
    Svg s(360, 140);
    s.Rect(6, 14, 348, 120, 60, Paint::Fill(Shade(base, -0.35)));
    std::string fill =
        s.LinearGradient(id, 0, 0, 0, 130, {{0, Mix(base, "#ffffff", 0.3)}, {1, base}});
    s.Rect(6, 4, 348, 120, 60, Paint::Fill(fill).WithStroke(rim, 4));
    return s;
}

// The marks of the question asked: two cards alike, or two drops of one colour.
Svg MatchCard() {
    Svg s(140, 120);
    s.Rect(18, 18, 60, 84, 10, Paint::Fill("#fffdf7").WithStroke("#5d4037", 4));
    s.Rect(62, 10, 60, 84, 10, Paint::Fill("#fffdf7").WithStroke("#5d4037", 4));
    // Each heart is centred across its card and 2 units above the middle. The second card is drawn
    // later and covers the first one's right edge.
    s.Path(HeartPath(48, 58, 14), Paint::Fill(kRed));
    s.Path(HeartPath(92, 50, 14), Paint::Fill(kRed));
    return s;
}

Svg MatchColour() {
    Svg s(140, 120);
    for (double x : {44.0, 96.0})
        s.Path(PathData()
                   .M(x, 16)
                   .C(x + 30, 56, x + 26, 100, x, 100)
                   .C(x - 26, 100, x - 30, 56, x, 16)
                   .Z(),
               Paint::Fill(kRed).WithStroke("#8e1b1b", 3));
    return s;
}

}  // namespace

KQ_PICTURE_SET(EyesOnTheCardPictures, "eyes_on_the_card") {
    std::vector<std::string> faces;
    for (int f = 0; f < 6; ++f) {
        // The scene loads these pictures by name, face_0 to face_5, and the number is also the
        // face index used by the rules.
        const std::string name = "face_" + std::to_string(f);
        set.Add(name, Face(f));
        faces.push_back(name);
    }
    faces.push_back("back");
    set.Add("back", Back());
    set.Distinct(faces);
    set.Add("hollow", Hollow());
    set.Add("yes_button", Button("yes", "#43a047", "#1b5e20"));
    set.Add("no_button", Button("no", "#e53935", "#8e1b1b"));
    // The tutorial shows the plain button for both answers and swaps in the lit one as a hint.
    set.Add("button", Button("plain", "#5c6bc0", "#283593"));
    set.Add("button_lit", Button("lit", "#ffca28", "#c77800"));
    set.Add("match_card", MatchCard());
    set.Add("match_colour", MatchColour());
}

}  // namespace kq::pictures
