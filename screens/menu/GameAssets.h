// The asset records of the listed games: banners drawn in code and the scene each game is played
// in, so that the menu can show a tile for every game and tell which ones can be played.
#pragma once

#include <string>
#include <vector>

#include "services/GameData.h"
#include "services/records/UserGeneralRecords.h"

namespace kq::menu {

// The scene a game is played in: "<id>-" + its English name without blanks or punctuation
// ("1-FishArithmetic").
std::string SceneNameFor(int gameId, const std::string& englishName);
// The first record whose game_id text is the id in decimal; null when there is none.
const GameData* FindAssets(const std::vector<GameData>& assets, int gameId);
// Whether a record names a scene the app has: a game without one is shown as not available.
bool Playable(const GameData& assets);

class GameAssets {
  public:
    // One record per listed game (the list of the current menu scene).
    static void Build(const std::vector<GameListData>& games);
    static const std::vector<GameData>& All() { return all_; }
    static void Clear() { all_.clear(); }

  private:
    static inline std::vector<GameData> all_;
};

}  // namespace kq::menu
