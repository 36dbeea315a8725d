// Drawings that several games' pictures share: the tutorial's pointing hand and dotted frame, the
// round button face under a button's symbol, the undo arrow and the life heart.
#pragma once

#include <string>

#include "tools/pictures/Svg.h"

namespace kq::pictures {

// A 120 x 120 picture of a hand pointing up, tilted a little to the left, outlined in `ink`.
Svg PointingHand(const std::string& ink);
// A 200 x 200 round face in `base` with a light top left and a `rim` outline; `id` names its
// gradient (unique in the document).
Svg RoundFace(const std::string& id, const std::string& base, const std::string& rim);

// A 64 x 64 life heart in `fill` with a `rim` outline and a shine.
Svg LifeHeart(const std::string& fill, const std::string& rim);

// A 120 x 120 burst of ten points in `fill` with a `rim` outline and a `core` heart: where a life
// icon goes.
Svg LifeBurst(const std::string& fill, const std::string& rim, const std::string& core);

// A tutorial's frame around a control: round dots of radius `dot` in `colour` along the edges of
// a width x height box, about `gap` apart.
Svg DottedFrame(double width, double height, double dot, double gap, const std::string& colour);

// A white arrow curling back to the left, drawn onto a 200 x 200 round face, outlined in `rim`.
void UndoArrow(Svg& face, const std::string& rim);

}  // namespace kq::pictures
