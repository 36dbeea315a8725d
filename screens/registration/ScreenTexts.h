// The screen texts the registration screens read: the loaded tree, or an empty one (labels then
// stay empty rather than failing) while none is loaded.
#pragma once

#include "services/records/AppTranslation.h"

namespace kq {

const AppTranslation& ScreenTexts();
inline const RegisterationPanels& RegTexts() {
    return ScreenTexts().RegisterationPanels;
}

}  // namespace kq
