// The account-deletion page: what a deletion removes and the reasons for leaving.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

class AccountDeletionHandler : public Behaviour {
  public:
    Ref<GameObject> accountDelSuccessPanel;
    Ref<Text> DelAcc_Btn_text, AccDel_Title_text, AccDel_Title_text_1, AccDel_Title_text_2,
        AccDel_warning_text, AccDel_warning_text_1, user_Feedback_Option_1, user_Feedback_Option_2,
        user_Feedback_Option_3, user_Feedback_Option_4, user_Feedback_Option_5,
        AccountDeletedSuccessText, AccountDeletedSuccessText_1;

    void Start() override;
    // The request goes out from FeedbackRadioButtons.
    void DeleteAccount() {}
};

}  // namespace kq
