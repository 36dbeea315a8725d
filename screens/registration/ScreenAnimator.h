// Plays a named screen state: remembers it and fades its target in from transparent, the entrance
// every registration page and icon uses.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace kq {

class ScreenAnimator : public Behaviour {
  public:
    // The group faded in; the object's own group when not set.
    Ref<CanvasGroup> group;
    float fadeSeconds = 0.25f;

    // Plays the state from its start.
    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    int playCount() const { return plays_; }

  private:
    std::string state_;
    int plays_ = 0;
};

}  // namespace kq
