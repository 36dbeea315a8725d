// The sliding-blocks game: the player's level and point bank, the puzzle pool of a level, the board
// laid out as block sprites, solved puzzles and levels, the hint display (stored solutions in the
// game, the solver on a background thread in the tutorial), undo and paid hints.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/BackgroundJob.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/puzzles/sliding_blocks/SlidingRules.h"
#include "games/puzzles/sliding_blocks/model/PuzzleText.h"

namespace kq {

class Button;
class Image;
class Text;
class Timer;
class LevelLoadingUM;
class TutorialUM;
struct GamePlayData;

enum class GameStateUM {
    None = 0,
    Running = 1,
    Completed = 2,
    Pause = 3,
    GameOver = 4,
    Tutorial = 5
};
const char* GameStateName(GameStateUM state);

class GameControllerUM : public Behaviour {
  public:
    static GameControllerUM* Instance() { return instance_.get(); }

    using Board = sliding::Board;
    using Block = sliding::Block;
    using BoardSolution = sliding::BoardSolution;
    using blockdata = sliding::UndoRecord;

    // --- Fields ("scene" marks what the scene builder sets) ---
    GameStateUM gameStateUM = GameStateUM::None;
    std::optional<BoardSolution> sln;  // the solution hints follow
    int TotalMove = 0;                 // step of sln the current hint leads to
    Ref<GameObject> hintObj;           // the hint marker, made for each puzzle
    bool HintMode = false;
    std::vector<Ref<GameObject>> gameObjs;  // block objects, index = block index
    float boxSize = 76.0f;                  // scene: cell size in hundredths of a world unit
    Vector2 LeftTopPos{-2.28f, 2.6f};       // scene: world corner of row 0, column 0
    Board GameBoard;
    Board GameBoardOri;
    SpritePtr PlayerSprite, otherSprite, handSprite, arrowSprite, HintSprite;  // scene
    std::vector<blockdata> blockpositionList;
    int _score = 0;
    int levelAttempt = 0;
    Ref<LevelLoadingUM> levelLoadingUm;  // scene
    Ref<Timer> timer;                    // scene
    Ref<GameObject> HintArrow;           // scene
    Ref<Button> undoBtn, hintBtn;        // scene
    Ref<Image> hintBtnImage;             // scene: the hint button's picture
    Ref<Text> hintPriceText;             // scene: the next hint's price on it
    Ref<TutorialUM> tutorialUM;          // scene
    std::vector<SpritePtr> hintIcons;    // scene: five, by price step
    Coroutine WaitForLastAttemptCou;
    sliding::HintPricing pricing;  // hintCounter, hintPriceCounter
    std::string levelKey = "curruntLevel_UM";
    std::string bankKey = "Doduzuv_score";

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Stored level and bank.
    int curruntLevel() const;
    void set_curruntLevel(int level);
    int score() const;
    void set_score(int value);

    // --- Shell and scene ---
    void SetDataFromServer(const GamePlayData& data);
    void StartGame();
    void StartTutorial() {}
    void ClickToRestart();
    void JumpLevel();
    void NextLvl();
    void PreviosLvl();

    // --- Levels and puzzles ---
    void SetLevelDatas();
    void LevelGenerate();
    void SetNewPuzzle();
    void SetPuzzle(const Board& b);
    std::optional<Board> GetBoardFromString(const std::string& stuff);
    void AttemptClear();

    // --- Geometry ---
    Vector3 GetBlockPosition(const Block& block) const;
    GameObject* InstantiateBlock(const SpritePtr& sprite, const Block& block, bool Changeobj,
                                 GameObject* ObjtoChange);
    void LeftRightMax(Vector3 currPos, int blockId,
                      const std::function<void(float, float)>& callback);
    void UpDownMax(Vector3 currPos, int blockId, const std::function<void(float, float)>& callback);

    // --- Hints ---
    Routine GetSolution();
    void SetHintForTutorial();
    void SetHint();
    void SetHintObjArrows(Block _newBlock, Block _oldBlock);
    void ResetHintArrow();
    void ResetHint();
    void SetCurrMove() { ++TotalMove; }

    // --- Undo and paid hints ---
    void BlockPlaced(int index, Block prev);
    void Undo();
    void SetUndoBtn();
    void ClickToHint();
    void SetHintBtn();

    // --- Tutorial ---
    void SetPuzzleForTutorial(std::string str, bool lastAttempt);
    Routine WaitForStartTutorial(float delay, bool lastAttempt);
    Routine WaitForLastAttempt();
    void CompleteTutorialPuzzle();

    // Tests and diagnostics: searches started, and searches whose result was dropped as stale.
    int searchesStarted = 0;
    int staleSearches = 0;
    // Searches whose thread has not stored its result yet.
    std::size_t SearchesRunning() const;

  private:
    using Search = BackgroundJob<std::optional<BoardSolution>>;
    Routine NextPuzzleLater();
    void LevelComplete();
    bool PlayOver() const;

    sliding::PuzzlePool pool_;
    std::vector<Search> searches_;
    Ref<GameObject> arrowRider_;  // the block the game's arrow rides on
    float arrowBob_ = 0.0f;
    Vector3 arrowDirection_;
    TweenHandle arrowTween_;
    static inline Ref<GameControllerUM> instance_;

  public:
    GameControllerUM();
};

// The centre of a sprite object's drawn rectangle, in world units.
Vector3 SpriteCentre(GameObject* go);

}  // namespace kq
