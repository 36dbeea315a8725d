// The look-from-above tutorial: the game's questions with three options and nothing scored; a
// white circle marks the right option, every answer is commented, and two right answers open the
// shell's tutorial end panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"
#include "games/puzzles/look_from_above/LookFromAboveRules.h"

namespace kq {

class Image;
class Text;
class Animation;

class TutorialLookFromAbove : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Image> frontImage;              // scene
    Ref<Image> topImage;                // scene
    Ref<Image> pressedButtonImage;      // the option image tapped last
    std::array<Ref<Image>, 3> topView;  // scene
    int totalSprites = 0, miniSpritNum = 0, frontSpriteIndex = 0;
    std::array<int, 3> spriteNum{};
    std::vector<SpritePtr> frontSprites, topSprites;
    SpritePtr blankSprite;  // scene
    float responseTime = look_from_above::kFirstResponseTime;
    int repeatedSpriteIndex = -1;
    Ref<Animation> gameAnimPanel;                     // scene
    std::string panelEntranceAnim = "PanelEntrance";  // scene
    std::string panelLeavingAnim = "PanelLeaving";    // scene
    std::array<std::string, 3> answerAnimClip{"OptionPress1", "OptionPress2", "OptionPress3"};
    std::string currentAnimClip;
    Ref<GameObject> buttonAudioSource;  // scene
    Ref<GameObject> blockObject;        // scene
    Ref<Image> responseImage;           // scene: the tutorial's right/wrong picture

    int tutorialGuideIndex = 0;
    Ref<GameObject> whiteCircleObj;  // scene: moves with the panel
    Ref<Image> currentSelectedImage;
    Ref<Text> guideText;                              // scene
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene

    void Awake() override;
    void Start() override;

    // Bound to the three option buttons, each passing its own image.
    void OptionPressed(Image* buttonImage);
    void SpriteAssigning();

    // Tests and diagnostics: questions set up, and the draw (seeded by tests).
    int questions = 0;
    DrawInt draw = ProcessDrawInt();

  private:
    bool answering_ = false;
    Routine AnswerValidation();
    Routine ResponseImageOff();
};

}  // namespace kq
