// The coloured cheese game's manager: the play state every part reads, the lanes and colours, the
// stored level, the background tiles and the home, and the level flow (start, level, home walk,
// level completed, game over, restart, the server's level and the training end).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/action/coloured_cheese/CheeseTypes.h"

namespace kq {

class CheeseSpawner;
class ColoredCheeseTutorial;
class LevelLoadingCC;
class ParticleSystem;
class Text;
class Transform;
struct GamePlayData;

class ColoredCheeseManager : public Behaviour {
  public:
    static ColoredCheeseManager* Instance() { return instance_.get(); }
    // The scene's play state (None without a manager), and its setter.
    static ColoreCheeseGameState State() {
        return instance_ ? instance_->gameState : ColoreCheeseGameState::None;
    }
    static void SetState(ColoreCheeseGameState s) {
        if (instance_) instance_->gameState = s;
    }

    // --- scene ---
    Ref<Transform> lastBgInLoop;
    int initialTotalBg = 3;
    std::vector<float> lanePos;
    Ref<GameObject> player;
    std::vector<CheeseData> cheeseDatas;
    Prefab lastBgPrefab;
    Ref<Transform> backgrounds;
    float diff2Bg = 15.58f;
    Ref<Transform> miceHandler;
    Ref<CheeseSpawner> cheeseSpawner;
    Ref<LevelLoadingCC> levelLoading;
    Ref<GameObject> cheeseTutorial;
    Ref<ColoredCheeseTutorial> tutorialHandler;
    Ref<GameObject> bonusClock;  // shown through bonus levels
    Ref<Text> LevelText;
    SpritePtr tutorialBg;
    Ref<ParticleSystem> cheeseDestroy;
    Ref<GameObject> jumpToLevelBtn;  // a developer control

    // --- state ---
    Ref<Transform> curruntBg;
    int totalMoveBg = 0;
    bool lastBgF = false;
    ColoreCheeseGameState gameState = ColoreCheeseGameState::None;
    std::vector<CheeseData> cheeseDatasLimited;
    Ref<Transform> homeEnd;
    int curruntMoveBg = 0;
    bool bonusLevel = false;
    Ref<GameObject> lastBg;
    int levelsCompleted = 0;  // level ends of this scene (tests and diagnostics)

    static int curruntLevel();
    static void set_curruntLevel(int value);

    // The one "in the tutorial" flag: set by StartTutorial for the rest of the scene, whatever
    // the play state says in the tutorial's pauses.
    bool InTutorial() const { return tutorialRun_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound in the scene.
    void StartGame();
    void StartTutorial();
    void JumpToLevel();
    void Restart();
    void Gameover();

    // Called by the game's other parts.
    void SetBg(Transform* tile);
    float getBgX() const;
    void MiceMoveToHome();
    void TakeChees();
    void SetDataFromServer(const GamePlayData& data);
    // The last-life step of the mouse and of Gameover: the board after a second of real time.
    void StartGameOverStep();

    void ResetAllData(bool miceDataReset);
    void LeveGenerate();
    void LevelCompleted();

  private:
    Routine HomePlacement();
    Routine GameOverStep();
    Routine AfterLevelCompleted();
    bool tutorialRun_ = false;
    bool started_ = false;
    bool gameOverStarted_ = false;
    static inline Ref<ColoredCheeseManager> instance_;
};

}  // namespace kq
