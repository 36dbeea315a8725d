// What the older games menu does on its panel until that menu is built: it greets the user and
// takes down the loading panel that opening the menu put up (within a second of opening).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace kq {

class MainMenuStandIn : public Behaviour {
  public:
    Ref<GameObject> loadingPanel;
    Ref<Text> greeting;
    void OnEnable() override;
    void Update() override;

  private:
    float pendingFor = 0;  // seconds left in which the opening's loading panel is taken down
};

// The first panels' child 0, what follows the language and country choices: the walk-through on
// the first start; once that start is done nothing more, so the first panels close.
class AfterSelectionPanel : public Behaviour {
  public:
    void OnEnable() override;
};

}  // namespace kq
