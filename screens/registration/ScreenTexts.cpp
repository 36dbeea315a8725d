// Access to the loaded screen texts.
#include "screens/registration/ScreenTexts.h"

#include "services/GlobalScript.h"

namespace kq {

const AppTranslation& ScreenTexts() {
    static const AppTranslation empty{};
    return GlobalScript::app_Translation ? *GlobalScript::app_Translation : empty;
}

}  // namespace kq
