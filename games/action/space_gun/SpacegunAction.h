// Runs a configured action when its object starts.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace kq {

class SpacegunAction : public Behaviour {
  public:
    std::function<void()> gameAction;
    void Start() override {
        if (gameAction) gameAction();
    }
};

}  // namespace kq
