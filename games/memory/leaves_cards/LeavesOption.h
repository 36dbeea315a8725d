// The component of an option button: the leaf kind the button stands for.
#pragma once

#include "engine/core/Component.h"
#include "games/memory/leaves_cards/LeavesCard.h"

namespace kq {

class LeavesOption : public Behaviour {
  public:
    LeavesCardType leavesCardType = LeavesCardType::GreenLeave;  // scene
};

}  // namespace kq
