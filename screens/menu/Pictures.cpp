// The games menu's pictures (assets/menu/): the circle behind a played day of the streak strip.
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
}

}  // namespace kq::pictures
