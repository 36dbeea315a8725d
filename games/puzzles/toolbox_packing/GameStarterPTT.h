// Starts the toolbox play when the gameplay panel opens (not in the tutorial).
#pragma once

#include "engine/core/Component.h"

namespace kq {

class GameStarterPTT : public Behaviour {
  public:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace kq
