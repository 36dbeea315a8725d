// The in-game shell: waits for the user's data and the tutorial status, opens the tutorial or the
// count-down, and serves pause, resume, replay, quit, the tutorial buttons and the back key.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class GamePlayUIController : public Behaviour {
  public:
    static GamePlayUIController* instance() { return instance_.get(); }

    Ref<GameObject> pausePanel, retryPanel, countDownPanel, mainMenu, gamePlayPanel,
        levelSelectionPanel, tutorialPanel;  // scene
    // Static flags: the only shell state that outlives a scene reload.
    static inline bool replayBool = false;
    static inline bool levelReplayBool = false;
    static inline bool mainBackBool = false;
    static inline bool tutorialBool = false;
    bool multilevelReplayBool = false;  // scene
    // scene: once the server's replies are in, the start panel stays up until PlayButton (a start
    // panel that shows a demo), also before a first tutorial. Replays and help start at once.
    bool waitForPlayButton = false;
    // scene: a game whose play opens with a panel of its own (an operation to choose) takes the
    // start here: OnPlay hides the start panel and calls it instead of opening the tutorial or
    // the count-down. The count-down still serves resume.
    std::function<void()> playAction;
    std::string tutorialPP;  // scene: stored flag, 1 = tutorial seen or skipped
    AudioClipPtr clickClip;  // scene
    int currentGameNum = 0;
    bool backBool = false;
    // Set once the start sequence has opened the tutorial, the count-down or the level panel.
    bool started = false;
    // The replies are in and the start panel waits for its play button.
    bool waitingForPlay() const { return awaitingPlay_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    void RePlayButton();
    void NextLevel();
    void OnPlay();
    // The start panel's play button: OnPlay, or with waitForPlayButton the start that waits for
    // it (the panel comes up once the server's replies are in).
    void PlayButton();
    void LevelSelectionPlayButton();
    void ChangeTheGames();
    void Quit();
    void Tutorial();
    void SkipTutorial();
    void Continue();

  private:
    Routine WaitForServer();
    Routine RearmBack();
    void Click();
    void LoadMenu();
    void ReloadScene();
    static void Show(const Ref<GameObject>& panel, bool shown);
    void StartPlay();

    bool replayed_ = false;      // the scene was reloaded by replay, tutorial or skip
    bool awaitingPlay_ = false;  // the start panel waits for its play button

    static inline Ref<GamePlayUIController> instance_;
};

}  // namespace kq
