// The shop counter that the play and the tutorial of what's my bill share: the item views, the
// three options, the till with its time bar, the next-customer board, the clips and tweens of a
// turn, the clock of an answer and the check of a choice. WhatsMyBill and TutorialWhatsMyBill
// deal the bills and answer the choices.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "games/numbers/whats_my_bill/BillRules.h"

namespace kq {

class Text;
class Image;
class Animation;
class Transform;
class KivoScoringSystem;

class BillCounter : public Behaviour {
  public:
    // --- scene ---
    Ref<Transform> itemsParent;  // child i is item i (its image), its child 1 the price label
    Ref<Transform> options;      // child i is option i, its child 0 the text
    Ref<Text> answerText, dollarSignText, dollarSignTextWhite;
    AnimationClipPtr outAnimation, inAnimation;
    Ref<Image> timerBar;
    Color grey{0.6f, 0.62f, 0.66f, 1}, green{0.2f, 0.75f, 0.35f, 1}, red{0.9f, 0.25f, 0.2f, 1};
    Ref<GameObject> nextCustomerBoard;
    Ref<Text> nextCustomerText;
    AudioClipPtr beepSound;
    Ref<Text> gameTitle;
    std::string itemFolder = bill::kItemFolder;

    // --- found when created, or run-time state ---
    std::array<Ref<GameObject>, bill::kMaxItems> item{};
    std::array<Ref<Text>, bill::kMaxItems> itemText{};
    std::array<Ref<Image>, bill::kMaxItems> itemImage{};
    std::vector<int> itemPriceCents;
    int totalPriceCents = 0;
    std::vector<SpritePtr> itemSprite;
    int startSpriteIndex = 0, endSpriteIndex = 0;
    std::array<Ref<GameObject>, bill::kOptions> option{};
    std::array<Ref<Text>, bill::kOptions> optionText{};
    std::array<int, bill::kOptions> optionPriceCents{};
    int currentAnsIndex = 0;  // where the total stands after the shuffle
    Ref<Animation> _animation;
    float animLength = 0.0f;
    std::string outAnimationName, inAnimationName;
    int currentGameLevel = 1;
    bool answerBool = false;  // a choice is awaited and the time runs
    float localTimer = bill::kStartAllowance;
    float levelCurrentTime = bill::kStartAllowance;
    int answerCents = 0;

    void Awake() override;
    void FixedUpdate() override;

    // Bound to each option button with its own label.
    void AnswerChecking(Text* chosenText);
    // Press feedback of option `ButtonIndex`.
    void ButtonPressedTween(int ButtonIndex);

  protected:
    static KivoScoringSystem* Scorer();
    // The length the in-clip counts for before a bill is ready (the play cuts 0.5 s).
    virtual float AnimLengthOf(float clipLength) const = 0;
    // Deals the next bill (nothing: the previous one stays).
    virtual std::optional<bill::Bill> NextBill() = 0;
    virtual void RightAnswer() = 0;
    virtual void WrongAnswer() = 0;
    virtual void TimedOut() = 0;

    // The turn's start: the in-clip, the options' pop-up, the deal; the board shrinks after
    // `boardWait`; after animLength the beep and the clock.
    Routine TurnStart(float boardWait);
    // The turn's end begins: the out-clip and the options' slide-out.
    void TurnEndBegin();
    void ShowBoard();
    // After the board: the bar emptied and grey, the sign back, the answer cleared.
    void ResetTill();
    void ShowBill(const bill::Bill& bill);
    void SetBarColour(Color colour);
    void OptionPopUp();
    void OptionSlideOut();
    void PlayClip(const std::string& name);
};

}  // namespace kq
