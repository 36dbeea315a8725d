// The squirrel scene.
#pragma once

#include "framework/GameTable.h"

namespace kq {

void BuildSquirrelScene();

namespace games {
GameRegistration squirrel();
}

}  // namespace kq
