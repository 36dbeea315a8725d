// Runs a scene-set list of actions once, when the scene starts.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace kq {

class GameStartAction : public Behaviour {
  public:
    std::vector<std::function<void()>> gameAction;  // scene

    void Start() override;
};

}  // namespace kq
