// Odd one out playing itself on the start panel: a board laid out, the hand on the odd piece, the
// right mark, and again every 2.7 s. No input, no scoring.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "framework/ScoreRules.h"

namespace kq {

class Transform;

class MainMenuODD : public Behaviour {
  public:
    std::vector<Ref<Transform>> elementsPlaces;                       // scene: child 0 an image
    std::vector<SpritePtr> blueSprites, yellowSprites, greenSprites;  // scene
    std::vector<Ref<Transform>> elementsUsed;
    int totalElements = 5;  // scene
    std::vector<Ref<Transform>> _elementsPlaces;
    Ref<Transform> hand;        // scene
    Prefab rightWrongTemplate;  // scene
    SpritePtr correctImg;       // scene
    AudioClipPtr correctClip;   // scene

    void Start() override;
    void SetAttempt();

    DrawInt draw = ProcessDrawInt();
    int cycles = 0;  // tests and diagnostics
  private:
    void Tap();
};

}  // namespace kq
