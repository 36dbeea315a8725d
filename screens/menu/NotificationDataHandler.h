// One day group of the notifications panel: its title and its rows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class NotificationDataHandler : public Behaviour {
  public:
    Ref<Text> dayText;
    std::string notificationDay;  // "today", "yesterday" or "earlier"

    // Sets the day and its title, then the day's rows; another day text leaves the group empty.
    void SetData(const std::string& day, const Prefab& row, bool today);
    void SetNotifications(const std::vector<NotificationData>& list, const Prefab& row);
};

}  // namespace kq
