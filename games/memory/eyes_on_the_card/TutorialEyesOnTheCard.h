// The eyes-on-the-card tutorial: cards dealt as in the game, the same-card question only, the
// right button pointed at for the first two right answers, no score, and the tutorial's end panel
// after four right answers.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"

namespace kq {

class Animation;
class Image;
class Text;
class Transform;

class TutorialEyesOnTheCard : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> TheCard;             // scene
    std::vector<SpritePtr> cardSprite;  // scene
    SpritePtr previousSprite;
    Ref<GameObject> cardDeck;  // scene
    Ref<GameObject> cardGrandChild;
    Ref<Image> cardFront;
    int totalCardsLength = 0;
    int answerSwitch = 0;
    int answerIndex = 0;
    int backCardIndex = 0;
    std::string cardFlipAnimName, cardDeckglowAnimName;
    AnimationClipPtr cardFlipAnim, cardDeckglowAnim;  // scene
    Ref<Animation> cardAnimation, cardDeckAnimation;
    bool cardGameStart = false;
    Ref<GameObject> ansBlockingObj;  // scene
    Ref<GameObject> backFlipCard;    // scene
    Ref<Image> backFlipImageCard;    // scene
    Ref<Text> responseText;          // scene
    float cardFlipTime = 0.01f;
    AudioClipPtr buttonClick;               // scene
    Ref<Text> yesButtonText, noButtonText;  // scene
    int currentCard = 0;
    float animLengthDelay = 2;
    int correctAttempt = 0;
    Ref<Image> yesImage, noImage;  // scene
    Ref<Animation> yesButtonAnim, noButtonAnim;
    SpritePtr nrmlYsBtnSprt, prsdYsBtnSprt;  // scene
    Vector3 unitVector{1, 1, 1};
    AudioClipPtr cardFlipClip;                            // scene
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel;  // scene

    void Awake() override;
    void Start() override;

    void Yes();
    void No();
    void Result();
    int AnswerCheck();

    DrawInt draw = ProcessDrawInt();
    int deals = 0;        // diagnostics and tests
    int highlighted = 0;  // deals that pointed at a button

  private:
    Routine SpriteAssigning();
    Routine PostQuestionTasks(bool right);
    SpritePtr Face(int index) const;
    void Question(int wordsPerLine);
    bool answering_ = true;
};

}  // namespace kq
