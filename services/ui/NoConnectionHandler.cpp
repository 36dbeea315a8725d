// Texts of the no-connection panel.
#include "services/ui/NoConnectionHandler.h"

#include "services/GlobalScript.h"
#include "services/rtl/RtlLabel.h"

namespace kq {

// Fills the panel's three labels through SetRtlText, reading the loaded translation anew at each
// call and stopping before the first label while there is none.
void NoConnectionHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    const ExitPanels& texts = GlobalScript::app_Translation->RegisterationPanels.ExitPanels;
    SetRtlText(oppsText.get(), texts.oppsText);
    SetRtlText(noInternetText.get(), texts.noInternetText);
    SetRtlText(noInternetText2.get(), texts.noInternetText2);
}

}  // namespace kq
