// The reminders panel over the menu: its opening from the settings page.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/menu/CalenderHandler.h"
#include "screens/menu/MenuPages.h"

namespace kq {

void OpenRemindersPage() {
    // Showing the panel refreshes it from the stored reminders (CalenderHandler::OnEnable).
    if (CalenderHandler* h = GameObject::FindObjectOfType<CalenderHandler>(true))
        h->gameObject()->SetActive(true);
    else
        Debug::Log("Reminders: no reminders panel in this scene");
}

}  // namespace kq
