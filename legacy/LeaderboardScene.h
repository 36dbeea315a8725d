// Builder of the older leaderboard's objects and its component on the menu's object.
#pragma once

#include "engine/core/Transform.h"

namespace kq {

class GameSelectionMenu;

namespace legacy {

// `board` is the leaderboard tab's page; the pop-ups and league pages go under `root`.
void BuildLeaderboardPage(GameSelectionMenu* m, Transform* root, Transform* board);
// The main menu's copy of the user's league, on the training tab; opens the board.
void BuildMainLeagueCard(GameSelectionMenu* m, Transform* tab);

}  // namespace legacy
}  // namespace kq
