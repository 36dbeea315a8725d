// The calculation-search game: the start panel's play, the operation, the levels, the tracing of
// chains of three neighbouring cells under the finger and their checks, the texts around the
// board, the clock per level, the hints and the end of a level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Image;
class Text;
class Timer;
class LineScript;
class LevelLoadingHandler;
class NumController;

class CalculationSearchManager : public Behaviour {
  public:
    enum class GameMode { Normal = 0, Tutorial = 1 };

    static CalculationSearchManager* Instance() { return instance_.get(); }

    GameMode gameMode = GameMode::Normal;
    Ref<GameObject> OperationSelectionScreen, tutorialScreen, mainMenuPanel;  // scene
    std::vector<Color> lineColors;                                            // scene
    Ref<GameObject> gameOverScreen, countDownScreen, pauseScreen;             // scene
    Ref<Timer> timer;                                                         // scene
    Ref<GameObject> GamePlayPanel;                                            // scene
    Ref<LineScript> lineScript;                                               // scene
    std::vector<Ref<NumController>> selectedNum;
    std::vector<std::string> CompletedCombinations;
    int CombinationCounter = 0;
    Ref<Text> InstructionText, CombinationText;    // scene
    Ref<LevelLoadingHandler> levelLoadingHandler;  // scene
    Ref<Image> imgHintBtn;                         // scene
    std::vector<SpritePtr> hintBtnSprites;         // scene: free, affordable, too dear
    Ref<Text> hintCountText;                       // scene: free hints left, or the price
    int totalHint = 3;                             // scene
    AudioClipPtr audioClipHighlight;               // scene
    std::string tutorialPP = "TutorialC";          // the stored tutorial flag
    std::vector<Ref<NumController>> numList;
    std::function<void(std::string, int)> GenerateLevelAction;
    std::function<void(std::function<void()>)> LoadingLevelComplete;
    std::function<void()> hintAction;
    std::function<void(int)> tutorialCombiDone;
    std::function<void(int)> tutorialtouchOnBoard;
    std::function<void(std::string)> CombinationDoneAction;
    // Set by the generator: whether a hidden equation is still to be found (a hint needs one).
    std::function<bool()> hiddenEquationLeft;
    int LevelNum = 1;  // scene: the first level of every play
    bool rtl = false;
    std::string operation;
    Vector3 mousePos;
    bool pressed = false;
    bool searching = false;
    float hitHalfSize = 0.2f;  // world units, on each axis

    int TotalCombination() const { return _totalCombination; }
    void set_TotalCombination(int value) { _totalCombination = value; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The start panel's play (through the shell): the tutorial or the operation pop-up.
    void ClickTOPlay();
    void StartGame(const std::string& operation);
    void ClickToHint();
    void ClickToRestart();
    void SetDataForTuto(std::vector<Ref<NumController>> cells,
                        std::function<void(int)> combiComplete,
                        std::function<void(int)> touchOnBoard);
    void TutorialComleted();
    void LoadingComplete();
    void SetBoxArea();
    void SetHintBtn();
    void ResetData();
    void SetTimer();

    // Handles the cell under the finger (the tracing rules), as a frame with it under the
    // pointer does.
    void HandleCell(NumController* cell);
    // The first cell whose centre lies within the hit box of a world point.
    NumController* CellAt(Vector3 world) const;
    // Whether touches reach the board now.
    bool TouchesBlocked() const;
    // The instruction line for an operation, in the current direction.
    std::string InstructionLine(const std::string& operation) const;

    // Tests: levels ended, equations counted.
    int levelsEnded = 0;

  private:
    void SelectNum(NumController* cell);
    void ClearTrace();
    void CombinationDone();
    Routine WaitForCompleteLevel();
    static bool Shown(const Ref<GameObject>& panel);

    int _totalCombination = 0;
    static inline Ref<CalculationSearchManager> instance_;
};

// A cell's centre in camera world units.
Vector3 CellCentre(const NumController* cell);

}  // namespace kq
