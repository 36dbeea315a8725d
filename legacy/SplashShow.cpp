// The older splash.
#include "legacy/SplashShow.h"

#include "legacy/Panels.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/GamePlayUIController.h"
#include "framework/Timer.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyRules.h"
#include "legacy/RegisterationPanelsTranslation.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

// Plays the splash frames once per process, then opens the first panels when their content is
// ready. Awake loads the sprites that SplashRoutine steps through, and OpenFirstPanels sets the
// static splashBool, so a later OnEnable goes straight to the menu panels. The waits poll static
// flags that the translation and language list classes own.
void SplashShow::Awake() {
    splashSprites = Sprites::LoadAll("SplashImages");
    totalSplashes = int(splashSprites.size());
    Timer::timerBool = false;
}

void SplashShow::OnEnable() {
    Time::timeScale = 1.0f;
    if (splashBool) {
        Show(afterSplashPanel, true);
        Show(languagSelectionPanel, true);
        Show(splashBoardPanel, false);
        Show(gamesMenu, true);
    } else {
        Show(afterSplashPanel, false);
        Show(splashBoardPanel, true);
        StartCoroutine(SplashRoutine());
    }
    GamePlayUIController::replayBool = false;
    GamePlayUIController::levelReplayBool = false;
    GamePlayUIController::mainBackBool = false;
    GamePlayUIController::tutorialBool = false;
    Screen::fullScreen = false;
}

Routine SplashShow::SplashRoutine() {
    // Without frames there is nothing to animate: the panels open as after the last frame.
    const std::vector<float> times = SplashFrameTimes(totalSplashes);
    for (size_t i = 0; i < times.size(); ++i) {
        // Without an image the frames are not drawn, but their waits still run, so the panels open
        // at the same time either way.
        if (Image* image = splashImage.get()) image->sprite = splashSprites[i];
        co_await WaitForSeconds{times[i]};
    }
    co_await OpenFirstPanels();
}

Routine SplashShow::OpenFirstPanels() {
    Show(afterSplashPanel, true);
    splashBool = true;
    const int logIn = PlayerPrefs::GetInt("UserLogIn");
    const int language = PlayerPrefs::GetInt("language");
    // A logged-out user with a chosen language waits for the registration texts, a logged-in one
    // for the main app's; any other combination skips this wait.
    if (logIn == 0 && language != 0)
        co_await WaitUntil{[] { return RegisterationPanelsTranslation::regTranslationDoneBool; }};
    else if (logIn == 1)
        co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    // A list that could not be had opens the panels too: they say so and offer a retry.
    if (PlayerPrefs::GetInt("language") == 0)
        co_await WaitUntil{[] {
            return LanguageCountrySelectionPanels::langsPanelLoadedBool ||
                   AvailableLanguages_Countries::languagesFailure != ListFailure::None;
        }};
    // The first panels are shown before the splash board goes, so there is no moment with neither
    // on screen.
    Show(firstPanels, true);
    Show(splashBoardPanel, false);
}

}  // namespace kq
