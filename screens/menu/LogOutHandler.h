// The log-out page: the question and its yes button, which runs the menu's log-out.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

class LogOutHandler : public Behaviour {
  public:
    Ref<Text> logOut_Des_text, logOut_AreYouSure_Text, logOut_Yes_Text, logOut_No_Text;

    void Start() override;
    // Opens the loading overlay and runs GlobalScript::logOutAction when it is set.
    void LogoutYes();
};

}  // namespace kq
