// The game tile templates of the home tab (square) and of the games tab (banner with name band).
#pragma once

#include "engine/core/Transform.h"

namespace kq {
class GameElementHandler;
}

namespace kq::menutiles {

// "HomeTile_<id>" under the home tab's tile grid.
GameElementHandler* HomeTile(Transform* parent, int gameId);
// "GameTile_<domain>_<id>" under a games-tab section.
GameElementHandler* GamesTile(Transform* parent, int domain, int gameId);

}  // namespace kq::menutiles
