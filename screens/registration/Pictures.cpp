// The registration screens' pictures (assets/registration/): the hub's owl and the password
// reset's padlock and tick.
#include <tuple>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {
// Draws the hub's owl, the reset padlock and the success tick as vector pictures and adds them to
// the "registration" set. Each picture function opens its own canvas, asks it for gradients and
// uses the returned strings as fills. Shapes are laid down back to front, because a later SVG
// shape covers an earlier one; reordering the calls changes what is hidden. The colours below are
// shared by the pictures.
const char* kPurple = "#6140d1";
const char* kPurpleDark = "#3d2494";
const char* kOrange = "#ff9e29";
const char* kInk = "#221f33";

Svg Owl() {
    Svg s(240, 240);
    // The light centre (96, 86) lies up and left of the body's centre (120, 132), which makes the
    // ball look lit from that side.
    std::string body =
        s.RadialGradient("body", 96, 86, 130, {{0, "#957af5"}, {0.6, kPurple}, {1, "#4a2db5"}});
    std::string belly = s.RadialGradient("belly", 120, 150, 70, {{0, "#ffffff"}, {1, "#e6ddff"}});
    s.Ellipse(120, 228, 66, 8, Paint::Fill("#000000", 0.12));
    // Ear tufts behind the head.
    s.Polygon({58, 78, 44, 22, 102, 56}, Paint::Fill(kPurpleDark));
    // Mirror of the left tuft about x = 120, each x being 240 minus its partner: 58 gives 182, 44
    // gives 196.
    s.Polygon({182, 78, 196, 22, 138, 56}, Paint::Fill(kPurpleDark));
    s.Ellipse(120, 132, 88, 92, Paint::Fill(body));
    // Wings.
    s.Path(PathData().M(38, 120).Q(20, 170, 52, 206).Q(66, 170, 56, 126).Z(),
           Paint::Fill("#4a2db5"));
    s.Path(PathData().M(202, 120).Q(220, 170, 188, 206).Q(174, 170, 184, 126).Z(),
           Paint::Fill("#4a2db5"));
    s.Ellipse(120, 166, 56, 54, Paint::Fill(belly));
    // Feather scallops on the belly.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            // The rows interlock: row 0 has x = 92, 120, 148 at y = 160, row 1 has 106 and 134 at
            // y = 182, both centred on 120.
            double x = 92 + row * 14 + k * 28, y = 160 + row * 22;
            s.Path(PathData().M(x - 9, y).Q(x, y + 10, x + 9, y), Paint::Stroke("#c2b3f2", 4));
        }
    // Eyes: orange rims, dark pupils looking slightly up, a glint each.
    for (double x : {84.0, 156.0}) {
        s.Circle(x, 108, 32, Paint::Fill("#ffffff").WithStroke(kOrange, 8));
        s.Circle(x + 3, 106, 15, Paint::Fill(kInk));
        s.Circle(x + 8, 100, 5, Paint::Fill("#ffffff"));
    }
    s.Circle(64, 146, 10, Paint::Fill("#ff7aa8", 0.45));
    s.Circle(176, 146, 10, Paint::Fill("#ff7aa8", 0.45));
    // Beak and feet.
    s.Polygon({106, 132, 134, 132, 120, 156}, Paint::Fill(kOrange).WithStroke("#e07b00", 3));
    for (double x : {96.0, 144.0})
        s.Path(PathData().M(x - 16, 222).Q(x, 204, x + 16, 222).Z(),
               Paint::Fill(kOrange).WithStroke("#e07b00", 3));
    return s;
}

Svg ForgotPassword() {
    Svg s(220, 220);
    std::string metal = s.LinearGradient("lock", 0, 96, 0, 196, {{0, "#ffbd59"}, {1, "#ff8a14"}});
    s.Ellipse(110, 206, 70, 7, Paint::Fill("#000000", 0.1));
    // The arc's ends are 80 apart, twice its radius, so it is a half circle reaching up to y = 32.
    // The legs run to y = 100, below the body's top edge at 94, and the body drawn next hides
    // their ends.
    s.Path(PathData().M(70, 100).L(70, 72).A(40, 40, 0, false, true, 150, 72).L(150, 100),
           Paint::Stroke(kPurpleDark, 18));
    s.Rect(42, 94, 136, 104, 24, Paint::Fill(metal).WithStroke("#e07b00", 4));
    s.Circle(110, 134, 14, Paint::Fill("#6b3d00"));
    s.Rect(104, 140, 12, 30, 5, Paint::Fill("#6b3d00"));
    // A question badge: nobody remembers every password.
    s.Circle(170, 58, 36, Paint::Fill(kPurple).WithStroke("#ffffff", 5));
    s.Path(PathData()
               .M(158, 48)
               .Q(158, 34, 171, 34)
               .Q(184, 34, 184, 47)
               .Q(184, 57, 171, 62)
               .L(171, 70),
           Paint::Stroke("#ffffff", 9));
    s.Circle(171, 83, 6, Paint::Fill("#ffffff"));
    return s;
}

Svg ResetSuccess() {
    Svg s(220, 220);
    std::string green =
        s.RadialGradient("ok", 90, 80, 120, {{0, "#5fe39a"}, {0.7, "#2bb36b"}, {1, "#1c8f52"}});
    // The first entry fixes the element type as a tuple of doubles; the bare braces after it
    // convert to that type.
    for (auto [x, y, r] : {std::tuple{30.0, 40.0, 7.0}, {196, 56, 5}, {186, 186, 8}, {24, 170, 5}})
        s.Circle(x, y, r, Paint::Fill(kOrange));
    s.Circle(110, 110, 84, Paint::Fill(green).WithStroke("#ffffff", 6));
    s.Path(PathData().M(70, 112).L(98, 140).L(152, 84), Paint::Stroke("#ffffff", 20));
    return s;
}

}  // namespace

// The set name and the picture name together form the path a screen loads, as in
// "registration/forgot_password", so a rename here must be repeated there.
KQ_PICTURE_SET(RegistrationPictures, "registration") {
    set.Add("mascot", Owl());
    set.Add("forgot_password", ForgotPassword());
    set.Add("reset_success", ResetSuccess());
    set.Distinct({"mascot", "forgot_password", "reset_success"});
}

}  // namespace kq::pictures
