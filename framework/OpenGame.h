// Opening a game as the games page's play button does: the game's records into the session, the
// loading overlay, then its scene. The program's --open-game uses it to start straight in a game.
#pragma once

#include <string>

namespace kq {

// Starts opening game `id` with the REST service at `serverBase`. False with a message when the
// id is not a known game, the game has no scene in the scene table yet, or no user is signed in
// (the session comes from the data folder).
// The game's entry of the server's game list, when it comes, gives the name in the user's
// language; the scene loads either way.
bool OpenGameAtStart(const std::string& id, const std::string& serverBase, std::string& error);

}  // namespace kq
