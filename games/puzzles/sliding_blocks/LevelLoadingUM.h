// The splash before each sliding-blocks level: "Level N" over the board for LoadingTimer seconds,
// then the level builder is called and the splash hides.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;

class LevelLoadingUM : public Behaviour {
  public:
    float LoadingTimer = 2.0f;  // scene
    Ref<Text> levelNumText;     // scene
    std::function<void()> CompleteAction;
    float timer = 0;
    int LevelNum = 1;

    void OnEnable() override;
    void Update() override;
};

}  // namespace kq
