// The notifications panel.
#include "screens/menu/NotificationHandler.h"

#include "engine/core/GameObject.h"
#include "screens/menu/NotificationDataHandler.h"
#include "screens/menu/NotificationPart.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

// Builds the day groups once, then renews the highlight and the title at each opening. Setdata
// makes a group for each list that has entries and lets NotificationDataHandler fill it; OpenPanel
// walks those groups and passes todayBool to today's rows. Setdata must run after userGeneral is
// filled, as built_ makes later calls return at once.
void NotificationHandler::Setdata() {
    if (built_) return;  // the groups live until the scene ends
    built_ = true;
    const Notifications& n = GlobalScript::userGeneral.Notifications;
    const std::vector<NotificationData>* lists[] = {&n.today, &n.yesterday, &n.earlier};
    const char* days[] = {"today", "yesterday", "earlier"};
    Transform* parent = content.get() ? content->transform() : nullptr;
    if (!parent || !Notification_Data) return;
    for (int i = 0; i < 3; ++i) {
        // A day without entries gets no group, so no title stands over an empty space.
        if (lists[i]->empty()) continue;
        GameObject* group = Instantiate(Notification_Data, parent);
        group->name = std::string("NotificationGroup_") + days[i];
        if (auto* h = group->GetComponent<NotificationDataHandler>())
            h->SetData(days[i], Notification_PartPrefab, i == 0);
    }
    CommanResources::Adjust(content.get());
}

void NotificationHandler::OpenPanel() {
    CommanResources::Adjust(content.get());
    SetTodayNotification();
    SetAllTexts();
}

void NotificationHandler::SetTodayNotification() {
    if (Transform* parent = content.get() ? content->transform() : nullptr)
        for (Transform* child : parent->children()) {
            auto* group = child->gameObject()->GetComponent<NotificationDataHandler>();
            // Found by its key and not by its place: when today has no entries, the first child is
            // another day's group.
            if (!group || group->notificationDay != "today") continue;
            for (Transform* row : child->children())
                if (auto* part = row->gameObject()->GetComponent<NotificationPart>())
                    part->SetTodayNotification(todayBool);
            break;
        }
    // Cleared even when no row was found. If it was true, this opening highlights today's rows and
    // the next one passes false to them.
    todayBool = false;
    GlobalScript::MarkTodayNotification();
}

void NotificationHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    kit::Show(notificationText.get(),
              GlobalScript::app_Translation->mainMenuPanels.playerProfile.notificationsText);
}

void NotificationHandler::ClickToBack() {
    gameObject()->SetActive(false);
}

}  // namespace kq
