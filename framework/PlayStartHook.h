// Runs the game's start once per scene load, when the gameplay panel first shows after the
// count-down; the count-down after a pause and the tutorial never start it again.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace kq {

class PlayStartHook : public Behaviour {
  public:
    std::function<void()> onPlayStart;  // scene

    void OnEnable() override;
    bool fired() const { return fired_; }

  private:
    bool fired_ = false;
};

}  // namespace kq
