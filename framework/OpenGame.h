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

// True when `gameId` names a game of the catalogue whose scene is built.
bool CanLaunchGame(int gameId);
// Starts game `gameId` from a menu: the persistent overlay, pictures and client made when
// absent (the client on `serverBase`), the game's records into the session, the client's
// training run (`trainingType` 1 easy, 2 intermediate, 3 advance; 0 none), then its scene by
// name. False with a message, and nothing loaded, when the game cannot be started.
bool LaunchGame(int gameId, const std::string& serverBase, int trainingType, std::string& error);

}  // namespace kq
