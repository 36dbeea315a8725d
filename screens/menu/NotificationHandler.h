// The notifications panel: the user's notifications grouped under today, yesterday and earlier;
// today's rows are highlighted at the first opening of a day that has some.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace kq {

class NotificationHandler : public Behaviour {
  public:
    Prefab Notification_Data;        // a day group (NotificationDataHandler)
    Prefab Notification_PartPrefab;  // a row (NotificationPart)
    Ref<VerticalLayoutGroup> content;
    Ref<Text> notificationText;
    bool todayBool = false;  // highlight today's rows at the next opening

    // Builds the groups from GlobalScript::userGeneral.Notifications (once per scene load).
    void Setdata();
    // Each time the panel is shown.
    void OpenPanel();
    void SetTodayNotification();
    void SetAllTexts();
    void ClickToBack();

  private:
    bool built_ = false;
};

}  // namespace kq
