// Starts the pick-the-letters play when the gameplay panel first shows (the count-down's end).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class PickTheLetterGameManager;

class PickLettersStarter : public Behaviour {
  public:
    Ref<PickTheLetterGameManager> manager;  // scene
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace kq
