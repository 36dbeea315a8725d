// Starts the constellation play when the gameplay panel first shows (after the count-down).
#pragma once

#include "engine/core/Component.h"

namespace kq {

class GameStarterAN : public Behaviour {
  public:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace kq
