// A game's own row of life icons (the children of one parent, in order): shown up to a count, and
// one taken away with a burst popping where it was.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace kq {

class Transform;
class Image;

// The burst that pops over a lost icon: a hidden-by-transparency picture at `at` under `parent`
// that takes no taps (named "LifeBurst").
Image* CreateLifeBurst(Transform* parent, SpritePtr picture, Vector2 at);

// Shows the first `lives` children of `parent` and hides the others.
void ShowLifeIcons(Transform* parent, int lives);
// Hides child `index` of `parent`; `burst` (when given) pops out over it and fades.
void LoseLifeIcon(Transform* parent, int index, Image* burst);

}  // namespace kq
