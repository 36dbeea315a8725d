// Builders of the games menu's pages and panels; each returns the page's component, whose object
// is the page (built hidden unless said otherwise).
#pragma once

#include "engine/core/Transform.h"

namespace kq {

class LeaderBoardHandler;
class StatisticsHandler;
class NotificationHandler;
class ProfileHandler;
class ProfileSettingsHandler;
class DomainsEditHandler;
class StreakCalendarHandler;
class CalenderHandler;

// The score-board tab's page "ScoreBoardPage".
LeaderBoardHandler* BuildLeaderBoardPage(Transform* pages);
// The statistics tab's page "StatisticsPage".
StatisticsHandler* BuildStatisticsPage(Transform* pages);
// The notifications panel "NotificationsPanel" over the menu.
NotificationHandler* BuildNotificationsPanel(Transform* root);
// The profile panel "ProfilePanel" over the menu, with its settings tab (ProfileSettingsPage).
ProfileHandler* BuildProfilePanel(Transform* root);
// The profile settings page "ProfileSettingsPage" inside the profile panel's body.
ProfileSettingsHandler* BuildProfileSettingsPage(Transform* body);
// The domain editor "DomainsEditPage" over the menu.
DomainsEditHandler* BuildDomainsEditPage(Transform* root);

// The streak calendar "StreakCalendarPanel" over the menu (the streak strip's view-all button).
StreakCalendarHandler* BuildStreakCalendarPage(Transform* root);

// The reminders page "RemindersPanel" inside the settings tab's page, shown by OpenRemindersPage.
CalenderHandler* BuildRemindersPage(Transform* settingsPage);
// Shows the reminders page "RemindersPanel", as the settings page's reminders button does;
// nothing when the scene has none.
void OpenRemindersPage();

}  // namespace kq
