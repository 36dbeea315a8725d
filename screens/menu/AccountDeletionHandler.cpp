// The account-deletion page.
#include "screens/menu/AccountDeletionHandler.h"

#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Writes the texts of the deletion page, its five reasons and its success panel in one pass when
// the page starts; without a loaded translation it leaves the labels untouched.
void AccountDeletionHandler::Start() {
    if (!GlobalScript::app_Translation) return;
    const AccountDeletionPanel& p =
        GlobalScript::app_Translation->mainMenuPanels.accountDeletePanel;
    // Pairs addresses of labels and texts so that one loop can write them; nothing is copied. The
    // delete button and the page title deliver the same text, AccDel_Title_text.
    const std::pair<const Ref<Text>*, const std::string*> labels[] = {
        {&DelAcc_Btn_text, &p.AccDel_Title_text},
        {&AccDel_Title_text, &p.AccDel_Title_text},
        {&AccDel_Title_text_1, &p.AccDel_Title_text_1},
        {&AccDel_Title_text_2, &p.AccDel_Title_text_2},
        {&AccDel_warning_text, &p.AccDel_warning_text},
        {&AccDel_warning_text_1, &p.AccDel_warning_text_1},
        {&user_Feedback_Option_1, &p.user_Feedback_Option_1},
        {&user_Feedback_Option_2, &p.user_Feedback_Option_2},
        {&user_Feedback_Option_3, &p.user_Feedback_Option_3},
        {&user_Feedback_Option_4, &p.user_Feedback_Option_4},
        {&user_Feedback_Option_5, &p.user_Feedback_Option_5},
        {&AccountDeletedSuccessText, &p.AccountDeletedSuccessText},
        {&AccountDeletedSuccessText_1, &p.AccountDeletedSuccessText_1},
    };
    for (const auto& [label, text] : labels) kit::Show(label->get(), *text);
}

}  // namespace kq
