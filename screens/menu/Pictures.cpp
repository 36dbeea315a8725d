// The games menu's pictures (assets/menu/): the circle behind a played day of the streak strip,
// the flames of the three streak types, the three day marks of recent activity, the domain
// editor's ticks, the header's bell and the bottom bar's five tab icons.
#include "tools/pictures/PictureSet.h"

namespace kq::pictures {

KQ_PICTURE_SET(MenuPictures, "menu") {
    // A warm disc with a small flame: the day counts towards the streak.
    Svg day(116, 116);
    std::string fill =
        day.RadialGradient("day", 44, 38, 80, {{0, "#ffc46b"}, {0.65, "#ff9e29"}, {1, "#f07800"}});
    day.Circle(58, 58, 52, Paint::Fill(fill).WithStroke("#ffffff", 5));
    day.Circle(58, 58, 56, Paint::Stroke("#ffd9a3", 3));
    day.Circle(94, 22, 17, Paint::Fill("#6140d1").WithStroke("#ffffff", 3));
    day.Path(PathData()
                 .M(94, 11)
                 .Q(104, 22, 100, 28)
                 .Q(97, 34, 94, 34)
                 .Q(86, 34, 87, 26)
                 .Q(88, 21, 94, 11)
                 .Z(),
             Paint::Fill("#ffcf4d"));
    set.Add("streak_day", day);

    // Streak types: a flame that grows and warms from a low streak to a hot one.
    struct Flame {
        const char* name;
        double scale;
        const char *outer, *inner;
    };
    for (const Flame& f : {Flame{"streak_low", 0.62, "#ffc94d", "#fff1b8"},
                           Flame{"streak_fair", 0.8, "#ff9124", "#ffd86b"},
                           Flame{"streak_hot", 1.0, "#e8391f", "#ffb03b"}}) {
        Svg flame(96, 96);
        flame.BeginGroup("translate(48 92) scale(" + Num(f.scale) + ")");
        flame.Path(PathData()
                       .M(0, 0)
                       .C(-34, 0, -42, -30, -26, -56)
                       .C(-20, -66, -18, -76, -20, -86)
                       .C(-4, -78, 4, -66, 4, -52)
                       .C(10, -60, 14, -70, 12, -82)
                       .C(34, -64, 42, -34, 30, -16)
                       .C(24, -6, 14, 0, 0, 0)
                       .Z(),
                   Paint::Fill(f.outer).WithStroke(Shade(f.outer, -0.25), 3));
        flame.Path(PathData()
                       .M(0, -4)
                       .C(-16, -4, -20, -20, -12, -32)
                       .C(-8, -38, -4, -44, -2, -52)
                       .C(10, -42, 18, -30, 14, -18)
                       .C(12, -10, 8, -4, 0, -4)
                       .Z(),
                   Paint::Fill(f.inner));
        flame.EndGroup();
        set.Add(f.name, flame);
    }
    set.Distinct({"streak_low", "streak_fair", "streak_hot"});

    // Recent activity: a tick for a completed plan, a cross for a day without training, a half
    // circle for a plan begun.
    Svg done(96, 96);
    done.Circle(48, 48, 44, Paint::Fill("#21a05a").WithStroke("#ffffff", 4));
    done.Path(PathData().M(27, 50).L(42, 64).L(70, 33), Paint::Stroke("#ffffff", 10));
    set.Add("status_completed", done);
    Svg none(96, 96);
    none.Circle(48, 48, 44, Paint::Fill("#d23845").WithStroke("#ffffff", 4));
    none.Line(32, 32, 64, 64, Paint::Stroke("#ffffff", 10));
    none.Line(64, 32, 32, 64, Paint::Stroke("#ffffff", 10));
    set.Add("status_not_trained", none);
    Svg half(96, 96);
    half.Circle(48, 48, 44, Paint::Fill("#ffffff").WithStroke("#e6801a", 6));
    half.Path(PathData().M(48, 4).A(44, 44, 0, false, true, 48, 92).Z(), Paint::Fill("#e6801a"));
    set.Add("status_incomplete", half);

    // Domain editor ticks: a filled check for a chosen domain, an empty ring for the others.
    Svg on(72, 72);
    on.Circle(36, 36, 32, Paint::Fill("#6140d1").WithStroke("#ffffff", 4));
    on.Path(PathData().M(20, 37).L(31, 48).L(53, 25), Paint::Stroke("#ffffff", 8));
    set.Add("domain_tick_on", on);
    Svg off(72, 72);
    off.Circle(36, 36, 30, Paint::Fill("#ffffff").WithStroke("#c7c2e0", 5));
    set.Add("domain_tick_off", off);

    // The header's bell: gold, with its clapper and a shine.
    Svg bell(110, 110);
    const std::string gold =
        bell.LinearGradient("bell_gold", 30, 20, 80, 90, {{0, "#ffe08a"}, {1, "#ffb300"}});
    bell.Circle(55, 18, 7, Paint::Fill("#ffca28").WithStroke("#c77c00", 3));
    bell.Path(PathData()
                  .M(55, 22)
                  .C(32, 22, 27, 40, 27, 58)
                  .C(27, 72, 22, 78, 14, 84)
                  .L(96, 84)
                  .C(88, 78, 83, 72, 83, 58)
                  .C(83, 40, 78, 22, 55, 22)
                  .Z(),
              Paint::Fill(gold).WithStroke("#c77c00", 4));
    bell.Rect(12, 82, 86, 9, 4.5, Paint::Fill("#ffb300").WithStroke("#c77c00", 3));
    bell.Circle(55, 97, 9, Paint::Fill("#ffca28").WithStroke("#c77c00", 3));
    bell.Path(PathData().M(40, 36).Q(34, 46, 35, 62), Paint::Stroke("#fff6d5", 5));
    set.Add("bell", bell);

    // The bottom bar's icons: white line drawings on nothing, tinted by the bar (the chosen tab
    // in the brand colour, the others grey).
    const Paint line = Paint::Stroke("#ffffff", 8);
    const Paint solid = Paint::Fill("#ffffff");
    Svg home(96, 96);
    home.Path(PathData().M(12, 46).L(48, 14).L(84, 46), line);
    home.Path(PathData().M(22, 40).L(22, 82).L(74, 82).L(74, 40), line);
    home.Path(PathData().M(40, 82).L(40, 60).L(56, 60).L(56, 82), line);
    set.Add("tab_home", home);
    Svg games(96, 96);
    games.Rect(14, 14, 28, 28, 8, line);
    games.Rect(54, 14, 28, 28, 8, solid);
    games.Rect(14, 54, 28, 28, 8, solid);
    games.Rect(54, 54, 28, 28, 8, line);
    set.Add("tab_games", games);
    Svg stats(96, 96);
    stats.Rect(14, 50, 16, 32, 6, solid);
    stats.Rect(40, 30, 16, 52, 6, solid);
    stats.Rect(66, 14, 16, 68, 6, solid);
    stats.Line(8, 88, 88, 88, Paint::Stroke("#ffffff", 6));
    set.Add("tab_statistics", stats);
    Svg board(96, 96);
    board.Rect(8, 54, 26, 34, 5, line);
    board.Rect(35, 38, 26, 50, 5, solid);
    board.Rect(62, 64, 26, 24, 5, line);
    board.Polygon(StarPoints(48, 16, 14, 6, 5), solid);
    set.Add("tab_leaderboard", board);
    Svg gear(96, 96);
    for (int i = 0; i < 8; ++i)
        gear.BeginGroup("rotate(" + Num(45.0 * i) + " 48 48)")
            .Rect(40, 6, 16, 20, 5, solid)
            .EndGroup();
    gear.Circle(48, 48, 26, Paint::Stroke("#ffffff", 14));
    set.Add("tab_settings", gear);
    set.Distinct({"tab_home", "tab_games", "tab_statistics", "tab_leaderboard", "tab_settings"});
}

}  // namespace kq::pictures
