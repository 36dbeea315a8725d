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
class SettingsHandler;
class FaqPageHandler;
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

// The settings tab's page "SettingsPage" with its sub-pages: the language page, the about and
// feedback pages, the legal pages ("SettingsPrivacyPage", "SettingsEulaPage",
// "SettingsTermsPage"), the log-out and deletion pages. The reminders page goes into
// SettingsHandler::calenderPanel, the FAQ page into Faq_Page (the menu scene sets both).
SettingsHandler* BuildSettingsPage(Transform* pages);
// The log-out page "LogOutPage" and the deletion page "DeleteAccountPage" inside the settings page.
void BuildAccountPages(SettingsHandler* settings, Transform* page);
// The FAQ page "FaqPage" (rows "FaqQuestionRow" with "Question", "ExpandButton" and "Answer"); a
// sibling of the settings page, so that its rows are measured in an active hierarchy.
FaqPageHandler* BuildFaqPage(Transform* pages);
// The streak calendar "StreakCalendarPanel" over the menu (the streak strip's view-all button).
StreakCalendarHandler* BuildStreakCalendarPage(Transform* root);

// The reminders page "RemindersPanel" inside the settings tab's page, shown by OpenRemindersPage.
CalenderHandler* BuildRemindersPage(Transform* settingsPage);
// Shows the reminders page "RemindersPanel", as the settings page's reminders button does;
// nothing when the scene has none.
void OpenRemindersPage();

}  // namespace kq
