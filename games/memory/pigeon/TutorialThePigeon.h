// The pigeon tutorial: flocks of four without scoring; a circle marks the white pigeon and the
// right button is lit until two right answers; the tutorial ends after the third right answer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"

namespace kq {

class Image;
class Text;
class Transform;
class Animation;

class TutorialThePigeon : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> greyPigeonParent;  // scene: children 0..3
    std::array<Ref<Transform>, 4> greyPigeons;
    Ref<Transform> whitePigeonParent;  // scene: child 0 faces right, child 1 left
    std::array<Ref<Transform>, 2> whitePigeons;
    SpritePtr correctSprite, wrongSprite;  // scene
    Ref<Transform> responseImageObject;    // scene
    Ref<Image> responseImage;
    int selectedPosIndex = 0, selectedPigeonIndex = 0, decisionIndex = 0;
    int previousPigeonIndex = 0, previousPosIndex = 0;
    int totalPigeons = 4;
    int x = 0;
    float nextPigeonTime = 0.75f, nextAnimlength = 0;
    std::vector<int> randomNumbers = std::vector<int>(4);
    std::array<Vector3, 4> pigeonPos{};
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel;  // scene
    Ref<GameObject> circleObj;                            // scene
    SpritePtr normalSprite, selectedSprite;               // scene
    Ref<Image> leftImage, rightImage;                     // scene
    Ref<Text> guideText;                                  // scene
    Ref<Animation> leftbuttonAnim, rightButtonAnim;
    Vector3 unitVector{1, 1, 1};
    Ref<GameObject> blocker;        // scene
    Ref<Text> leftText, rightText;  // scene

    void Awake() override;
    void Start() override;

    void Right();
    void Left();
    void PigeonAssigning();
    void Result();
    void TutorialAnswerResponse();
    Routine NextQuestionDelay();

    // Tests and diagnostics: deals made, and whether the last one was guided.
    int deals = 0;
    bool guided = false;

  private:
    bool firstDeal_ = true;
    DrawInt draw_ = ProcessDrawInt();
};

}  // namespace kq
