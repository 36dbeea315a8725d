/*
 * Runs the tutorial as a chain of coroutines: SpriteAssigning deals a card and opens the answers,
 * Result judges the press, and PostQuestionTasks clears up and deals again until four answers are
 * right. Start draws the first card, which has nothing before it, so the first question comes with
 * the second card. The blocker and answering_ both shut the answers between deals, which limits
 * each deal to one answer. A wrong answer takes nothing off the count.
 */
#include "games/memory/eyes_on_the_card/TutorialEyesOnTheCard.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/eyes_on_the_card/EyesOnTheCard.h"
#include "services/GlobalScript.h"

namespace kq {

// Collects the parts the scene did not set directly: WireCard is given the card's holder, and the
// animations come from the deck and the button images. The scene's fields must be filled before
// this runs.
void TutorialEyesOnTheCard::Awake() {
    WireCard(TheCard.get(), cardAnimation, cardGrandChild, cardFront);
    if (cardFlipAnim) cardFlipAnimName = cardFlipAnim->name;
    if (GameObject* deck = cardDeck.get())
        cardDeckAnimation = Ref<Animation>(deck->GetComponent<Animation>());
    if (cardDeckglowAnim) cardDeckglowAnimName = cardDeckglowAnim->name;
    animLengthDelay = 2;
    if (Image* y = yesImage.get())
        yesButtonAnim = Ref<Animation>(y->gameObject()->GetComponent<Animation>());
    if (Image* n = noImage.get())
        noButtonAnim = Ref<Animation>(n->gameObject()->GetComponent<Animation>());
}

// An index outside the list gives null instead of reading past its end.
SpritePtr TutorialEyesOnTheCard::Face(int index) const {
    return index >= 0 && index < int(cardSprite.size()) ? cardSprite[size_t(index)] : nullptr;
}

void TutorialEyesOnTheCard::Question(int wordsPerLine) {
    SetMultiLineText(responseText.get(),
                     GameText("tutorialstatment1_3", "Is this card the same as the one before?"),
                     wordsPerLine);
}

void TutorialEyesOnTheCard::Start() {
    // With the scene's seven pictures both values are 6, the back's index. Fewer than two pictures
    // leave nothing to deal, and the tutorial stays idle.
    totalCardsLength = backCardIndex = int(cardSprite.size()) - 1;
    if (totalCardsLength < 1) return;
    currentCard = draw(0, totalCardsLength - 1);
    if (Image* front = cardFront.get()) front->sprite = Face(currentCard);
    Question(5);
    if (Text* y = yesButtonText.get()) y->set_text(YesCaption());
    if (Text* n = noButtonText.get()) n->set_text(NoCaption());
    StartCoroutine(SpriteAssigning());
    if (GameObject* p = tutorialPlayPanel.get()) p->SetActive(true);
    if (GameObject* e = tutorialEndPanel.get()) e->SetActive(false);
}

// One deal, timed to the flip clip: the back goes on after 0.1 s, the face is hidden after 0.15 s
// and the new card appears after 0.25 s, while the card is narrow.
Routine TutorialEyesOnTheCard::SpriteAssigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    co_await WaitForSeconds{animLengthDelay};
    if (Animation* a = cardAnimation.get()) {
        a->Stop();
        a->Play(cardFlipAnimName);
    }
    if (scorer) scorer->PlaySound(cardFlipClip, 0.1f, "flip");
    if (Text* t = responseText.get()) t->set_text("");
    co_await WaitForSeconds{0.1f};
    // Must be taken before the new draw below overwrites currentCard, or each card would be
    // compared with itself.
    previousSprite = Face(currentCard);
    if (Image* front = cardFront.get()) front->sprite = Face(backCardIndex);
    co_await WaitForSeconds{0.05f};
    if (GameObject* g = cardGrandChild.get()) g->SetActive(false);
    if (!cardGameStart) {
        if (GameObject* deck = cardDeck.get())
            if (auto* image = deck->GetComponent<Image>()) image->sprite = Face(backCardIndex);
        cardGameStart = true;
    }
    // Undoes the display of a wrong answer: the previous card goes away and the deck returns.
    // After a right answer this changes nothing.
    if (GameObject* back = backFlipCard.get()) back->SetActive(false);
    if (GameObject* deck = cardDeck.get()) deck->SetActive(true);
    if (Animation* glow = cardDeckAnimation.get()) {
        glow->Stop();
        glow->Play(cardDeckglowAnimName);
    }
    co_await WaitForSeconds{0.1f};
    currentCard = draw(0, totalCardsLength - 1);
    if (Image* front = cardFront.get()) front->sprite = Face(currentCard);
    if (GameObject* g = cardGrandChild.get()) g->SetActive(true);
    co_await WaitForSeconds{cardDeckglowAnim ? cardDeckglowAnim->length() : 0.0f};
    if (GameObject* b = ansBlockingObj.get()) b->SetActive(false);
    answering_ = false;
    ++deals;
    // The first two right answers are helped: the right button lights up and swells.
    if (correctAttempt <= 1) {
        // The hint uses the same comparison as AnswerCheck. A wrong answer leaves correctAttempt
        // as it was, so the next deal is helped again and highlighted can pass two.
        const bool same = Face(currentCard) == previousSprite;
        Image* image = (same ? yesImage : noImage).get();
        Animation* anim = (same ? yesButtonAnim : noButtonAnim).get();
        if (image) image->sprite = prsdYsBtnSprt;
        if (anim) anim->Play();
        ++highlighted;
    }
    if (scorer) scorer->PlaySound(cardFlipClip, 0.1f, "flip");
    Question(4);
}

int TutorialEyesOnTheCard::AnswerCheck() {
    // Compares pictures, not indices; a repeated draw fetches the same entry of cardSprite and so
    // counts as the same card. The result, 1 or 0, uses the same coding as answerIndex.
    answerSwitch = Face(currentCard) == previousSprite ? 1 : 0;
    return answerSwitch;
}

void TutorialEyesOnTheCard::Yes() {
    answerIndex = 1;
    Result();
}

void TutorialEyesOnTheCard::No() {
    answerIndex = 0;
    Result();
}

void TutorialEyesOnTheCard::Result() {
    // Drops a second press until the next deal clears the flag. It starts true, so nothing is
    // accepted before the first deal either.
    if (answering_) return;
    answering_ = true;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) scorer->PlaySound(scorer->buttonSound, 0.15f, "button");
    if (GameObject* b = ansBlockingObj.get()) b->SetActive(true);
    // Has to be judged here, before PostQuestionTasks replaces previousSprite with the current
    // card.
    const bool right = answerIndex == AnswerCheck();
    if (right) {
        ++correctAttempt;
        if (scorer) {
            if (!scorer->correctAnswerSound.empty())
                scorer->PlaySound(scorer->correctAnswerSound[0], 0.15f, "praise");
            scorer->CorrectAnswerResponseImage(0.65f);
        }
        cardFlipTime = 0.01f;
    } else {
        // Shows the player the card they should have remembered, in the deck's place, and allows a
        // full second for it.
        if (GameObject* back = backFlipCard.get()) back->SetActive(true);
        if (Image* i = backFlipImageCard.get()) i->sprite = previousSprite;
        if (GameObject* deck = cardDeck.get()) deck->SetActive(false);
        cardFlipTime = 1;
        if (scorer) scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
    }
    Media::PlaySound(gameObject(), buttonClick, 1.0f, "click");
    StartCoroutine(PostQuestionTasks(right));
}

Routine TutorialEyesOnTheCard::PostQuestionTasks(bool right) {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (!right) {
        co_await WaitForSeconds{0.65f};
        if (scorer) scorer->WrongeAnswerResponseImage(0.65f);
    }
    // A wrong answer waits 0.65 + 1 = 1.65 s in all and a right one 0.01 s; the next deal then
    // adds its own two seconds.
    co_await WaitForSeconds{cardFlipTime};
    previousSprite = Face(currentCard);
    for (Image* image : {yesImage.get(), noImage.get()}) {
        if (!image) continue;
        image->sprite = nrmlYsBtnSprt;
        // A pulse can be cut off in mid-swell, so the size is put back to 1.
        image->transform()->set_localScale(unitVector);
    }
    for (Animation* anim : {yesButtonAnim.get(), noButtonAnim.get()})
        if (anim) anim->Stop();
    // Tested after the count has gone up, so the fourth right answer ends the dealing.
    if (correctAttempt < 4) {
        StartCoroutine(SpriteAssigning());
        co_return;
    }
    co_await WaitForSeconds{animLengthDelay};
    if (scorer) {
        scorer->WrongeAnswerResponseImage(10);
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
    }
}

}  // namespace kq
