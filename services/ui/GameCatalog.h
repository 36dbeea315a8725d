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

// A game's pictures, to ask for some of them.
enum GamePicture : unsigned {
    kFullBannerPicture = 1,
    kSquareBannerPicture = 2,
    kMainBannerPicture = 4,
    kMiniIconPicture = 8,
    kAllGamePictures = 15,
};

// The GameData of an entry without pictures: WithPictures draws those a screen shows.
GameData MakeGameRecord(const GameCatalogEntry& entry);
// `data` with the pictures `which` (GamePicture bits) of its game, drawn when no one holds them
// yet and shared while someone does; its other pictures as they are. A game outside the catalogue
// leaves `data` as it is.
GameData WithPictures(const GameData& data, unsigned which);
// The GameData of an entry with its four pictures.
GameData MakeGameData(const GameCatalogEntry& entry);
// GameData of every game, in game-id order: with their pictures, or without (records).
std::vector<GameData> AllGameDatas();
std::vector<GameData> AllGameRecords();
// `data` with the banners it has bearing `title` (the name the game list sends, in the user's
// language; shaped when `rtl`) instead of the English name. Drawn once per game and title while
// held. An empty title, the English name, a record without banners or a game outside the
// catalogue leaves `data` as it is.
GameData WithTitle(const GameData& data, const std::string& title, bool rtl);

// Picture sizes in pixels.
inline constexpr int kMiniIconSize = 160;
inline constexpr int kSquareBannerSize = 400;
inline constexpr int kFullBannerWidth = 840, kFullBannerHeight = 320;
inline constexpr int kMainBannerWidth = 800, kMainBannerHeight = 500;

}  // namespace kq
