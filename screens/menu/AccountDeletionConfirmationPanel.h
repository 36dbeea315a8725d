// The deletion's confirmation panel: the question and its yes and no buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

class AccountDeletionConfirmationPanel : public Behaviour {
  public:
    Ref<Text> AccDel_Des_text, AccDel_AreYouSure_Text, AccDel_Yes_Text, AccDel_No_Text;

    void Start() override;
};

}  // namespace kq
