// The profile panel's insights.
#include "screens/menu/ProfileInsightsHandler.h"

#include "screens/menu/MenuRules.h"
#include "screens/menu/ProfileRules.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Shows a name, a bar and a percentage for each skill domain. SetData renews the texts first, then
// gets each domain's share from the game list's statistics. A domain's place in the vector is also
// its number in those lookups.
void ProfileInsightsHandler::Start() {
    SetAllTexts();
}

void ProfileInsightsHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    kit::Show(insightTitle_Text.get(), m.playerProfile.yourInsightsText);
    kit::Show(insightDes_Text.get(), m.playerProfile.chekYouProgressText);
    for (size_t i = 0; i < domains.size(); ++i)
        kit::Show(domains[i].title.get(), menu::DomainText(m.homePanel.gameType, int(i)));
}

// A missing statistics entry (a failed game list) leaves its bar empty.
void ProfileInsightsHandler::SetData() {
    SetAllTexts();
    for (size_t i = 0; i < domains.size(); ++i) {
        const float fill = menu::InsightFill(GlobalScript::gameList.statistics, int(i));
        if (Image* bar = domains[i].progressBar.get()) bar->set_fillAmount(fill);
        // The text is made from the same fill as the bar, so the two agree.
        kit::Show(domains[i].percentText.get(), menu::InsightPercent(fill));
    }
}

}  // namespace kq
