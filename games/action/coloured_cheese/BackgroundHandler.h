// One background tile of the coloured cheese track: once the mouse has left it `offset` units
// behind, it hands itself to the manager to be put in front again (or to end the level's track).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class BackgroundHandler : public Behaviour {
  public:
    float offset = 10.0f;  // scene
    Ref<GameObject> player;

    void Start() override;
    void Update() override;
};

}  // namespace kq
