// The splash's start-up decision and its join with the display timer.
#include "screens/registration/SplashFlow.h"

namespace kq {

// Keeps the start-up state and answers each event with a SplashEffects for the caller to carry
// out. The language answer comes first and either picks the registration scene or asks for the
// translation check, whose answer picks the scene. The timer may fall anywhere in between, and
// LoadIfReady is tried from each side.
void SplashFlow::LoadIfReady(SplashEffects& fx) {
    if (needClose_ && !sceneName_.empty() && !loaded_ && !stopped_) {
        loaded_ = true;
        fx.loadScene = sceneName_;
    }
}

SplashEffects SplashFlow::OnTimer(int languageInd) {
    SplashEffects fx;
    needClose_ = true;
    if (!sceneName_.empty()) {
        LoadIfReady(fx);
    } else if (languagesArrived_ && languageInd != 0 && !stopped_) {
        fx.openLoading = true;  // the translation check is still running
    }
    return fx;
}

SplashEffects SplashFlow::OnLanguages(bool ok, const std::string& error, bool languageStored) {
    SplashEffects fx;
    if (stopped_ || loaded_) return fx;
    if (!ok) {
        stopped_ = true;
        fx.showError = true;
        fx.errorText = error;
        return fx;
    }
    languagesArrived_ = true;
    if (!languageStored) {
        sceneName_ = kRegistrationScene;
        LoadIfReady(fx);
        return fx;
    }
    // The timer has already fired and will not open the loading box again, so it is opened here.
    if (needClose_) fx.openLoading = true;
    fx.runTranslationCheck = true;
    return fx;
}

SplashEffects SplashFlow::OnTranslation(bool ok, const std::string& error, int userLogIn) {
    SplashEffects fx;
    if (stopped_ || loaded_) return fx;
    if (!ok) {
        stopped_ = true;
        fx.closeLoading = true;
        fx.showError = true;
        fx.errorText = error;
        return fx;
    }
    sceneName_ = userLogIn == 0 ? kRegistrationScene : kGamesMenuScene;
    LoadIfReady(fx);
    return fx;
}

// needClose_ is kept, so the next scene choice loads without another wait.
void SplashFlow::Retry() {
    stopped_ = false;
    languagesArrived_ = false;
    sceneName_.clear();
}

}  // namespace kq
