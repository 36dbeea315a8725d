// The app's games: id, name, scene, text-cache file and the look of their pictures, and the
// GameData records (with pictures drawn in code) that the menu and the game scenes use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "services/GameData.h"

namespace kq {

struct GameCatalogEntry {
    int gameId;
    std::string name;       // English name
    std::string sceneName;  // "<id>-" + the name without blanks or punctuation
    std::string fileName;   // the game's text cache below "/Translation/"
    Color color;            // the game's colour on its pictures
    std::string picture;    // the game's own drawing on its tiles and icon ("pigeon/pigeon_grey")
};

// Every game, in game-id order.
const std::vector<GameCatalogEntry>& GameCatalog();
// The entry of a game id; null for an unknown id.
const GameCatalogEntry* FindGameEntry(int gameId);
const GameCatalogEntry* FindGameEntryByScene(const std::string& sceneName);

// The GameData of an entry with its four pictures (drawn once per game and shared).
GameData MakeGameData(const GameCatalogEntry& entry);
// GameData of every game, in game-id order.
std::vector<GameData> AllGameDatas();
// `data` with its three banners bearing `title` (the name the game list sends, in the user's
// language; shaped when `rtl`) instead of the English name. Drawn once per game and title. An
// empty title, the English name or a game outside the catalogue leaves `data` as it is.
GameData WithTitle(const GameData& data, const std::string& title, bool rtl);

// Picture sizes in pixels.
inline constexpr int kMiniIconSize = 160;
inline constexpr int kSquareBannerSize = 400;
inline constexpr int kFullBannerWidth = 840, kFullBannerHeight = 320;
inline constexpr int kMainBannerWidth = 800, kMainBannerHeight = 500;

}  // namespace kq
