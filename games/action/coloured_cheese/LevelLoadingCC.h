// The coloured cheese level splash: the framework's splash with the game's word ("level_16"),
// and "Bonus Level" in place of the fallback line on bonus levels when there are no game texts.
#pragma once

#include "framework/LevelLoadingHandler.h"

namespace kq {

class LevelLoadingCC : public LevelLoadingHandler {
  public:
    LevelLoadingCC();
    void OnEnable() override;
};

namespace splash {
const SplashVariant& ColouredCheese();  // game 16
}

}  // namespace kq
