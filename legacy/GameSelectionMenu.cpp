// The older games menu's spine: creation, the start-up of each opening, the plan and flag
// routines, the tab bar, the back rules, game launches and the small handlers.
#include "legacy/GameSelectionMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "framework/OpenGame.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/CalendarController.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/LegacyPicture.h"
#include "legacy/LegacyScene.h"
#include "legacy/Panels.h"
#include "services/AdsManager.h"
#include "services/ApiHandler.h"
#include "services/FirebaseHandler.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// Runs the older games menu, from the requests made at each opening to the launch of a game. Awake
// collects widgets by their position in the scene, and OnEnable resets the view and starts the
// server requests, with PlanRoutine and LoadingWatch waiting for the answers. The tab buttons swap
// panels, while the back key and back button both end in Back_InDepth, which takes one step at a
// time. A launch goes through LoadTheLevel to LaunchRoutine, which switches this object off. The
// static APIsManager::trainingBool carries a training run across launches, so direct launches
// clear it.
GameObject* Child(const Ref<GameObject>& object, int index) {
    GameObject* o = object.get();
    if (!o || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

}  // namespace

// Read from the preferences at each call, so a language change takes effect without remaking the
// menu.
bool GameSelectionMenu::Rtl() const {
    return PlayerPrefs::GetString("languageDir") == "rtl";
}

std::string GameSelectionMenu::Shaped(const std::string& text) const {
    return Rtl() ? text::ShapeArabic(text) : text;
}

// Without a FirebaseHandler the event is dropped silently.
void GameSelectionMenu::Event(const std::string& name) const {
    if (FirebaseHandler* f = FirebaseHandler::Instance()) f->CustomEventNoParameters(name);
}

// Relies on child order in the scene: moving children under the game, slot, avatar or strip
// parents changes which widget an index reaches.
void GameSelectionMenu::Awake() {
    totalGames = 19;
    gameName.assign(size_t(totalGames), Ref<Text>());
    for (int i = 0; i < totalGames; ++i)
        gameName[size_t(i)] = legacy::TextAtPath(mainMenuGamesParent.get(), {i, 0, 0});
    auto slots = [](const Ref<Transform>& parent, int count, std::vector<Ref<Image>>& icons,
                    std::vector<Ref<GameObject>>& done) {
        // Both lists get their full size first, so index i stands for slot i even where the scene
        // lacks a slot, an icon or a done mark; such entries stay null.
        icons.assign(size_t(count), Ref<Image>());
        done.assign(size_t(count), Ref<GameObject>());
        Transform* p = parent.get();
        for (int i = 0; p && i < count && i < p->childCount(); ++i) {
            Transform* slot = p->GetChild(i);
            if (slot->childCount() == 0) continue;
            // The expected nesting is slot, then icon, then done mark, each being the first child
            // of the one before.
            Transform* icon = slot->GetChild(0);
            icons[size_t(i)] = icon->gameObject()->GetComponent<Image>();
            if (icon->childCount() > 0) done[size_t(i)] = icon->GetChild(0)->gameObject();
        }
    };
    slots(challengingGamesParent, 5, challengeGameImage, challengeDoneImage);
    slots(intermidiateGamesParent, 4, intermidiateGameImage, internidiateDoneImage);
    slots(easyGamesParent, 3, easyGameImage, easyDoneImage);
    usersAvatars.clear();
    if (Transform* avatars = userAvatarsParent.get())
        for (int i = 0; i < avatars->childCount(); ++i)
            usersAvatars.push_back(avatars->GetChild(i)->gameObject());
    CollectStatWidgets();
    if (GameObject* b = trainingFlowButton.get())
        trainingButtonText = b->GetComponentInChildren<Text>(true);
    if (GameObject* strip = trainingFlowPanel.get()) {
        trainingTodayText = legacy::TextAtPath(strip->transform(), {1});
        trainingTypeText = legacy::TextAtPath(strip->transform(), {2});
    }
}

void GameSelectionMenu::OnEnable() {
    APIsManager* api = APIsManager::instance();
    Event("MainMenu_App");
    Screen::sleepTimeout = 30;
    Time::timeScale = 1.0f;
    // Lets the back key work from the start, whatever value the previous opening left behind.
    backBool = true;
    if (CalendarController* c = calendarController.get()) {
        // Must come before the label is written: it moves _dateTime to today, and the weekday name
        // is taken from that. On a Monday the label reads "Monday's Training".
        c->ShowCalender();
        if (Text* t = todayTrainingWriting.get())
            t->set_text(std::string(calendar::WeekdayName(c->_dateTime)) + "'s Training");
    }
    // The profile panel is passed both as the one to show and as the first to hide. It is switched
    // on and straight off again, so all three panels end up hidden.
    ActivateDeactivatePanels(profilePanel.get(), profilePanel.get(), statParentPanel.get(),
                             leaderboardPanel.get());
    TrainingLook();
    // What follows needs the APIsManager; without one the menu opens with just its local state
    // reset.
    if (!api) return;
    const bool rtl = Rtl();
    // The toggles and the avatar image exist once for each text direction, and the answer must go
    // to the set that matches the current language.
    api->StartCoroutine(api->UserProfile(
        nameText, ageText, gender, emailText, rtl ? maleToggleRTL : maleToggle,
        rtl ? femaleToggleRTL : femaleToggle, rtl ? userAvatarImageRTL : userAvatarImageLTR));
    StartCoroutine(PlanRoutine());
    // Skipped when the panel is already up. Either way LoadingWatch takes it down.
    if (!Shown(api->loadingPanel)) api->LoadingPanelDisplay("");
    StartCoroutine(LoadingWatch());
    api->StartCoroutine(
        api->WeekTrainingDays(mainDaysText, mainDaysWritingText, lbDaysText, lbDaysWritingText));
    // These callbacks run from the APIsManager's routines, which can finish after this menu is
    // gone; the Ref turns that case into a no-op.
    Ref<GameSelectionMenu> self(this);
    api->StartCoroutine(api->TrainingState([self] {
        if (GameSelectionMenu* m = self.get()) m->TrainingProgressStatus();
    }));
    api->StartCoroutine(api->KivoGetSettings([self] {
        if (GameSelectionMenu* m = self.get()) m->GettingSettings();
    }));
    StartCoroutine(FlagRoutine());
    api->StartCoroutine(api->CountryPrizeInfo(prizeObject, prizeInfoParent));
    // The upload is skipped once the DeviceInfo preference is no longer 0.
    if (PlayerPrefs::GetInt("DeviceInfo") == 0)
        api->StartCoroutine(api->UserDeviceInfoUpload(deviceInfoText));
    api->totalUnlockedLevels = 1;
    Show(trainingFlowButton, false);
    Show(trainingFlowPanel, false);
    api->StartCoroutine(api->TermsConditions(api->termsHeadingText, api->paragraphs));
    api->StartCoroutine(api->PrivacyPolicy(api->policyContent));
    api->StartCoroutine(api->AdsSelection(""));
}

// Loads the training plan, then returns to a training run that is still on. The country request
// runs alongside, while StartTraining is awaited, so the waits below begin after it has finished.
Routine GameSelectionMenu::PlanRoutine() {
    APIsManager* api = APIsManager::instance();
    if (!api) co_return;
    api->StartCoroutine(api->CurrentCountryData());
    co_await api->StartTraining(&easyGames, &intermidiateGames, &challengingGames,
                                todayTrainingText);
    co_await WaitUntil{[] {
        // Looks the manager up afresh on each check instead of keeping the pointer across frames.
        // While there is none, the wait goes on.
        APIsManager* a = APIsManager::instance();
        return a && a->trainingDataBool;
    }};
    co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    co_await WaitForSeconds{0.5f};
    // Read after the waits, so a run ended in the meantime is not opened again. The flag survives
    // a game launched from a training, but LoadDirectGame and the back step out of a training page
    // clear it.
    if (APIsManager::trainingBool)
        if (APIsManager* a = APIsManager::instance()) TrainingType(a->trainingTypeIndex);
}

// The loading panel the opening put up goes once the plan is in, or after a while without it.
Routine GameSelectionMenu::LoadingWatch() {
    float waited = 0;
    // Ten seconds at most for the plan and the texts together.
    while (waited < 10.0f) {
        APIsManager* a = APIsManager::instance();
        if (a && a->trainingDataBool && AppTranslationManager::mainAppTranslationDone) break;
        co_await nullptr;
        // Unscaled time keeps the limit running even when timeScale is 0.
        waited += Time::unscaledDeltaTime;
    }
    // The texts have no time limit: if the loop ran out without them, the panel stays up until
    // they arrive. When they are already in, this passes at once.
    co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    co_await nullptr;
    if (APIsManager* a = APIsManager::instance()) Show(a->loadingPanel, false);
}

Routine GameSelectionMenu::FlagRoutine() {
    std::vector<Ref<Image>> flags{profileCountryImageLTR, lDCountryImageRTL,
                                  lDCountryImageLTR,      profileCountryImageRTL,
                                  prizeCountryImageRTL,   prizeCountryImageLTR};
    // An empty or non-web address leaves the six flags as they are.
    co_await legacy::FetchPicture(PlayerPrefs::GetString("countryFlagUrl"), std::move(flags));
}

// Sets the four tab pictures, then makes the label of the selected tab bold. The selected tab is
// recognised by the name of its sprite, so renaming one of those sprite assets leaves the labels
// unchanged when its tab is chosen.
void GameSelectionMenu::MainMenuButtons(SpritePtr trainingSprite, SpritePtr statSprite,
                                        SpritePtr profileSprite, SpritePtr leaderboardSprite) {
    Image* images[] = {trainingButton.get(), statButton.get(), profileButton.get(), lBButton.get()};
    SpritePtr sprites[] = {trainingSprite, statSprite, profileSprite, leaderboardSprite};
    for (int i = 0; i < 4; ++i)
        if (images[i]) images[i]->sprite = sprites[i];
    Text* labels[] = {mainTrainingButtonText.get(), mainStateButtonText.get(),
                      mainProfileButtonText.get(), mainLBButtonText.get()};
    const char* selected[] = {"trainingClicked", "statClicked", "profileClicked", "lBClicked"};
    int bold = -1;
    // The first match wins. A missing image is passed over, so its tab cannot be found as the
    // selected one.
    for (int i = 0; i < 4 && bold < 0; ++i)
        if (images[i] && images[i]->sprite && images[i]->sprite->name == selected[i]) bold = i;
    if (bold < 0) return;  // no selected look: the labels keep their style
    for (int i = 0; i < 4; ++i)
        if (labels[i]) labels[i]->fontStyle = i == bold ? FontStyle::Bold : FontStyle::Normal;
}

void GameSelectionMenu::TrainingLook() {
    MainMenuButtons(clickedTrainingSprite, unclickedStatSprite, unclickedProfileSprite,
                    unclickedLBSprite);
}

// Shows before it hides, so a panel passed in both roles ends hidden. Null panels are ignored, and
// the click sound plays on each call, including the one from OnEnable.
void GameSelectionMenu::ActivateDeactivatePanels(GameObject* activatePanel,
                                                 GameObject* deactivatePanel1,
                                                 GameObject* deactivatePanel2,
                                                 GameObject* deactivatePanel3) {
    if (activatePanel) activatePanel->SetActive(true);
    for (GameObject* p : {deactivatePanel1, deactivatePanel2, deactivatePanel3})
        if (p) p->SetActive(false);
    if (APIsManager* api = APIsManager::instance()) api->ButtonSoundPlay();
}

// The training tab has no panel of its own to show: closing the nine panels that can cover it
// brings it into view.
void GameSelectionMenu::TrainingButton() {
    Event("Training_Program");
    for (const Ref<GameObject>* p :
         {&statParentPanel, &allGamesStatOption, &sltdGameStat, &profilePanel, &personalInfoPanel,
          &personalInfoPanelRTL, &trainingStatPanel, &changePasswordPanel, &leaderboardPanel})
        Show(*p, false);
    if (APIsManager* api = APIsManager::instance()) {
        api->ButtonSoundPlay();
        api->ButtonSoundPlay();
    }
    AllEditableCanvasOff();
    TrainingLook();
    PersonalInfoTextSave();
}

// The calendar is redrawn here, which also requests the play days again. It keeps the month last
// paged to, since the date goes back to today in OnEnable and not here.
void GameSelectionMenu::StatButton() {
    ActivateDeactivatePanels(statParentPanel.get(), trainingStatPanel.get(), profilePanel.get(),
                             leaderboardPanel.get());
    MainMenuButtons(unclickedTrainingSprite, clickedStatSprite, unclickedProfileSprite,
                    unclickedLBSprite);
    PersonalInfoTextSave();
    if (CalendarController* c = calendarController.get()) c->CreateCalendar();
}

void GameSelectionMenu::LeaderBoardButton() {
    Event("LeaderBoard_Button");
    ActivateDeactivatePanels(leaderboardPanel.get(), statParentPanel.get(), trainingStatPanel.get(),
                             profilePanel.get());
    MainMenuButtons(unclickedTrainingSprite, unclickedStatSprite, unclickedProfileSprite,
                    clickedLBSprite);
    PersonalInfoTextSave();
}

void GameSelectionMenu::Update() {
    // A press shorter than a physics step still reaches the next one.
    if (Input::GetKeyDown(KeyCode::Escape)) backPressed_ = true;
}

void GameSelectionMenu::FixedUpdate() {
    const bool held = Input::GetKey(KeyCode::Escape) || backPressed_;
    // Cleared before the step is taken, so one press counts once. A key held down stays true at
    // each physics step and goes back repeatedly, at the pace backBool allows.
    backPressed_ = false;
    if (held) Back_InDepth();
}

// The argument is ignored; the on-screen button follows the same rules as the key.
void GameSelectionMenu::Back(Transform*) {
    Back_InDepth();
}

// Records which panels are showing, lets MenuBackCase choose one case from that record, and
// carries it out. backBool blocks further steps until BackBoolReset sets it again, so one press
// does not close several layers.
void GameSelectionMenu::Back_InDepth() {
    if (!backBool) return;
    backBool = false;
    APIsManager* api = APIsManager::instance();
    legacy::MenuPanels p;
    // Without an APIsManager its two panels count as hidden.
    p.loading = api && Shown(api->loadingPanel);
    p.restricted = api && Shown(api->restrictedCountryPanel);
    p.trainingPage = Shown(easyTrainingPanel) || Shown(intermidiateTrainingPanel) ||
                     Shown(challengingTrainingPanel);
    p.settings = Shown(settingsPanel);
    p.password = Shown(changePasswordPanel);
    p.profile = Shown(profilePanel);
    p.account = Shown(accountPanel);
    p.logOut = Shown(logOutPanel);
    p.share = Shown(sharePanel);
    p.statistics = Shown(statParentPanel);
    p.allGames = Shown(allGamesStatOption);
    p.trainingStats = Shown(trainingStatPanel);
    p.selectedGame = Shown(sltdGameStat);
    p.quit = Shown(quitPanel);
    p.leaderboard = Shown(leaderboardPanel);
    p.prizes = Shown(prizePanel);
    switch (legacy::MenuBackCase(p)) {
        case legacy::MenuBack::Nothing:
            break;
        case legacy::MenuBack::CloseRestricted:
            // api is used without a check, so this case may be returned only when p.restricted is
            // set, which requires a manager.
            Show(api->restrictedCountryPanel, false);
            break;
        case legacy::MenuBack::CloseTraining:
            for (const Ref<GameObject>* page :
                 {&easyTrainingPanel, &intermidiateTrainingPanel, &challengingTrainingPanel,
                  &trainingFlowButton, &trainingFlowPanel})
                Show(*page, false);
            // Leaving the training page ends the run. If the flag stayed set, the next opening
            // would go back to the training and the next launch would still carry its index.
            APIsManager::trainingBool = false;
            // The current games read the run from the current client.
            if (ApiHandler* h = ApiHandler::Instance()) {
                h->trainingBool = false;
                h->trainingTypeIndex = 0;
            }
            break;
        case legacy::MenuBack::SettingsToAccount:
            Show(settingsPanel, false);
            Show(accountPanel, true);
            break;
        case legacy::MenuBack::ClosePassword:
            ClosePasswordPanel();
            break;
        case legacy::MenuBack::CloseProfile:
            TrainingLook();
            Show(profilePanel, false);
            SavePersonalInfo();
            ClosePasswordPanel();
            break;
        case legacy::MenuBack::CloseLogOut:
            Show(logOutPanel, false);
            break;
        case legacy::MenuBack::CloseShare:
            Show(sharePanel, false);
            break;
        case legacy::MenuBack::CloseStatistics:
            TrainingLook();
            Show(statParentPanel, false);
            break;
        case legacy::MenuBack::CloseStatisticPages:
            // One step closes both statistics pages, whichever of them is open.
            Show(allGamesStatOption, false);
            Show(trainingStatPanel, false);
            break;
        case legacy::MenuBack::CloseSelectedGame:
            Show(sltdGameStat, false);
            break;
        case legacy::MenuBack::CloseQuit:
            Show(quitPanel, false);
            break;
        case legacy::MenuBack::ClosePrizes:
            Show(prizePanel, false);
            break;
        case legacy::MenuBack::AskToQuit:
            Show(quitPanel, true);
            break;
        case legacy::MenuBack::CloseLeaderboard:
            Show(leaderboardPanel, false);
            break;
    }
    // Must be reached from every case, including Nothing: a case that returned early would leave
    // the back key dead until the menu is opened again.
    StartCoroutine(BackBoolReset());
}

Routine GameSelectionMenu::BackBoolReset() {
    co_await WaitForSeconds{0.2f};
    backBool = true;
}

// Clearing the flag first makes LaunchRoutine pass 0 as the training index, so the game starts
// outside any run.
void GameSelectionMenu::LoadDirectGame(int gameNum) {
    APIsManager::trainingBool = false;
    LoadTheLevel(gameNum);
}

// Refuses an unknown game before anything changes on screen. Otherwise the loading panel goes up
// now and the start follows in LaunchRoutine. trainingBool is left alone, so a game chosen inside
// a training keeps its run.
void GameSelectionMenu::LoadTheLevel(int gameNum) {
    // A game this program does not have: the pop-up says so and nothing loads.
    if (!CanLaunchGame(gameNum)) {
        Debug::LogWarning("older menu: game " + std::to_string(gameNum) + " cannot be started");
        Show(oopsPanel, true);
        return;
    }
    StartCoroutine(LaunchRoutine(gameNum));
    if (APIsManager* api = APIsManager::instance()) api->LoadingPanelDisplay("");
    Screen::fullScreen = true;
}

// Starts the game after two seconds behind the loading panel. The manager and the training index
// are read after that wait, so they reflect the state at the launch and not at the tap.
Routine GameSelectionMenu::LaunchRoutine(int gameNum) {
    co_await WaitForSeconds{2.0f};
    APIsManager* api = APIsManager::instance();
    const int training = APIsManager::trainingBool && api ? api->trainingTypeIndex : 0;
    std::string error;
    if (!LaunchGame(gameNum, LegacyScene::serverBase, training, error)) {
        Debug::LogWarning(error);
        // A failed start takes down the loading panel that LoadTheLevel put up; otherwise it would
        // stay over the pop-up.
        if (api) Show(api->loadingPanel, false);
        Show(oopsPanel, true);
        co_return;
    }
    // Counts successful starts only, since a failure has already returned.
    ++launches;
    if (api) api->HideForGame();
    // Comes last, once the game has started. Switching the object on again runs OnEnable, which
    // refreshes the whole menu.
    gameObject()->SetActive(false);
}

void GameSelectionMenu::Game14() {
    LoadTheLevel(14);
}

void GameSelectionMenu::QuitYes() {
    Application::Quit();
}

void GameSelectionMenu::QuitNo(GameObject* panel) {
    if (panel) panel->SetActive(false);
}

void GameSelectionMenu::panelActiveButton(GameObject* panel) {
    if (panel) panel->SetActive(true);
}

void GameSelectionMenu::LanguageSelection() {
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    // Set before the panels are shown, so code that runs on their activation already sees it.
    LanguageCountrySelectionPanels::langSettingPanelBool = true;
    // Only the language list: what follows a choice (child 0) or the country list (child 1) left
    // shown would take the panels over again.
    for (int other : {0, 1})
        if (GameObject* panel = Child(api->firstPanels, other)) panel->SetActive(false);
    // The list is made active before its parent, so the panels appear with the right page at once.
    // The routine that fills it starts after both are on.
    if (GameObject* list = Child(api->firstPanels, 2)) list->SetActive(true);
    Show(api->firstPanels, true);
    if (GameObject* first = api->firstPanels.get())
        if (auto* panels = first->GetComponent<LanguageCountrySelectionPanels>())
            panels->StartCoroutine(panels->SettingUpAvailableLanguages());
}

// Closing the share panel leads back to the training tab, with the same clean-up as a tap on it.
void GameSelectionMenu::ShareButtonMainScreen() {
    Show(sharePanel, false);
    TrainingButton();
}

// Any value other than "leaderboard" is logged as the prizes tab.
void GameSelectionMenu::FirebaseEventForLeaderBoard(const std::string& value) {
    Event(value == "leaderboard" ? "Leaderboard_Tab" : "Prizes_Tab");
}

// The action passed along is empty, so nothing in the menu waits for the ad to close.
void GameSelectionMenu::ShowAdmobInterstial() {
    // Without the current shell's ad component the close action simply runs.
    if (AdsManager* ads = AdsManager::instance()) ads->ShowAdMobInterstitial([] {});
}

// Nothing is granted here for watching the video: the callback is empty.
void GameSelectionMenu::ShowVideoInterstial() {
    if (AdsManager* ads = AdsManager::instance()) ads->ShowRewardedVideo([] {});
}

}  // namespace kq
