// Whether two Box2D shapes overlap, with the same answer as b2TestOverlap but without its distance
// iteration where the answer is plain: boxes apart, circles clearly in or out of reach, a circle's
// centre inside a polygon or clearly away from it. Pairs close to touching still go to
// b2TestOverlap. Internal to engine/physics.
#pragma once

#include <box2d/box2d.h>

namespace kq {

enum class Overlap { Yes, No, Unsure };

// The plain cases alone, the same whichever shape comes first; Unsure where b2TestOverlap must
// decide.
Overlap QuickOverlap(const b2Shape* a, int32 childA, const b2Shape* b, int32 childB,
                     const b2Transform& xfA, const b2Transform& xfB);

bool ShapesOverlap(const b2Shape* a, int32 childA, const b2Shape* b, int32 childB,
                   const b2Transform& xfA, const b2Transform& xfB);

}  // namespace kq
