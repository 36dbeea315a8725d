// Leaves cards playing itself behind the start panel: the left or the right option pressed in a
// fixed order, with the pressed look, the answer sound, the wrong mark and the card move; the
// cards cycle in the order they were laid. No input, no score, no end.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Image;
class Transform;

class MainMenuLC : public Behaviour {
  public:
    static constexpr float kGrow = 40;  // each advance (the demo's cards are laid 40 apart)

    Ref<Transform> leavesTran;                  // scene: the demo stack, the front card last
    Ref<GameObject> topLeft_Img, topRight_Img;  // scene: the two options (LeavesOption)
    Ref<Image> leftBtn, rightBtn;               // scene: their pictures, tinted when pressed
    std::vector<int> indexSeq;                  // scene: 0 presses left, other values right
    std::vector<int> _indexSeq;
    AudioClipPtr correctClip, wrongClip;  // scene
    Prefab rightWrongTemplate;            // scene
    SpritePtr wrongImg;                   // scene
    Ref<Transform> mainMenuPanel;         // scene: parent of the marks
    std::vector<Ref<Transform>> otherChilds;

    void Start() override;
    void ChangeLeaf();
    void SetLeaves(bool correct, GameObject* optionSelected);
    void PlaySound(const AudioClipPtr& currentClip);

    // Tests and diagnostics: presses so far and how many were right.
    int presses = 0, rightPresses = 0;

  private:
    void Evaluate(bool left);
};

}  // namespace kq
