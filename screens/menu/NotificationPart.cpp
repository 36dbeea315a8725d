// One notification row.
#include "screens/menu/NotificationPart.h"

#include "engine/core/GameObject.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills a row and starts it without highlight, which NotificationHandler may switch on later.
// Either highlight part may be absent when switching, but highlighted() needs both present and on.
void NotificationPart::SetData(const NotificationData& data) {
    kit::Show(decsription.get(), data.title + "\n" + data.description);
    kit::Show(time.get(), data.time);
    SetTodayNotification(false);
}

void NotificationPart::SetTodayNotification(bool on) {
    if (bg.get()) bg->set_enabled(on);
    if (dot.get()) dot->SetActive(on);
}

bool NotificationPart::highlighted() const {
    return bg.get() && bg->enabled() && dot.get() && dot->activeSelf();
}

}  // namespace kq
