// The profile panel.
#include "screens/menu/ProfileHandler.h"

#include "engine/core/GameObject.h"
#include "engine/text/Case.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/ProfileInsightsHandler.h"
#include "screens/menu/ProfileSettingsHandler.h"
#include "screens/menu/RecentActivityHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Runs the profile panel's three tabs. OpenPanel renews the texts, selects recent activity and
// then fills the recent-activity and insights pages, while ClickToButton fills the settings page
// whenever its tab is chosen. Each page handler is checked before use, so a panel without one of
// them still works.
void ProfileHandler::Start() {
    SetAllTexts();
}

void ProfileHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    kit::Show(RecentActivity_Text.get(), text::ToUpper(m.playerProfile.recentActivityText));
    kit::Show(Insights_Text.get(), text::ToUpper(m.playerProfile.insightsText));
    kit::Show(Settings_Text.get(), text::ToUpper(m.Profile.infoText));
    kit::Show(profileText.get(), m.playerProfile.profileText);
}

void ProfileHandler::OpenPanel() {
    SetAllTexts();
    ClickToButton("RecentActivity");
    Set_RecentActivity_Data();
    Set_Insights_Data();
}

// The key becomes an index shared by the tab texts and the pages array, so both must keep the same
// order. "Insights" gives 1: the second text is marked, page 1 is shown and pages 0 and 2 are
// hidden. An unknown key returns before selectedTab or a page changes.
void ProfileHandler::ClickToButton(const std::string& tab) {
    int index = -1;
    if (tab == "RecentActivity") index = 0;
    if (tab == "Insights") index = 1;
    if (tab == "Settings") index = 2;
    if (index < 0) return;
    selectedTab = tab;
    menu::SelectTab({RecentActivity_Text, Insights_Text, Settings_Text}, index, selectedColor,
                    unselectedColor);
    Component* pages[] = {recentActivityHandler.get(), profileInsightsHandler.get(),
                          profileSettingsHandler.get()};
    for (int i = 0; i < 3; ++i)
        if (pages[i]) pages[i]->gameObject()->SetActive(i == index);
    // Done after the page has been made active, and on each choice of the tab, even when it was
    // already selected.
    if (index == 2 && profileSettingsHandler.get()) profileSettingsHandler->Setdata();
}

void ProfileHandler::ClickToBack() {
    gameObject()->SetActive(false);
}

void ProfileHandler::Set_RecentActivity_Data() {
    if (recentActivityHandler.get()) recentActivityHandler->SetData();
}

void ProfileHandler::Set_Insights_Data() {
    if (profileInsightsHandler.get()) profileInsightsHandler->SetData();
}

}  // namespace kq
