// The follow-the-lead scene.
#pragma once

#include "framework/GameTable.h"

namespace kq {

void BuildFollowTheLeadScene();

namespace games {
GameRegistration follow_the_lead();
}

}  // namespace kq
