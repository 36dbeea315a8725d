// The kind of leaf a card shows, and the card's component that carries it.
#pragma once

#include "engine/core/Component.h"

namespace kq {

enum class LeavesCardType { GreenLeave = 0, BigRedLeave = 1, SmallRedLeave = 2, YellowLeave = 3 };

class LeavesCard : public Behaviour {
  public:
    LeavesCardType leavesCardType = LeavesCardType::GreenLeave;
};

}  // namespace kq
