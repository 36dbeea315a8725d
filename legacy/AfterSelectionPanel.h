// The first panels' child 0, what follows the language and country choices: the walk-through on
// the first start; once that start is done nothing more, so the first panels close (and this
// panel with them).
#pragma once

#include "engine/core/Component.h"

namespace kq {

class AfterSelectionPanel : public Behaviour {
  public:
    void OnEnable() override;
};

}  // namespace kq
