// The constellation game's manager: levels of three attempts drawn from the easy, mid and hard
// pools, five lives for the play, a 1:30 clock per level that runs while the player draws, the
// hint (200 points) and the undo (two free, then 10 points), and the progress that travels with
// every result ("EasyCompletedAtm", "MidCompletedAtm", "hardCompletedAtm", "currentLevelAN").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/puzzles/constellations/ConstellationRules.h"

namespace kq {

class AstronomyLineScript;
class AttemptHandler;
class Button;
class Image;
class LevelLoadingAN;
class Text;
class Timer;
class Transform;
struct GamePlayData;

enum class GameStateAN { None, Tutorial, Real };

class AstronomyManager : public Behaviour {
  public:
    // The manager of the running scene, set when it is created.
    static AstronomyManager* Instance() { return instance_.get(); }

    Ref<AstronomyLineScript> lineScript;  // scene
    bool allowToDraw = false;
    bool startDrawing = false;
    Ref<Button> hintBtn, resetBtn;                                             // scene
    Ref<Text> undoWaning;                                                      // scene
    std::vector<Ref<AttemptHandler>> easyAttempts, midAttempts, hardAttempts;  // scene
    std::array<SpritePtr, 3> telescopes;                                       // scene
    Ref<Transform> lives;                                                      // scene
    SpritePtr destroyedLive;                                                   // scene
    Ref<GameObject> gameOverScreen;                                            // scene
    Ref<GameObject> constellationInfo;                                         // scene
    Ref<GameObject> tapToContinueBtn;                   // scene: its child "Text" is the label
    Ref<LevelLoadingAN> levelLoadingAN;                 // scene
    Ref<Timer> timer;                                   // scene
    Ref<Image> telescopeImg;                            // scene
    Ref<Text> constellationName, constellationDetails;  // scene
    Prefab rightWrongTemplate;                          // scene
    SpritePtr correctImg, wrongImg;                     // scene
    Ref<Transform> GamePlayPanel;                       // scene
    bool withColor = false;
    int attemptCounter = 3;
    SpritePtr glowStar, withoutGlowStar;  // scene
    GameStateAN gameStateAN = GameStateAN::None;
    int maxLives = constellations::kLivesCount;
    int remainLives = constellations::kLivesCount;
    std::vector<Ref<AttemptHandler>> _attemptHandlers;
    Ref<AttemptHandler> attemptHandler;
    std::vector<int> easyAttemptsIndexes, midAttemptsIndexes, hardAttemptsIndexes;
    std::vector<Ref<AttemptHandler>> correctAttemptsInd;
    int _currentLevel = 1;
    std::vector<Ref<AttemptHandler>> _localAttempH;
    int _freeAtempts = constellations::kFreeUndos;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The stored level ("currentLevelAN", 1 by default); the setter writes it.
    int currentLevel() const;
    void set_currentLevel(int level);
    // The stored "EasyCompletedAtm", "MidCompletedAtm" and "hardCompletedAtm" joined by "*";
    // reads only stored settings.
    std::string savedDataStr() const;

    // ---- Controls ----
    void StartGame();
    void StartTutorial();
    void Restart();
    void ClickToNext();
    void ClickToHint();
    void ClickToUndo();
    void ClickToNextLvl();

    void SetDataFromServer(const GamePlayData& data);

    // ---- From the attempts ----
    void StarPassed(int selectedNumCount, Vector3 pos, bool playSound);
    void DeclareResult(bool correct, int lastLine);
    void Tutorialresult(bool correct, int lastLine);
    void SetAllowToDraw();
    void PlayStarSound();

    void SetHintBtn();
    void SetUndoBtn();

    // ---- The level flow ----
    void LevelGenerate();
    void SetAttempts();
    void NewLevel();
    void ShowConstellation();
    void SetLives();
    void SetCorrectAtm();

  private:
    Routine AfterWrong(Ref<AttemptHandler> attempt);
    Routine ShowContinueLater();
    void SelectAttempts();
    void GameOver();
    void ShowWarning(const std::string& key);
    void StartUndo(bool paid);
    bool PlayOver() const;
    void SetButton(Ref<Button>& button, bool on);
    const std::vector<Ref<AttemptHandler>>& Pool(int pool) const;
    static inline Ref<AstronomyManager> instance_;
};

}  // namespace kq
