// One notification row: title and description on two lines, the time, and the highlight.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class NotificationPart : public Behaviour {
  public:
    Ref<Text> title;  // not filled: title and description share decsription
    Ref<Text> decsription;
    Ref<Text> time;
    Ref<Image> bg;
    Ref<GameObject> dot;

    void SetData(const NotificationData& data);
    void SetTodayNotification(bool on);
    bool highlighted() const;
};

}  // namespace kq
