// One day group of the notifications panel.
#include "screens/menu/NotificationDataHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/NotificationPart.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills one day group from the user's notifications. SetData stores the day key, shows the
// matching title and passes the matching list to SetNotifications, which makes one row per entry.
// The key is kept because NotificationHandler later finds today's group by it. Without a
// translation the title is left as it was, but the rows are still made.
void NotificationDataHandler::SetData(const std::string& day, const Prefab& row, bool) {
    notificationDay = day;
    const Notifications& n = GlobalScript::userGeneral.Notifications;
    const MainMenuPanels* m =
        GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
    if (day == "today") {
        if (m) kit::Show(dayText.get(), m->Settings.todayText);
        SetNotifications(n.today, row);
    } else if (day == "yesterday") {
        if (m) kit::Show(dayText.get(), m->playerProfile.yesterdayText);
        SetNotifications(n.yesterday, row);
    } else if (day == "earlier") {
        if (m) kit::Show(dayText.get(), m->playerProfile.earlierText);
        SetNotifications(n.earlier, row);
    }
}

// Rows are added and none removed, so a second call on the same group would show its entries
// twice.
void NotificationDataHandler::SetNotifications(const std::vector<NotificationData>& list,
                                               const Prefab& row) {
    if (!row) return;
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* part = Instantiate(row, transform());
        part->name = "Notification_" + std::to_string(i);
        if (auto* h = part->GetComponent<NotificationPart>()) h->SetData(list[i]);
    }
    CommanResources::Adjust(GetComponent<VerticalLayoutGroup>());
}

}  // namespace kq
