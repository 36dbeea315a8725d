// The tangram's play controller: the play state the seven pieces share, the turn buttons, the end
// of a shape (glow, stars by the count-up clock, the scorer's report, the stored stars), the
// result panel with its star animation, the tutorial shape's end, and the way back to the board
// screen or, in a daily training run, to the games menu.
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
class Animation;
class Transform;
class Timer_Upward;
class Levels_SevenBoardsOfSkills;

// The finished pictures of one board, shown on the result panel.
struct ResultShapes {
    std::array<Ref<GameObject>, tangram::kShapesPerBoard> currentShape{};
};

class SevenSkillsGameController : public Behaviour {
  public:
    static SevenSkillsGameController* instance() { return instance_.get(); }

    // --- Shared play state ---
    static inline std::array<int, tangram::kPieces> correctPieces{};  // 1: piece i in place
    static inline int totalCorrectPieces = 0;
    static inline int currentTranPieceNum = 0;  // touched last: only its contacts count
    static inline int currentPieceIndex = -1;   // released last: the turn buttons act on it
    static inline bool shapedCompletedBool = false;
    static inline bool pauseBool = false;

    // --- scene ---
    Ref<Transform> tranPieces;  // children 1 ... 7: the movable pieces
    Color transitColor{1.0f, 0.8f, 0.3f, 1};
    Ref<GameObject> gamePlayPanel, gamePlayUIPanel, shapeCompletePanel, tutorialEndPanel;
    Ref<Levels_SevenBoardsOfSkills> levels_SevenBoardsOfSkills;
    Ref<Transform> resultImageParent;  // child b: the 21 finished pictures of board b
    Ref<Timer_Upward> timer_Upward;
    Ref<GameObject> levelSelectionPanel;
    Ref<Animation> levelEndGlowAnim;
    std::string levelEndGlowAnimClip;
    SpritePtr goldenStarSprite, normalStarSprite;
    std::array<Ref<Image>, 3> levelEndStars{};
    std::string starAnimClip;  // the clip each result star plays
    Ref<Text> timeText, scoreText, levelEndTimeText, levelEndScoreText;
    std::array<Ref<GameObject>, 2> handAnimObj{};  // the tutorial's hands of hint areas 1 and 2
    Ref<GameObject> skipButton, circleObj, gamePlayProps;
    Ref<Text> guideText;
    AudioClipPtr starSound;

    // --- Filled at run time ---
    std::array<Ref<Transform>, tangram::kPieces> tranPiece{};
    int totalStar = 0;
    Color selectedColor = Color::white();
    std::array<ResultShapes, tangram::kBoards> levelShapes{};
    std::array<Ref<Animation>, 3> starAnimation{};
    float starAnimLength = 0.1f;
    std::string starAnimName;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RotateTheTrangram(float angle);
    void GamePause();
    void Resume();
    void NextQuestion();
    void TutorialPanelClose();
    void TotalCorrectPieceCount();
    // Writes the result panel's captions from the game texts.
    void WriteCaptions();

  private:
    void EndingPanel();
    void Results();
    Routine StarsAnimation();
    static void Show(const Ref<GameObject>& panel, bool shown);

    static inline Ref<SevenSkillsGameController> instance_;
};

}  // namespace kq
