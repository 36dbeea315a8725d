// The space gun's tutorial in the game's own scene: shoot a meteor, a mock upgrade panel, then
// each power ball with a meteor and a frozen moment that explains it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Button;
class RectTransform;
class Text;
class Transform;

enum class SpacegunTutorialState {
    Normal = 0,
    UpgradeBtn = 1,
    UpgradePanel = 2,
    UpgardeSpeed = 3,
    UpgradePower = 4,
    UpgradeSet = 5,
    PauseBall = 6,
    ExposionBall = 7,
    SkipBall = 8,
    DoubleBulletBall = 9,
    MissileBall = 10,
};

class TutorialSpacegun : public Behaviour {
  public:
    // --- scene ---
    Ref<GameObject> InstructionPanel;
    Ref<GameObject> tutorialPlayObj;
    Ref<GameObject> tutorialEndObj;
    Ref<GameObject> upgradeBtnParent;
    Ref<RectTransform> hand;
    Ref<Text> upgradeMessage;
    Ref<Text> instructionMessage;
    Ref<GameObject> upgradePanel;
    Ref<Button> powerBtn, speedBtn;
    Ref<GameObject> nextStepBtn;
    Ref<Text> TouchToContinue;
    Ref<Text> powerLable, speedLable;
    Ref<Text> swipeToShootLable;

    SpacegunTutorialState spacegunTutorialState = SpacegunTutorialState::Normal;
    // Set when the tutorial starts and kept for the rest of the scene: the "in the tutorial" flag.
    bool running = false;
    bool ended = false;

    void Start() override;
    void CheckTutorialComleted();

  private:
    Routine TutorialStartWait();
    Routine WaitForUpgaradePanel();
    Routine WaitForPauseUnPauseGame();
    Routine WaitForTutorialCompleted();
    void PlaceHand(Transform* on);
    void PopIn(Text* text);
    void Instruction(const char* key, int words);
    void NewMeteorAndBall(int type);
};

}  // namespace kq
