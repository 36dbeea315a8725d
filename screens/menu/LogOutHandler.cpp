// The log-out page.
#include "screens/menu/LogOutHandler.h"

#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills the log-out page's four labels from the loaded translations and hands a confirmed log-out
// to the action held in GlobalScript.
void LogOutHandler::Start() {
    if (!GlobalScript::app_Translation) return;
    const ExitPanels& e = GlobalScript::app_Translation->RegisterationPanels.ExitPanels;
    kit::Show(logOut_Des_text.get(), e.leavingStatment);
    kit::Show(logOut_AreYouSure_Text.get(), e.signOutStatement2);
    kit::Show(logOut_Yes_Text.get(), e.yesText);
    kit::Show(logOut_No_Text.get(), e.noText);
}

void LogOutHandler::LogoutYes() {
    // Shown first, so the overlay is already up while the action runs.
    Overlay::ShowLoading();
    if (GlobalScript::logOutAction) GlobalScript::logOutAction();
}

}  // namespace kq
