/*
 * Runs the deal, question and answer loop. OnEnable picks a first card and starts SpriteAssigning,
 * which remembers the card on show, draws the next one and asks the question. Yes and No both lead
 * to Result, which judges the answer and starts PostQuestionTasks, and that starts the next
 * SpriteAssigning. The answering_ flag admits one answer per deal, cardFlipTime tells the next
 * deal whether to wait first, and the loop stops once the scorer reports the play as ended.
 */
#include "games/memory/eyes_on_the_card/EyesOnTheCard.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/eyes_on_the_card/EyesRules.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
constexpr int kWordsPerLine = 4;
const char* kCardQuestion = "tutorialstatment1_3";
const char* kColourQuestion = "tutorialstatment2_3";
}  // namespace

// Walks down by child index: card/0 flips, card/0/0 is the face group, card/0/0/1 the face image.
// At the first missing level it returns and leaves the remaining outputs as they were, so callers
// test each reference before use.
void WireCard(Transform* card, Ref<Animation>& flip, Ref<GameObject>& faceGroup,
              Ref<Image>& front) {
    if (!card || card->childCount() == 0) return;
    Transform* flipper = card->GetChild(0);
    flip = Ref<Animation>(flipper->gameObject()->GetComponent<Animation>());
    if (flipper->childCount() == 0) return;
    Transform* group = flipper->GetChild(0);
    faceGroup = Ref<GameObject>(group->gameObject());
    if (group->childCount() > 1)
        front = Ref<Image>(group->GetChild(1)->gameObject()->GetComponent<Image>());
}

int FaceIndexOf(const std::vector<SpritePtr>& faces, const SpritePtr& picture) {
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] == picture) return int(i);
    return -1;
}

std::string YesCaption() {
    const auto& t = GlobalScript::app_Translation;
    // An empty translation counts as missing too, so the button is not left blank.
    return t && !t->RegisterationPanels.ExitPanels.yesText.empty()
               ? t->RegisterationPanels.ExitPanels.yesText
               : "Yes";
}

std::string NoCaption() {
    const auto& t = GlobalScript::app_Translation;
    return t && !t->RegisterationPanels.ExitPanels.noText.empty()
               ? t->RegisterationPanels.ExitPanels.noText
               : "No";
}

// Must run before OnEnable, which already writes to the cardFront wired here. Clips that are not
// set leave their name empty or their length at 0.
void EyesOnTheCard::Awake() {
    WireCard(TheCard.get(), cardAnimation, cardGrandChild, cardFront);
    if (cardFlipAnim) cardFlipAnimName = cardFlipAnim->name;
    if (GameObject* deck = cardDeck.get()) {
        cardDeckAnimation = Ref<Animation>(deck->GetComponent<Animation>());
        backCardImage = Ref<Image>(deck->GetComponent<Image>());
    }
    if (cardDeckglowAnim) cardDeckglowAnimName = cardDeckglowAnim->name;
    if (responseImageAnim) responseImageAnimLength = responseImageAnim->length();
}

SpritePtr EyesOnTheCard::Face(int index) const {
    // An index out of range gives a null sprite instead of reading past the list.
    return index >= 0 && index < int(cardSprite.size()) ? cardSprite[size_t(index)] : nullptr;
}

bool EyesOnTheCard::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Without a scorer the play does not count as over, so the cards go on.
    return scorer && scorer->playEnded();
}

void EyesOnTheCard::OnEnable() {
    textAnimBool = false;
    // The last sprite is the back. With nine sprites both values are 8, the faces are 0 to 7, and
    // draws up to totalCardsLength - 1 cannot pick the back.
    totalCardsLength = backCardIndex = int(cardSprite.size()) - 1;
    if (totalCardsLength < 1) return;  // no faces: nothing to deal
    // This card is only shown, not asked about: the first deal turns it into the previous card, so
    // the first question has something to compare with.
    currentCardIndex = draw(0, totalCardsLength - 1);
    if (Image* front = cardFront.get()) front->sprite = Face(currentCardIndex);
    cardFlipTime = 0.01f;
    // Enabling again would otherwise leave an earlier deal running beside the new one.
    StopAllCoroutines();
    answering_ = false;
    StartCoroutine(SpriteAssigning());
}

void EyesOnTheCard::FlipSound() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) scorer->PlaySound(cardFlipClip[size_t(draw(0, 2))], 0.15f, "flip");
}

Routine EyesOnTheCard::SpriteAssigning() {
    // After a right answer, or at the start, cardFlipTime is 0.01 and the response animation gets
    // its full length. After a wrong answer it is 0, because PostQuestionTasks has already waited.
    if (cardFlipTime != 0) co_await WaitForSeconds{responseImageAnimLength};
    // Tested after the wait, since the play may end during it; returning here deals no further
    // card.
    if (PlayOver()) co_return;
    if (Animation* a = cardAnimation.get()) {
        a->Stop();
        a->Play(cardFlipAnimName);
    }
    FlipSound();
    if (Text* t = responseText.get()) t->set_text("");
    if (Image* r = responseImage.get()) r->color = transparentColor;
    co_await WaitForSeconds{0.1f};
    // The outgoing card is saved as index and as sprite before the new draw replaces
    // currentCardIndex. The colour question uses the index, the card question the sprite.
    previousCardIndex = currentCardIndex;
    previousSprite = Face(currentCardIndex);
    if (Image* front = cardFront.get()) front->sprite = Face(backCardIndex);
    co_await WaitForSeconds{0.05f};
    // The face group stays hidden while the deck glows and comes back only after the new face is
    // in place, so the swap is not seen.
    if (GameObject* g = cardGrandChild.get()) g->SetActive(false);
    // Needed on the first deal only; after a wrong answer PostQuestionTasks puts the deck's
    // picture back itself.
    if (!cardGameStart) {
        if (Image* deck = backCardImage.get()) deck->sprite = Face(backCardIndex);
        cardGameStart = true;
    }
    FlipSound();
    if (Animation* glow = cardDeckAnimation.get()) {
        // Result sets the glow to speed 4, so each deal resets it.
        if (AnimationState* s = glow->GetState(cardDeckglowAnimName)) s->speed = 1;
        glow->Stop();
        glow->Play(cardDeckglowAnimName);
    }
    co_await WaitForSeconds{0.1f};
    // The draw may give the same card again, which is what makes Yes a possible answer to the card
    // question.
    currentCardIndex = draw(0, totalCardsLength - 1);
    if (Image* front = cardFront.get()) front->sprite = Face(currentCardIndex);
    if (GameObject* g = cardGrandChild.get()) g->SetActive(true);
    // Answers open only now, with the new face showing; the blocker and answering_ are released
    // together.
    if (GameObject* b = ansBlockingObj.get()) b->SetActive(false);
    answering_ = false;
    ++deals;
    SetQuestion();
}

void EyesOnTheCard::SetQuestion() {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The type follows from the number of right answers and the current type; without a scorer the
    // number counts as 0.
    const eyes::Question q = eyes::QuestionFor(scorer ? scorer->totalCorrectAnswers : 0,
                                               eyes::Question(questionTypeIndex));
    questionTypeIndex = int(q);
    const bool colour = q == eyes::Question::SameColour;
    const std::string question =
        colour ? GameText(kColourQuestion, "Is this card the same colour as the one before?")
               : GameText(kCardQuestion, "Is this card the same as the one before?");
    if (GameObject* m = matchColor.get()) m->SetActive(colour);
    if (GameObject* m = matchCard.get()) m->SetActive(!colour);
    // The question's change plays the text's animation (never the first question).
    if (colour != textAnimBool) {
        if (Animation* a = textAnim.get()) {
            a->Stop();
            a->Play();
        }
        ++textAnimPlays;
    }
    // Updated after the comparison above: going from the card question to the colour question
    // plays the animation once, and a second colour question in a row does not.
    textAnimBool = colour;
    SetMultiLineText(responseText.get(), question, kWordsPerLine);
    if (Text* y = yesButtonText.get()) y->set_text(YesCaption());
    if (Text* n = noButtonText.get()) n->set_text(NoCaption());
}

// Returns 1 when the right answer is Yes and 0 when it is No, the same coding as answerIndex, so
// Result can compare the two directly.
int EyesOnTheCard::AnswerCheck() {
    bool match = false;
    if (questionTypeIndex == int(eyes::Question::SameCard)) {
        match = Face(currentCardIndex) == previousSprite;
    } else {
        // The colour rule works on face indices, so the sprite on show is first looked up in the
        // list.
        const int face = FaceIndexOf(cardSprite, Face(currentCardIndex));
        match = eyes::Matches(eyes::Question::SameColour, face, previousCardIndex);
    }
    answerSwitch = match ? 1 : 0;
    return answerSwitch;
}

void EyesOnTheCard::Yes() {
    answerIndex = 1;
    Result();
}

void EyesOnTheCard::No() {
    answerIndex = 0;
    Result();
}

void EyesOnTheCard::Result() {
    // One answer per card: the blocker covers the buttons until the next deal.
    if (answering_ || PlayOver()) return;
    // Set before anything else, so a second press is refused even if there is no blocker object.
    answering_ = true;
    if (Animation* glow = cardDeckAnimation.get())
        if (AnimationState* s = glow->GetState(cardDeckglowAnimName)) s->speed = 4;
    if (GameObject* b = ansBlockingObj.get()) b->SetActive(true);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Judged before PostQuestionTasks runs, because that overwrites previousSprite with the
    // current card.
    const bool right = answerIndex == AnswerCheck();
    if (right) {
        if (scorer) {
            scorer->CorrectAnswer();
            scorer->CorrectAnswerResponseImage(responseImageAnimLength);
        }
        cardFlipTime = 0.01f;
    } else {
        // Shows the previous card while the deck changes to its hollow picture. The scorer is not
        // told yet; PostQuestionTasks does that after a delay.
        if (GameObject* back = backFlipCard.get()) back->SetActive(true);
        if (Image* i = backFlipImageCard.get()) i->sprite = previousSprite;
        if (Image* deck = backCardImage.get()) deck->sprite = hallowSprite;
    }
    Media::PlaySound(gameObject(), buttonClick, 1.0f, "click");
    StartCoroutine(PostQuestionTasks(right));
}

Routine EyesOnTheCard::PostQuestionTasks(bool right) {
    if (right) {
        co_await WaitForSeconds{cardFlipTime};
        previousSprite = Face(currentCardIndex);
        StartCoroutine(SpriteAssigning());
        co_return;
    }
    // The previous card stays up for 0.65 + 0.5 = 1.15 seconds in all, and the wrong answer is
    // scored after the first part.
    co_await WaitForSeconds{0.65f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->WrongAnswer();
        scorer->WrongeAnswerResponseImage(0.65f);
    }
    co_await WaitForSeconds{0.5f};
    if (GameObject* back = backFlipCard.get()) back->SetActive(false);
    if (Image* deck = backCardImage.get()) deck->sprite = Face(backCardIndex);
    // Makes the next SpriteAssigning skip its opening wait, since the pause has already happened
    // here.
    cardFlipTime = 0;
    // Lets one frame pass between restoring the deck and starting the next deal.
    co_await nullptr;
    previousSprite = Face(currentCardIndex);
    StartCoroutine(SpriteAssigning());
}

}  // namespace kq
