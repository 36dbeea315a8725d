// The pictures the local service serves from its seed content (testservice/content/media/): the
// players' built-in avatars and the monthly prizes.
#include <cmath>

#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

// Draws the avatars and the three prize pictures as SVG and adds them to one PictureSet. Each
// avatar is a Person row passed through Avatar, which paints from back to front, so the order of
// the calls decides what covers what. The hair style selects the pieces behind the head, those in
// front of it and whether the ears are drawn. The macro registers the generator for its folder,
// and GenerateAll runs it later.
enum class Hair { Short, Long, Scarf, Curly, Bun, Beard };

// The table rows fill these fields by position. For Hair::Scarf the hair colour is that of the
// cloth, which is why Avatar gives those faces a fixed brow colour.
struct Person {
    const char *backdrop, *skin, *hair, *shirt;
    Hair style;
    bool glasses;
};

// A 256 x 256 round portrait: head and shoulders on a coloured disc.
Svg Avatar(const std::string& id, const Person& p) {
    Svg s(256, 256);
    // The id prefix gives each avatar its own gradient name, such as "avatar-0_bg".
    const std::string disc =
        s.RadialGradient(id + "_bg", 96, 80, 200, {{0, Shade(p.backdrop, 0.35)}, {1, p.backdrop}});
    // Half of the 4 wide stroke lies outside the radius, so the disc reaches 126 of the 128
    // available.
    s.Circle(128, 128, 124, Paint::Fill(disc).WithStroke("#ffffff", 4));
    const std::string hairInk = Shade(p.hair, -0.25);
    // Behind the head: long hair or a scarf.
    if (p.style == Hair::Long)
        s.Path(PathData()
                   .M(70, 112)
                   .C(66, 52, 100, 42, 128, 42)
                   .C(156, 42, 190, 52, 186, 112)
                   .L(192, 186)
                   .C(172, 198, 150, 192, 146, 176)
                   .L(110, 176)
                   .C(106, 192, 84, 198, 64, 186)
                   .Z(),
               Paint::Fill(p.hair).WithStroke(hairInk, 3));
    // The lower end, down to y 206, is painted over by the shoulders, which start at y 170 in the
    // middle.
    if (p.style == Hair::Scarf)
        s.Path(PathData()
                   .M(128, 38)
                   .C(66, 38, 58, 100, 62, 142)
                   .C(66, 184, 92, 204, 128, 206)
                   .C(164, 204, 190, 184, 194, 142)
                   .C(198, 100, 190, 38, 128, 38)
                   .Z(),
               Paint::Fill(p.hair).WithStroke(hairInk, 3));
    // The first pair is spelled out with doubles because it fixes the element type of the list;
    // the bare {80, 80} entries convert to it.
    if (p.style == Hair::Curly)
        for (auto [x, y] : {std::pair{78.0, 104.0},
                            {80, 80},
                            {94, 60},
                            {114, 48},
                            {138, 46},
                            {160, 54},
                            {176, 72},
                            {182, 96},
                            {180, 118},
                            {76, 124}})
            s.Circle(x, y, 20, Paint::Fill(p.hair).WithStroke(hairInk, 2));
    // Shoulders, cut by the disc's edge; the neck.
    s.Path(PathData()
               .M(27, 200)
               .C(45, 178, 88, 170, 128, 170)
               .C(168, 170, 211, 178, 229, 200)
               .A(124, 124, 0, false, true, 27, 200)
               .Z(),
           Paint::Fill(p.shirt).WithStroke(Shade(p.shirt, -0.3), 3));
    // The collar is drawn before the neck. Its curve is lowest at y 184 and the neck ends at y
    // 178, so a strip of 6 stays visible.
    s.Path(PathData().M(106, 172).Q(128, 196, 150, 172).Z(), Paint::Fill(Shade(p.shirt, -0.2)));
    // The top of the neck at y 144 disappears under the head, which reaches y 172, or 166 with a
    // scarf.
    s.Rect(112, 144, 32, 34, 10, Paint::Fill(Shade(p.skin, -0.12)));
    // Ears and head.
    const std::string skinInk = Shade(p.skin, -0.3);
    // A scarf covers the ears. Otherwise each ear spans 22 across the head's edge (the left one x
    // 68 to 90, the head starting at 78), and the head drawn next hides the inner half.
    if (p.style != Hair::Scarf) {
        s.Circle(79, 116, 11, Paint::Fill(p.skin).WithStroke(skinInk, 2.5));
        s.Circle(177, 116, 11, Paint::Fill(p.skin).WithStroke(skinInk, 2.5));
    }
    // The face is smaller under a scarf so that the cloth shows as a border all round it.
    const double rx = p.style == Hair::Scarf ? 44 : 50, ry = p.style == Hair::Scarf ? 52 : 58;
    s.Ellipse(128, 114, rx, ry, Paint::Fill(p.skin).WithStroke(skinInk, 2.5));
    // Hair in front.
    auto cap = [&] {
        // The fringe shared by four styles: the upper edge arcs from temple to temple and the
        // lower one comes back unevenly across the forehead.
        s.Path(PathData()
                   .M(76, 112)
                   .C(70, 62, 98, 48, 128, 48)
                   .C(160, 48, 188, 62, 180, 112)
                   .C(174, 92, 164, 80, 140, 76)
                   .C(122, 86, 98, 88, 76, 112)
                   .Z(),
               Paint::Fill(p.hair).WithStroke(hairInk, 3));
    };
    // There is no default, so a new style needs a case here to get any hair in front.
    switch (p.style) {
        case Hair::Short:
        case Hair::Beard:
        case Hair::Long:
            cap();
            break;
        case Hair::Bun:
            // The bun spans y 20 to 64 and goes first, so the cap, whose top is at y 48, covers
            // its lower part.
            s.Circle(128, 42, 22, Paint::Fill(p.hair).WithStroke(hairInk, 3));
            cap();
            break;
        case Hair::Scarf:
            // A lighter band of the same cloth lies over the top of the face and forms the scarf's
            // front edge.
            s.Path(
                PathData().M(82, 110).C(82, 44, 174, 44, 174, 110).C(160, 84, 96, 84, 82, 110).Z(),
                Paint::Fill(Shade(p.hair, 0.15)));
            break;
        case Hair::Curly:
            for (auto [x, y] : {std::pair{100.0, 70.0}, {124, 64}, {148, 68}, {166, 84}, {88, 88}})
                s.Circle(x, y, 14, Paint::Fill(p.hair).WithStroke(hairInk, 2));
            break;
    }
    // Painted after the head but before the mouth. The beard's inner edge is at y 150 in the
    // middle and the mouth's curve is lowest at y 148, so the mouth stays clear on top.
    if (p.style == Hair::Beard)
        s.Path(PathData()
                   .M(80, 118)
                   .C(82, 162, 104, 174, 128, 174)
                   .C(152, 174, 174, 162, 176, 118)
                   .C(168, 142, 152, 150, 128, 150)
                   .C(104, 150, 88, 142, 80, 118)
                   .Z(),
               Paint::Fill(p.hair).WithStroke(hairInk, 2));
    // Face.
    const std::string brow = p.style == Hair::Scarf ? "#3b2a20" : hairInk;
    s.Path(PathData().M(98, 100).Q(108, 94, 118, 99), Paint::Stroke(brow, 4.5));
    s.Path(PathData().M(138, 99).Q(148, 94, 158, 100), Paint::Stroke(brow, 4.5));
    // The highlight is shifted the same way in both eyes, so the light seems to come from one
    // side.
    for (double x : {108.0, 148.0}) {
        s.Circle(x, 115, 6.5, Paint::Fill("#2b1d16"));
        s.Circle(x + 2, 113, 2, Paint::Fill("#ffffff"));
    }
    s.Circle(96, 134, 9, Paint::Fill("#ff8a80", 0.35));
    s.Circle(160, 134, 9, Paint::Fill("#ff8a80", 0.35));
    s.Path(PathData().M(124, 120).Q(128, 130, 122, 132), Paint::Stroke(skinInk, 3));
    s.Path(PathData().M(110, 140).Q(128, 156, 146, 140), Paint::Stroke("#a3423a", 5));
    // The lenses have radius 15 around x 108 and 148, so their facing edges are at 123 and 133,
    // exactly where the bridge starts and ends.
    if (p.glasses) {
        for (double x : {108.0, 148.0}) s.Circle(x, 115, 15, Paint::Stroke("#263238", 4));
        s.Line(123, 113, 133, 113, Paint::Stroke("#263238", 4));
    }
    return s;
}

}  // namespace

// The name `set` comes from the macro, which supplies the function's parameter.
KQ_SERVICE_PICTURE_SET(ServicePictures, "media") {
    // The built-in avatars, by avatar_index; players past the last take them again from the start.
    const Person people[] = {
        {"#ffcf99", "#f2c7a5", "#3b2a20", "#5c6bc0", Hair::Short, false},
        {"#b9e4bb", "#e0ac86", "#8e44ad", "#6c3483", Hair::Scarf, false},
        {"#a9d4fa", "#8d5a3b", "#1b1b1b", "#ef6c00", Hair::Curly, false},
        {"#f8b4cc", "#f5d0b5", "#c0763a", "#00897b", Hair::Long, false},
        {"#cdbfe8", "#c68c63", "#2b1d14", "#2e7d32", Hair::Beard, false},
        {"#fff08a", "#f0c29e", "#5d4037", "#d81b60", Hair::Bun, true},
        {"#a6e8f0", "#6e4630", "#141414", "#f9a825", Hair::Short, true},
        {"#ffc2ad", "#e8b48f", "#00796b", "#004d40", Hair::Scarf, false},
        {"#d3eab9", "#f6d5bd", "#d9a441", "#3949ab", Hair::Long, true},
        {"#e0b3e8", "#a86f4c", "#231815", "#455a64", Hair::Beard, true},
        {"#ffd89c", "#d9a07a", "#3e2723", "#6a1b9a", Hair::Curly, true},
        {"#bcc3ea", "#f1c9a8", "#6d4c41", "#c62828", Hair::Bun, false},
    };
    std::vector<std::string> avatars;
    // The row number becomes the picture name, avatar-0 to avatar-11, so reordering the rows
    // changes which face an index shows. New rows belong at the end.
    for (size_t i = 0; i < std::size(people); ++i) {
        const std::string name = "avatar-" + std::to_string(i);
        set.Add(name, Avatar(name, people[i]));
        avatars.push_back(name);
    }
    // The avatars form one group and the prizes another, so an avatar need not look different from
    // a prize.
    set.Distinct(avatars);

    // Prize 1: a gift card with a ribbon and a bow.
    Svg card(256, 256);
    card.Circle(128, 128, 120, Paint::Fill("#ede7f6"));
    // Everything up to EndGroup is tilted together. The shadow goes first, 6 to the right of the
    // card and 8 below it.
    card.BeginGroup("rotate(-10 128 132)");
    card.Rect(40, 80, 184, 116, 16, Paint::Fill("#4a2a8a"));  // its shadow
    const std::string face =
        card.LinearGradient("gift_face", 40, 70, 220, 190, {{0, "#8e5cf0"}, {1, "#e2468f"}});
    card.Rect(34, 72, 184, 116, 16, Paint::Fill(face).WithStroke("#ffffff", 4));
    // The two bands cross at x 150 to 170 and y 112 to 130; the bow is placed on that crossing.
    card.Rect(150, 72, 20, 116, 0, Paint::Fill("#ffd54f"));
    card.Rect(34, 112, 184, 18, 0, Paint::Fill("#ffd54f"));
    card.Rect(50, 150, 64, 8, 4, Paint::Fill("#ffffff", 0.8));
    card.Rect(50, 164, 42, 8, 4, Paint::Fill("#ffffff", 0.6));
    card.Ellipse(144, 108, 22, 13, Paint::Fill("#ffca28").WithStroke("#e59b00", 3));
    card.Ellipse(178, 108, 22, 13, Paint::Fill("#ffca28").WithStroke("#e59b00", 3));
    card.Path(PathData().M(156, 126).L(146, 152).L(160, 146).Z(),
              Paint::Fill("#ffca28").WithStroke("#e59b00", 3));
    card.Path(PathData().M(164, 126).L(176, 152).L(162, 146).Z(),
              Paint::Fill("#ffca28").WithStroke("#e59b00", 3));
    // The knot comes last because it hides the ends of the loops and tails.
    card.Circle(160, 116, 11, Paint::Fill("#ffb300").WithStroke("#e59b00", 3));
    card.EndGroup();
    set.Add("prize-1", card);

    // Prize 2: headphones.
    Svg phones(256, 256);
    phones.Circle(128, 128, 120, Paint::Fill("#e1f0fc"));
    // Both strokes of the headband end below y 122, where the cups begin, so the cups drawn next
    // cover the open ends.
    phones.Path(PathData().M(56, 150).C(52, 48, 204, 48, 200, 150), Paint::Stroke("#263238", 22));
    phones.Path(PathData().M(62, 136).C(64, 64, 192, 64, 194, 136), Paint::Stroke("#546e7a", 7));
    for (double x : {34.0, 170.0}) {
        phones.Rect(x, 122, 52, 86, 24, Paint::Fill("#263238").WithStroke("#11191d", 3));
        // The cushion sits on the side facing the head: x 60 to 82 in the left cup and 174 to 196
        // in the right, mirrored about 128.
        const double inner = x < 100 ? x + 26 : x + 4;
        phones.Rect(inner, 132, 22, 66, 11, Paint::Fill("#ef5350").WithStroke("#c62828", 2));
        phones.Rect(x + 10, 130, 8, 30, 4, Paint::Fill("#ffffff", 0.35));
    }
    set.Add("prize-2", phones);

    // Prize 3: a book with its voucher.
    Svg book(256, 256);
    book.Circle(128, 128, 120, Paint::Fill("#fff0d9"));
    book.BeginGroup("rotate(-8 128 128)");
    book.Rect(74, 44, 118, 160, 10, Paint::Fill("#fafafa").WithStroke("#bdbdbd", 3));  // pages
    // The page edges, at y 60 to 172 in steps of 28. The pages reach x 192 and the cover only 182,
    // so these short lines stay visible beside it.
    for (int i = 0; i < 5; ++i)
        book.Line(184, 60.0 + 28 * i, 190, 60.0 + 28 * i, Paint::Stroke("#cfcfcf", 2));
    const std::string cover =
        book.LinearGradient("book_cover", 60, 40, 180, 200, {{0, "#ff9f43"}, {1, "#e8590c"}});
    book.Rect(60, 38, 122, 164, 10, Paint::Fill(cover).WithStroke("#b34700", 3));
    book.Rect(60, 38, 20, 164, 6, Paint::Fill("#c24e00"));
    book.Rect(96, 70, 68, 10, 5, Paint::Fill("#ffffff", 0.85));
    book.Rect(96, 88, 46, 8, 4, Paint::Fill("#ffffff", 0.6));
    // The bookmark starts at y 200, just inside the cover's lower edge at 202, so no gap opens
    // between them.
    book.Path(PathData().M(146, 200).L(146, 232).L(156, 222).L(166, 232).L(166, 200).Z(),
              Paint::Fill("#d32f2f"));
    book.EndGroup();
    // The book's group is closed first, so the voucher gets only its own opposite tilt and not
    // both rotations.
    book.BeginGroup("rotate(12 170 176)");
    book.Rect(118, 148, 110, 56, 8, Paint::Fill("#26a69a").WithStroke("#ffffff", 4));
    book.Line(150, 154, 150, 198, Paint::Stroke("#ffffff", 3));
    book.Polygon(StarPoints(188, 176, 15, 6.5, 5), Paint::Fill("#ffeb3b"));
    book.EndGroup();
    set.Add("prize-3", book);
    set.Distinct({"prize-1", "prize-2", "prize-3"});
}

}  // namespace kq::pictures
