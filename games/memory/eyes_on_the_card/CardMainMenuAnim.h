// The start panel's cards of eyes on the card: six cards flip one after another at random, each
// with one of three flip sounds, for as long as the cards are shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/ScoreRules.h"

namespace kq {

class Animation;

class CardMainMenuAnim : public Behaviour {
  public:
    Ref<GameObject> cards;          // scene: child i's first child flips
    AnimationClipPtr cardFlipAnim;  // scene
    std::array<Ref<Animation>, 6> cardsAnim;
    std::string cardFlipAnimName;
    int randomNumber = 0;
    int previousNumber = 0;
    int totalCards = 0;
    float animLength = 0;
    float soundDelay = 0;
    std::array<AudioClipPtr, 3> cardFlipClip;  // scene

    void Awake() override;
    void Start() override;

    DrawInt draw = ProcessDrawInt();
    std::vector<int> flipped;  // diagnostics and tests: the cards flipped, in order

  private:
    Routine FlipAnimation();
    void Flip(int card);
    AudioClipPtr current_;
};

}  // namespace kq
