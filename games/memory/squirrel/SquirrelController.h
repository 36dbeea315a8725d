// The squirrel play: 45 puzzles in three bands walked in a partly shuffled order; each shows its
// branches for 2 s, then the squirrel and its peanut; the player taps the exit the peanut will
// reach, the peanut flies, and the exit is judged. A level panel comes before every third
// puzzle, a paid hint shows the branches again, three misses in a row end the play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class Text;
class Transform;
class PeanutMovements;

// One band's puzzles and exit markers.
struct SquirrelBand {
    Ref<GameObject> levelsGrandParent, levelsParent;  // scene
    int totalLevel = 0;
    // The puzzles by child index, and their parts, looked up when a puzzle is shown.
    std::vector<Ref<GameObject>> level, branch, blindImage, squirrel, peanut;
    std::vector<int> index;        // entry p: the puzzle shown at band position p
    Ref<Transform> markersParent;  // scene
    int totalMarkers = 0;
    std::vector<Ref<GameObject>> markers;
    std::vector<Ref<Image>> buttons;  // each marker's child 0
};

class SquirrelController : public Behaviour {
  public:
    static SquirrelController* instance() { return _instance.get(); }
    static inline std::string difficultyLevel = "easy";
    static inline int currentSelectedIndex = 0;

    int currentLevel = 0;
    SquirrelBand easy, inter, master;
    bool buttonClicked = false;
    Ref<GameObject> nextLevelPanel;  // scene
    Ref<Text> nextLevelText;         // scene
    std::vector<int> dummyArray{2, 3, 4};
    SpritePtr normalSprite, pressedSprite;               // scene
    Ref<GameObject> blockImage;                          // scene
    std::array<AudioClipPtr, 2> obstacleShowSound{};     // scene: shown, hidden
    AudioClipPtr obstacleHitSound;                       // scene
    Ref<Image> hintBUttonImage;                          // scene: carries the button
    Ref<Text> hintPriceText;                             // scene: the price under the button
    SpritePtr hintNormalSprite, hintNotAvailableSprite;  // scene
    std::vector<SpritePtr> hintSprites;                  // scene: entry n - 1 for counter n
    int levelHintCounter = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    SquirrelBand& Band(int band) { return band == 0 ? easy : band == 1 ? inter : master; }
    SquirrelBand& CurrentBand();
    // The puzzle on show, and its index in its band.
    GameObject* CurrentPuzzle();
    int CurrentPuzzleIndex();

    void ButtonPressed(int x);
    void HintButton();
    int GetHintPrice() const;
    void NextLevel();
    void NutSound();
    void ObstacleAppearSound();
    void ObstacleDisappearSound();
    void DisableHintBtn();
    void SetHintButton();
    // The peanut reached `exit` (a marker, or the tree's edge) in play mode.
    void ExitReached(GameObject* exit);

    Routine SquirrelAppear();
    Routine NextLevel2();
    Routine ShadowDisplay();

  private:
    void PlaySound(const AudioClipPtr& clip, const char* purpose);
    bool PlayOver() const;
    static inline Ref<SquirrelController> _instance;
};

}  // namespace kq
