// The profile panel's recent activity.
#include "screens/menu/RecentActivityHandler.h"

#include "engine/core/GameObject.h"
#include "screens/menu/ProfileRules.h"
#include "screens/menu/RecentActivityGameElement.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Shows the profile's recent activity as three days. The plain SetData copies the activity out of
// the profile once, refreshes the captions and hands each day to the longer SetData, which paints
// the day's status and adds its rows under the given parent.
void RecentActivityHandler::Start() {
    SetAllTexts();
}

void RecentActivityHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    kit::Show(today_Text.get(), m.Settings.todayText);
    kit::Show(yesterday_Text.get(), m.playerProfile.yesterdayText);
    kit::Show(earlier_Text.get(), m.playerProfile.earlierText);
}

void RecentActivityHandler::SetData() {
    // The rows are only added, with no step that clears old ones, so a second run would show each
    // day twice.
    if (recentActivity) return;  // filled once per scene load
    recentActivity = GlobalScript::userGeneral.ProfileData.RecentActivity;
    SetAllTexts();
    SetData(todayStatus_Text.get(), todayMark_Img.get(), todayGames.get(), todayGamesContent.get(),
            recentActivity->today);
    SetData(yesterdayStatus_Text.get(), yesterdayMark_Img.get(), yesterdayGames.get(),
            yesterdayGamesContent.get(), recentActivity->yesterday);
    SetData(earlierStatus_Text.get(), earlierMark_img.get(), earlierGames.get(),
            earlierGamesContent.get(), recentActivity->earlier);
}

void RecentActivityHandler::SetData(Text* status, Image* mark, Image* background, Transform* rows,
                                    const RecentActivityData& day) {
    kit::Show(status, day.message);
    Color tint = Color::white();
    // These pointers stay null for a status of Other: the message is still shown, the colours and
    // the mark keep what they had, and the rows are tinted white.
    const Color* text = nullptr;
    const Color* bg = nullptr;
    const SpritePtr* sprite = nullptr;
    switch (menu::DayStatusOf(day.status)) {
        case menu::DayStatus::Completed:
            text = &completedColor, bg = &completedBgColor, sprite = &completedSprite;
            break;
        case menu::DayStatus::NotTrained:
            text = &notTrainedColor, bg = &notTrainedBgColor, sprite = &notTrainedSprite;
            break;
        case menu::DayStatus::Incomplete:
            text = &incompleteColor, bg = &incompleteBgColor, sprite = &incompleteSprite;
            break;
        case menu::DayStatus::Other:
            break;
    }
    if (text) {
        tint = *text;
        if (status) status->color = *text;
        if (mark) mark->sprite = *sprite;
        if (background) background->color = *bg;
    }
    // The status above is painted even when rows cannot be made. Inside this class the name
    // RecentActivityGameElement means the prefab member, which is why the component type below is
    // written with kq:: in front.
    if (!rows || !RecentActivityGameElement) return;
    const int games = int(day.data.size());
    // The row count comes from RecentRowCount and not from the list alone. If it gives 3 for 1
    // game, row 0 gets the game and rows 1 and 2 become placeholders in the same tint.
    for (int i = 0; i < menu::RecentRowCount(games); ++i) {
        GameObject* row = Instantiate(RecentActivityGameElement, rows);
        row->name = "ActivityRow_" + std::to_string(i);
        auto* element = row->GetComponent<kq::RecentActivityGameElement>();
        if (!element) continue;
        if (i < games)
            element->SetData(day.data[size_t(i)], tint);
        else
            element->SetEmpty(tint);
    }
}

}  // namespace kq
