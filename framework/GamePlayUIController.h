// The in-game shell: waits for the user's data and the tutorial status, opens the tutorial or the
// count-down, and serves pause, resume, replay, quit, the tutorial buttons and the back key.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // scene: where a game puts its start-panel demo (the panel's areas and its demo world). A
    // game with a demo opens on its start panel, which stays up until PlayButton once the
    // server's replies are in, also before a first tutorial. Replays, help and daily training
    // start at once.
    std::vector<Ref<GameObject>> demoRoots;
    // Some demo root holds a part of the demo.
    bool HasDemo() const;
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
    // The scene was loaded again by replay, the tutorial or its skip (read after Start, which
    // clears replayBool).
    bool replayed() const { return replayed_; }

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
    // The start panel's play button: OnPlay, or for a game with a demo the start that waits for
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
    bool waitForPlay_ = false;   // this load opens on the start panel (a demo, no replay)

    static inline Ref<GamePlayUIController> instance_;
};

}  // namespace kq
