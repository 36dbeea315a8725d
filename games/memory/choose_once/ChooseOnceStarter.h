// Starts the choose-once play when the gameplay panel first shows (the shell's count-down end).
#pragma once

#include "engine/core/Component.h"

namespace kq {

class ChooseOnceStarter : public Behaviour {
  public:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace kq
