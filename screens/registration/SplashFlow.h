// The splash's join of its minimum display time and its scene decision: whichever ends second
// loads the next scene, exactly once.
#pragma once

#include <string>

#include "services/SceneNames.h"

namespace kq {

inline constexpr float kSplashMinSeconds = 1.5f;

// What the splash does after an event, in this order.
struct SplashEffects {
    bool openLoading = false;
    bool closeLoading = false;
    bool runTranslationCheck = false;
    std::string loadScene;  // non-empty: load this scene now
    std::string errorText;  // non-empty: error box "ERROR" with it
    bool showError = false;
};

class SplashFlow {
  public:
    // The minimum display time is over. `languageInd` is the stored language number.
    SplashEffects OnTimer(int languageInd);
    // The language list answered (ok false: connection failure with `error`).
    SplashEffects OnLanguages(bool ok, const std::string& error, bool languageStored);
    // The translation check answered; `userLogIn` is the stored stay-signed-in flag.
    SplashEffects OnTranslation(bool ok, const std::string& error, int userLogIn);

    // "Try again" after an error: the start-up asks from the language list on; the display time
    // already passed stays passed.
    void Retry();

    bool needClose() const { return needClose_; }
    const std::string& sceneName() const { return sceneName_; }
    bool loaded() const { return loaded_; }

  private:
    void LoadIfReady(SplashEffects& fx);

    bool needClose_ = false;
    bool languagesArrived_ = false;
    bool stopped_ = false;  // an error box ended the start-up
    bool loaded_ = false;
    std::string sceneName_;
};

}  // namespace kq
