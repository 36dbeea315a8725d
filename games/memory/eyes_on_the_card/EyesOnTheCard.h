// The eyes-on-the-card game: cards are dealt one at a time from a deck, and for each new card the
// player answers Yes or No: is it the same card as the one before, or (while 20 to 29 answers of
// the play are right) the same colour. A wrong answer shows the previous card again for a moment.
// No levels and no lives: the scene clock ends the play.
#pragma once

#include <array>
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

class EyesOnTheCard : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> TheCard;             // scene: child 0 flips, its child 0 is the face group
    std::vector<SpritePtr> cardSprite;  // scene: the faces, then the back
    SpritePtr hallowSprite;             // scene: the deck while the previous card shows
    SpritePtr previousSprite;
    Ref<GameObject> cardDeck;        // scene: with its glow animation and its image
    Ref<GameObject> backFlipCard;    // scene: the previous card after a wrong answer
    Ref<GameObject> ansBlockingObj;  // scene: over the answer buttons while answers are refused
    Ref<GameObject> cardGrandChild;
    Ref<Image> responseImage;      // scene
    Ref<Image> backFlipImageCard;  // scene
    Ref<Image> cardFront;
    Ref<Image> backCardImage;
    int totalCardsLength = 0;
    int currentCardIndex = 0;
    int answerSwitch = 0;
    int answerIndex = 0;
    int backCardIndex = 0;
    std::string cardFlipAnimName, cardDeckglowAnimName;
    AnimationClipPtr cardFlipAnim, cardDeckglowAnim, responseImageAnim;  // scene
    Ref<Animation> cardAnimation, cardDeckAnimation;
    float responseImageAnimLength = 0;
    float cardFlipTime = 0.01f;
    bool cardGameStart = false;
    Color transparentColor{1, 1, 1, 0};        // scene
    Ref<Text> responseText;                    // scene
    std::array<AudioClipPtr, 3> cardFlipClip;  // scene
    AudioClipPtr buttonClick;                  // scene: the component's own click
    Ref<Text> yesButtonText, noButtonText;     // scene
    int previousCardIndex = 0;
    int questionTypeIndex = 0;
    bool textAnimBool = false;
    Ref<Animation> textAnim;                // scene
    Ref<GameObject> matchCard, matchColor;  // scene

    void Awake() override;
    void OnEnable() override;

    void Yes();
    void No();
    void Result();
    int AnswerCheck();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int deals = 0;                    // diagnostics and tests
    int textAnimPlays = 0;

  private:
    Routine SpriteAssigning();
    Routine PostQuestionTasks(bool right);
    void FlipSound();
    void SetQuestion();
    SpritePtr Face(int index) const;
    bool PlayOver() const;
    bool answering_ = false;
};

// The parts of a dealt card: the flipping child's animation, the face group (its first child)
// and the face's image (child 1 of the group). Missing parts stay empty.
void WireCard(Transform* card, Ref<Animation>& flip, Ref<GameObject>& faceGroup, Ref<Image>& front);
// A card's face index: the first picture of `faces` that is `picture`; -1 when none is.
int FaceIndexOf(const std::vector<SpritePtr>& faces, const SpritePtr& picture);
// The two answer captions from the app texts ("Yes" / "No" without them).
std::string YesCaption();
std::string NoCaption();

}  // namespace kq
