// The scene's own texts once the game texts are in: the game's name from the games list (the
// shared keys of this game's texts name another game), the tutorial's closing line, the round
// label and the map's chest labels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;
class TreasureIslandsController;
class TreasureIslandLevels;

class TreasureTexts : public Behaviour {
  public:
    Ref<Text> gameNameText, mapTitle, tutorialEndStatement;  // scene
    Ref<TreasureIslandsController> play;                     // scene
    Ref<TreasureIslandLevels> map;                           // scene
    bool applied = false;

    void Start() override;
    void Update() override;
    void Apply();
};

}  // namespace kq
