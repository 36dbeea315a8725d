// One game's asset record: its id as text, banners, icon, text-cache file and scene name.
#pragma once

#include <memory>
#include <string>

namespace kq {

class Sprite;

// Copied by value (the games page copies it into GlobalScript::gameData before loading the scene).
struct GameData {
    std::string name;
    std::string
        game_id;  // decimal digits; parsed by the game scene, the scorer and the text loader
    std::shared_ptr<Sprite> fullBanner;
    std::shared_ptr<Sprite> squareBanner;
    std::shared_ptr<Sprite> mainGameBanner;
    std::shared_ptr<Sprite> miniIcon;
    std::string fileName;   // the game's text cache, below "/Translation/"
    std::string sceneName;  // loaded to play it

    // game_id as a number; `fallback` when it is not a plain decimal number.
    int GameId(int fallback = 0) const;
};

}  // namespace kq
