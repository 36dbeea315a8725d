// The squirrel tutorial: two guided puzzles. The branches show with a first instruction, hide
// with a second and an arrow at the squirrel, then show again while a hand traces the way to the
// right exit; the player taps an exit, a right one leads on, a wrong one replays the puzzle.
// Two right exits open the tutorial's end.
#pragma once

#include <array>

#include "games/memory/squirrel/SquirrelGuide.h"

namespace kq {

class Text;
class PeanutMovements;

class TutorialSquirrelController : public SquirrelGuide {
  public:
    static TutorialSquirrelController* instance() { return _instance.get(); }
    static inline int currentSelectedIndex = 0;

    bool buttonClicked = false;
    Ref<GameObject> nextLevelPanel;                             // scene
    Ref<Text> nextLevelText;                                    // scene
    Ref<Text> tutorialText;                                     // scene
    std::array<Ref<GameObject>, 3> startArrow{}, finishHand{};  // scene
    Ref<GameObject> tutorialEndPanel, gamePlayPanel;            // scene
    Ref<Image> handNut;                                         // scene
    // scene: the right or wrong mark; the play's shared one is hidden under the tutorial
    Ref<Image> responseImage;
    int rightExits = 0;  // right exits so far (diagnostics)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ButtonPressed(int x);
    void NextLevel();
    void LevelReset();
    void NutSound();
    // The peanut reached `exit` in tutorial mode.
    void ExitReached(PeanutMovements* peanut, GameObject* exit);

    Routine SquirrelAppear();
    Routine DisableHintHand();
    Routine NextLevel2();
    Routine LevelReseting();
    Routine TutorialEndPanelShow();

  private:
    void Say(const char* key, const char* fallback);
    Coroutine hintHand_;  // the running DisableHintHand, stopped when the puzzle starts again
    static inline Ref<TutorialSquirrelController> _instance;
};

}  // namespace kq
