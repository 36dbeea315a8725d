// The leaves-cards tutorial: a fixed stack of cards on the tutorial panel and two option buttons,
// a pulsing hand on the button of the front card's kind, a fixed English comment and a sound for
// each answer, and the tutorial's end panel after five answers (right or wrong). No clock, no
// lives, no score.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Button;
class Text;
class Transform;

class TutorialLC : public Behaviour {
  public:
    static constexpr const char* kInstruction = "Drag the leaf in its appropriate place.";
    static constexpr const char* kWellDone = "Well done";
    static constexpr const char* kBadChoice = "You made a bad choice!";

    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> leavesTran;                        // scene: the stack, the front card last
    std::vector<Ref<Button>> allButtons;              // scene: each with a LeavesOption
    Prefab rightWrongTemplate;                        // scene
    SpritePtr wrongImg;                               // scene
    Ref<Transform> tutorialPanel;                     // scene: parent of the marks
    int totalLeaves = 5;                              // scene
    Ref<Text> InstructionText;                        // scene
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene
    AudioClipPtr correctClip, wrongClip;              // scene
    Ref<Transform> hand;                              // scene
    Ref<Transform> leftBtn, rightBtn;                 // scene: where the hand goes
    std::vector<Ref<Transform>> otherChilds;

    void Start() override;
    void ClickToResult(GameObject* option);
    void SetLeaves(bool correct, GameObject* optionSelected);
    void PlaySound(const AudioClipPtr& currentClip);

    int endPanelsOpened = 0;  // tests and diagnostics

  private:
    void Say(const std::string& line);
    void PlaceHand();
    void SetButtonsInteractable(bool on);
};

}  // namespace kq
