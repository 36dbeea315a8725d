// Asset records of the listed games.
#include "screens/menu/GameAssets.h"

#include <cctype>

#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"

namespace kq::menu {

std::string SceneNameFor(int gameId, const std::string& englishName) {
    std::string name = std::to_string(gameId) + "-";
    for (unsigned char c : englishName)
        if (std::isalnum(c)) name += char(c);
    return name;
}

const GameData* FindAssets(const std::vector<GameData>& assets, int gameId) {
    const std::string id = std::to_string(gameId);
    for (const auto& a : assets)
        if (a.game_id == id) return &a;
    return nullptr;
}

bool Playable(const GameData& assets) {
    return !assets.sceneName.empty() && SceneManager::HasScene(assets.sceneName);
}

namespace {
SpritePtr Banner(const GameListData& game, int width, int height) {
    SpriteSpec spec;
    spec.shape = SpriteShape::RoundedRect;
    spec.color = ColorFromName(game.english_name.empty() ? game.name : game.english_name);
    spec.glyph = std::to_string(game.game_id);
    spec.width = width;
    spec.height = height;
    return Sprites::Generate(spec);
}
}  // namespace

void GameAssets::Build(const std::vector<GameListData>& games) {
    all_.clear();
    for (const auto& game : games) {
        if (FindAssets(all_, game.game_id)) continue;
        GameData d;
        d.name = game.english_name;
        d.game_id = std::to_string(game.game_id);
        d.fullBanner = Banner(game, 320, 200);
        d.squareBanner = Banner(game, 200, 200);
        d.mainGameBanner = Banner(game, 480, 240);
        d.miniIcon = Banner(game, 64, 64);
        d.fileName = "Game_" + d.game_id + ".json";
        d.sceneName = SceneNameFor(game.game_id, game.english_name);
        all_.push_back(std::move(d));
    }
}

}  // namespace kq::menu
