/*
 * Keeps the cards of a panel flipping one at a time. Awake collects the cards' animations and
 * derives the timing from the flip clip, and Start flips card 0 and launches the coroutine. Each
 * run of the coroutine flips one card and starts its own successor, until the cards are hidden or
 * gone.
 */
#include "games/memory/eyes_on_the_card/CardMainMenuAnim.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Media.h"
#include "games/memory/eyes_on_the_card/EyesRules.h"

namespace kq {

void CardMainMenuAnim::Awake() {
    if (GameObject* parent = cards.get()) {
        Transform* t = parent->transform();
        totalCards = t->childCount();
        for (int i = 0; i < 6 && i < totalCards; ++i)
            if (t->GetChild(i)->childCount() > 0)
                cardsAnim[size_t(i)] = Ref<Animation>(
                    t->GetChild(i)->GetChild(0)->gameObject()->GetComponent<Animation>());
    }
    if (cardFlipAnim) {
        animLength = cardFlipAnim->length();
        cardFlipAnimName = cardFlipAnim->name;
    }
    // With the fixed 0.3 second wait, a round lasts the clip's length plus 0.1: a clip of 1 second
    // gives 0.3 + 0.8 = 1.1 seconds, so one flip finishes before the next begins.
    soundDelay = animLength - 0.2f;
    current_ = cardFlipClip[0];
}

void CardMainMenuAnim::Flip(int card) {
    if (card < 0 || card >= int(cardsAnim.size())) return;
    if (Animation* a = cardsAnim[size_t(card)].get()) {
        a->Stop();
        a->Play(cardFlipAnimName);
    }
    flipped.push_back(card);
}

void CardMainMenuAnim::Start() {
    // With a single card there is no other one to move on to.
    if (totalCards < 2) return;
    Flip(0);
    Media::PlaySound(gameObject(), current_, 1.0f, "flip");
    StartCoroutine(FlipAnimation());
}

Routine CardMainMenuAnim::FlipAnimation() {
    previousNumber = randomNumber;
    co_await WaitForSeconds{0.3f};
    randomNumber = draw(0, totalCards - 1);
    co_await WaitForSeconds{soundDelay};
    current_ = cardFlipClip[size_t(draw(0, 2))];
    Media::PlaySound(gameObject(), current_, 1.0f, "flip");
    randomNumber = eyes::NextFlip(randomNumber, previousNumber, totalCards);
    GameObject* parent = cards.get();
    // Returning here ends the chain, and only Start begins it.
    if (!parent || !parent->activeInHierarchy()) co_return;
    Flip(randomNumber);
    StartCoroutine(FlipAnimation());
}

}  // namespace kq
