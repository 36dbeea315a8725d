// The in-game shell: the start sequence, the panels' switches and the back key.
#include "framework/GamePlayUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/KivoScoringSystem.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"

namespace kq {

void GamePlayUIController::Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* p = panel.get()) p->SetActive(shown);
}

void GamePlayUIController::Awake() {
    instance_ = this;
    ApiHandler::openTutorial = [] { tutorialBool = true; };
}

void GamePlayUIController::OnDestroy() {
    if (instance_.get() == this) ApiHandler::openTutorial = nullptr;
}

void GamePlayUIController::OnEnable() {
    currentGameNum = GlobalScript::gameData.GameId(0);
    ApiHandler* api = ApiHandler::Instance();
    if (api && PlayerPrefs::GetInt(tutorialPP) == 1)
        StartCoroutine(api->SetTutorialStatus(currentGameNum));
    backBool = true;
    if (!api) return;
    if (tutorialBool)
        api->tutorialInfoBool = true;
    else
        StartCoroutine(api->GetTutorialStatus(currentGameNum, tutorialPP));
}

bool GamePlayUIController::HasDemo() const {
    for (const Ref<GameObject>& root : demoRoots)
        if (root && root->transform()->childCount() > 0) return true;
    return false;
}

void GamePlayUIController::Start() {
    replayed_ = replayBool;
    // Decided once per load: replays and help start at once.
    waitForPlay_ = !replayed_ && HasDemo();
    StartCoroutine(WaitForServer());
    replayBool = false;
    Ref<GamePlayUIController> self(this);
    GlobalScript::ReplayBtnAction = [self] {
        if (self) self->RePlayButton();
    };
    GlobalScript::ChangeGameBtnAction = [self] {
        if (self) self->ChangeTheGames();
    };
    GlobalScript::continueBtnAction = [self] {
        if (self) self->Continue();
    };
}

Routine GamePlayUIController::WaitForServer() {
    // Both answers always end in their flag (a failure shows the error box and the game starts
    // from its stored values once the player closed the box, so that no clock runs behind it);
    // without a REST client, as in a scene run on its own, play at once.
    co_await WaitUntil{[] {
        ApiHandler* api = ApiHandler::Instance();
        return !api || (api->UserGameInfoBool && api->tutorialInfoBool && !Overlay::ErrorShowing());
    }};
    if (GlobalScript::GetHelp) {
        started = true;
        GlobalScript::GetHelp = false;
        Tutorial();
        co_return;
    }
    ApiHandler* api = ApiHandler::Instance();
    const bool training = api && api->trainingBool;
    if (waitForPlay_ && !training) {
        // The start panel comes up with its demo and stays until its play button, also before
        // a first tutorial (the play button then opens it). A training plan goes on from game
        // to game without it.
        Show(mainMenu, true);
        awaitingPlay_ = true;
        co_return;
    }
    StartPlay();
}

void GamePlayUIController::StartPlay() {
    started = true;
    awaitingPlay_ = false;
    if (multilevelReplayBool)
        LevelSelectionPlayButton();
    else
        OnPlay();
}

void GamePlayUIController::PlayButton() {
    // Back on the start panel from a level panel, play leads to that panel again.
    if (multilevelReplayBool && started)
        LevelSelectionPlayButton();
    else if (!waitForPlay_)
        OnPlay();
    else if (awaitingPlay_)
        StartPlay();
}

void GamePlayUIController::Click() {
    Media::PlaySound(gameObject(), clickClip, 0.15f, "click");
}

void GamePlayUIController::OnPlay() {
    Show(mainMenu, false);
    Show(retryPanel, false);
    Show(pausePanel, false);
    ApiHandler::SoundsStatus();
    Click();
    if (playAction) {
        auto action = playAction;
        action();
        return;
    }
    if (PlayerPrefs::GetInt(tutorialPP) == 0 || tutorialBool)
        Show(tutorialPanel, true);
    else
        Show(countDownPanel, true);
}

void GamePlayUIController::Pause() {
    Time::timeScale = 0.0f;
    Show(pausePanel, true);
    if (multilevelReplayBool) levelReplayBool = true;
    Click();
    Media::PauseAll(true);
}

void GamePlayUIController::Resume() {
    Show(pausePanel, false);
    Show(countDownPanel, true);
    levelReplayBool = false;
    ApiHandler::SoundsStatus();
    Click();
}

void GamePlayUIController::LoadMenu() {
    // Quit and Change game leave any tutorial behind: the next game asks the server again.
    tutorialBool = false;
    Overlay::ShowLoading();
    SceneManager::LoadScene(gamesMenuScene);
}

void GamePlayUIController::ReloadScene() {
    Overlay::ShowLoading();
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void GamePlayUIController::RePlayButton() {
    ApiHandler* api = ApiHandler::Instance();
    const bool training = api && api->trainingBool;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const bool ended = scorer && scorer->playEnded();
    if (levelSelectionPanel && (training || !ended)) {
        if (training) {
            Show(gamePlayPanel, false);
            SceneManager::LoadScene(gamesMenuScene);
        } else {
            NextLevel();
        }
        return;
    }
    // After the end of a play (the board's replay) the scene loads again, so that the next play
    // has a scorer of its own and is reported; a level game starts its level again.
    if (levelSelectionPanel) Time::timeScale = 1.0f;
    if (multilevelReplayBool) levelReplayBool = true;
    tutorialBool = false;
    Show(pausePanel, false);
    Show(retryPanel, false);
    if (training) {
        Show(gamePlayPanel, false);
        LoadMenu();
    } else {
        ReloadScene();
    }
    Media::PauseAll(false);
    replayBool = true;
    Click();
}

void GamePlayUIController::NextLevel() {
    Show(gamePlayPanel, false);
    tutorialBool = false;
    Show(pausePanel, false);
    Show(retryPanel, false);
    ApiHandler* api = ApiHandler::Instance();
    if (api && api->trainingBool)
        LoadMenu();
    else
        Show(levelSelectionPanel, true);
    Time::timeScale = 1.0f;
}

void GamePlayUIController::LevelSelectionPlayButton() {
    Show(mainMenu, false);
    Show(retryPanel, false);
    Show(pausePanel, false);
    Show(levelSelectionPanel, true);
    Click();
    levelReplayBool = false;
}

void GamePlayUIController::ChangeTheGames() {
    mainBackBool = true;
    ApiHandler::SoundsStatus();
    Click();
    LoadMenu();
}

void GamePlayUIController::Quit() {
    levelReplayBool = false;
    mainBackBool = true;
    ApiHandler::SoundsStatus();
    Click();
    LoadMenu();
}

void GamePlayUIController::Tutorial() {
    Show(pausePanel, false);
    Time::timeScale = 1.0f;
    StopAllCoroutines();
    Show(gamePlayPanel, false);
    Show(tutorialPanel, true);
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->tutorialGuideIndex = 0;
    tutorialBool = true;
    if (multilevelReplayBool) levelReplayBool = true;
    ReloadScene();
    replayBool = true;
    ApiHandler::SoundsStatus();
}

void GamePlayUIController::SkipTutorial() {
    Show(tutorialPanel, false);
    StopAllCoroutines();
    if (multilevelReplayBool) {
        Show(gamePlayPanel, false);
        Show(levelSelectionPanel, true);
    }
    Time::timeScale = 1.0f;
    Show(pausePanel, false);
    Show(retryPanel, false);
    replayBool = true;
    tutorialBool = false;
    PlayerPrefs::SetInt(tutorialPP, 1);
    Media::PauseAll(false);
    ReloadScene();
}

void GamePlayUIController::Continue() {
    Click();
}

void GamePlayUIController::Update() {
    if (!backBool || !Input::GetKey(KeyCode::Escape)) return;
    auto shown = [](const Ref<GameObject>& p) { return p && p->activeSelf(); };
    if (shown(gamePlayPanel) && !shown(mainMenu) && !shown(countDownPanel)) {
        Pause();
    } else if (shown(pausePanel)) {
        Resume();
    } else if (shown(mainMenu) || shown(levelSelectionPanel)) {
        LoadMenu();
    }
    backBool = false;
    StartCoroutine(RearmBack());
}

Routine GamePlayUIController::RearmBack() {
    co_await WaitForSeconds{0.2f};
    backBool = true;
}

}  // namespace kq
