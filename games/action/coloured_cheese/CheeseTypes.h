// The coloured cheese game's shared types: the play state, the colours and cell kinds of the
// track, and one colour's record.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace kq {

enum class ColoreCheeseGameState {
    None = 0,
    Running = 1,
    Comleted = 2,
    MouseTrap = 3,
    Hole = 4,
    Gameover = 5,
    Tutorial = 6
};

// 0 to 5 are colours; the last two occur only in a column's lane pattern.
enum class MiceAndCheesType { Brown = 0, Blue, Green, Orange, Purple, Red, Obstracle, Cookie };

struct CheeseData {
    MiceAndCheesType miceAndCheesType = MiceAndCheesType::Brown;
    SpritePtr sprite;  // the cheese
    Color particalColor;
    Color footColor;
    SpritePtr colorPortionSprite;
    SpritePtr micSprite;
    SpritePtr miceTraped;
    std::string miceRunningAnimation;
};

}  // namespace kq
