// The asset record of a listed game, taken from the shared asset holder, and whether the app can
// play it.
#pragma once

#include "services/GameData.h"

namespace kq::menu {

// A copy of the holder's record of a game id with the pictures `pictures` (GamePicture bits); an
// empty record (no pictures, no scene) when the holder has none or there is no holder.
GameData AssetsOf(int gameId, unsigned pictures = 0);
// Whether a record names a scene the app has: a game without one is shown as not available.
bool Playable(const GameData& assets);

}  // namespace kq::menu
