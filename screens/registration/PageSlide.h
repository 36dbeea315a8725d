// Sliding a row of pages sideways: the container's anchored x tweened, linear.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace kq {

// Moves `content` to anchored x `toX` in `seconds`, then calls `done` (bound to `owner`).
void SlideContentTo(RectTransform* content, float toX, float seconds, Object* owner,
                    std::function<void()> done);
// Sizes every child page of `content` to the screen rectangle and lays them side by side, page i
// at x = i * width (or -i * width when the row runs right to left). Returns the page width.
float LayOutPages(RectTransform* content, RectTransform* canvas, bool rightToLeft = false);

}  // namespace kq
