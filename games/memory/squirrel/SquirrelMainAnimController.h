// The squirrel's menu demo: behind the start panel a small tree plays three puzzles over and
// over, choosing the right exit by itself 3 s after the squirrel shows; it never scores.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "games/memory/squirrel/SquirrelGuide.h"

namespace kq {

class PeanutMovements;

class SquirrelMainAnimController : public SquirrelGuide {
  public:
    static SquirrelMainAnimController* instance() { return _instance.get(); }
    static inline int currentSelectedIndex = 0;
    static inline bool mainMenuAnimBool = false;  // the demo runs: peanuts answer to it
    static inline bool buttonClicked = false;

    AudioClipPtr correctSound;         // scene
    Ref<Image> responseImage;          // scene: the demo's own correct mark
    SpritePtr correctSprite;           // scene
    std::string generaicAnimClipName;  // scene
    Color visibleColor{1, 1, 1, 1}, invisibleColor{1, 1, 1, 0};
    int cycles = 0;  // exits reached (diagnostics)

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void MainAnimBoolOn();
    void ButtonPressed(int x);
    void CorrectAnswerResponseImage(float time);
    void LevelReset();
    void NextLevel();
    // The peanut reached `exit` in demo mode.
    void ExitReached(PeanutMovements* peanut, GameObject* exit);

    Routine SquirrelAppear();
    Routine LevelReseting();
    Routine ResponseImageDisplayOff(float time);

  private:
    static inline Ref<SquirrelMainAnimController> _instance;
};

}  // namespace kq
