// The deletion's confirmation panel.
#include "screens/menu/AccountDeletionConfirmationPanel.h"

#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills the panel's four labels once from the exit texts of the loaded translation, and leaves
// them as they were built when no translation is there as Start runs.
void AccountDeletionConfirmationPanel::Start() {
    if (!GlobalScript::app_Translation) return;
    const ExitPanels& e = GlobalScript::app_Translation->RegisterationPanels.ExitPanels;
    kit::Show(AccDel_Des_text.get(), e.leavingStatment);
    kit::Show(AccDel_AreYouSure_Text.get(), e.accountDeletionStatement);
    kit::Show(AccDel_Yes_Text.get(), e.yesText);
    kit::Show(AccDel_No_Text.get(), e.noText);
}

}  // namespace kq
