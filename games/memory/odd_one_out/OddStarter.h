// Starts the odd-one-out play when the gameplay panel first shows (the shell's count-down end).
#pragma once

#include "engine/core/Component.h"

namespace kq {

class OddStarter : public Behaviour {
  public:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace kq
