// Starts the fish play under the tutorial panel: the tutorial runs on the same play, clock stopped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class FishTutorialStarter : public Behaviour {
  public:
    Ref<GameObject> gamePlayPanel;  // scene

    void OnEnable() override;
};

}  // namespace kq
