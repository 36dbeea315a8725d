// Builders of the older menu's profile (with settings) and statistics pages.
#pragma once

#include "engine/core/Transform.h"

namespace kq {

class APIsManager;
class GameSelectionMenu;

namespace legacy {

void BuildProfilePages(GameSelectionMenu* m, Transform* root, APIsManager* api);
void BuildSettingsPage(GameSelectionMenu* m, Transform* profile);
void BuildStatisticsPages(GameSelectionMenu* m, Transform* root);
// The device's back key as a button in a page's corner, for a window without one.
void BackButton(GameSelectionMenu* m, Transform* page);

}  // namespace legacy
}  // namespace kq
