// The older games menu's objects, built on the main-menu panel of "0-Legacy".
#pragma once

#include "engine/core/GameObject.h"

namespace kq {

class APIsManager;

// Adds GameSelectionMenu and every object it is given to `menuPanel` (inactive until a user is
// signed in), and the restricted-country panel and the "OOPS" pop-up to the root.
void BuildLegacyMenu(APIsManager* api, GameObject* menuPanel);

}  // namespace kq
