// The tangram's board screen: the three boards with their progress, a board's grid of 21 shapes
// with locks and earned stars, the shape's start (which pieces lie in place at once), what to do
// each time it is shown (the tutorial shape, a replay, the board again, a training run's shape),
// the stars restored from the server's ratings and stored after a shape, and the way back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "games/puzzles/tangram/TangramRules.h"

namespace kq {

class Text;
class Image;
class Transform;
class ScrollRect;

// The three star images of one shape button.
struct Stars {
    std::array<Ref<Image>, 3> star{};
};

// One board's parts: its grid's buttons, its silhouettes (seven slot pieces each) and backgrounds
// in the play area, and the star rows of its buttons.
struct LevelShapes {
    std::array<Ref<GameObject>, tangram::kShapesPerBoard> levelShape{};
    std::array<Ref<Transform>, tangram::kShapesPerBoard> gamePlay_shapes{};
    std::array<Ref<GameObject>, tangram::kShapesPerBoard> levelBGround{};
    std::array<Stars, tangram::kShapesPerBoard> _stars{};
    std::array<Ref<GameObject>, tangram::kShapesPerBoard> starParent{};
};

class Levels_SevenBoardsOfSkills : public Behaviour {
  public:
    // The open board and shape; they outlive a reload of the scene.
    static inline int currentLevel = 0;
    static inline int currentShapeNum = 0;

    // --- scene ---
    std::array<Ref<Transform>, tangram::kBoards> levelPanel{};  // the three grids
    Ref<GameObject> mainMenu;                                   // the start panel
    Ref<GameObject> levelSelectionPanel;                        // the holder shown with a grid
    Ref<GameObject> gamePlayPanel, gamePlayUI;
    Ref<GameObject> countDownPanel;  // shown when a shape starts
    Ref<Transform> _lock;            // the 21 lock marks
    Ref<Transform> trangramsParent;  // children 1 ... 7: the movable pieces
    std::array<Ref<Transform>, tangram::kBoards> gamePlayLevelParent{};
    std::array<Ref<Transform>, tangram::kBoards> shapesBGParent{};
    std::array<Color, tangram::kBoards> color{};
    SpritePtr goldenStar, normalStar;
    std::array<Ref<Text>, tangram::kBoards> unlockedLevelText{};
    Ref<Text> gameTitleText;
    Ref<Text> levelMainBegginerTxt, levelMainAdvaceTxt, levelMainMasterTxt;
    Ref<Text> levelBegginerTxt, levelAdvanceTxt, leveMasterTxt;
    Ref<ScrollRect> levelSelectionScroll;
    Ref<GameObject> buttonSoundSource;
    AudioClipPtr buttonSound;
    // Where a script drops each piece on the current shape (its slot's pivot and a quarter unit,
    // plus the grip's offset), moved by ShapeSelection.
    std::array<Ref<Transform>, tangram::kPieces> slotMarks{};
    std::array<Vector2, tangram::kPieces> gripOffsets{};  // board units, the piece not turned
    // Each shape's slot pivots on the board (index 21 b + s), in board units.
    std::vector<std::array<Vector2, tangram::kPieces>> slotPivots;

    // --- Filled at run time ---
    std::array<LevelShapes, tangram::kBoards> levels{};
    int gainedStarsIndex = 0;
    std::array<std::string, tangram::kLevels> levelPerformancePP{};
    std::array<Ref<GameObject>, tangram::kShapesPerBoard> locks{};
    std::array<Ref<GameObject>, tangram::kPieces> trangramPieces{};
    std::array<Ref<GameObject>, tangram::kPieces> currentTranPieces{};
    std::vector<int> randomNumbers = std::vector<int>(tangram::kPieces, 0);
    int totalVisibleTrans = 0;
    int unlockedLevels = 1;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OpenLevel(int board);
    void ShapeSelection(int shapeNum);
    // A shape button: starts the shape when it is open on the board shown.
    void ShapeButton(int shapeNum);
    void Back();
    void UnlockingNextLevel();
    void StarsDataSaving();
    void LevelStarsDisplay();
    void TutorialCheck();
    // The titles and board names from the game texts (again once they arrive).
    void WriteTexts();
    bool GridShown() const;

  private:
    void BuildTables();
    void Click();
    static void Show(const Ref<GameObject>& panel, bool shown);

    bool startedSomething_ = false;  // a flow of the first showing opened a grid or a shape
    bool textsWritten_ = false;
};

}  // namespace kq
