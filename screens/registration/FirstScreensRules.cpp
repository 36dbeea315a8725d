// The registration scene's first-screen choice and walkthrough page states.
#include "screens/registration/FirstScreensRules.h"

namespace kq {

FirstScreen ChooseFirstScreen(bool languageStored, int gameFirstStart) {
    if (!languageStored) return FirstScreen::LanguagePanel;
    return gameFirstStart == 0 ? FirstScreen::WalkThrough : FirstScreen::SignInHub;
}

std::string WalkThroughPageState(int page) {
    if (page == kWalkThroughPages - 1) return "WalkThrough_Page_4";
    return "WalkThrough_Page_" + std::to_string(page + 1) + "_Enable";
}

}  // namespace kq
