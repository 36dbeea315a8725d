// The pigeon tutorial.
#include "games/memory/pigeon/TutorialThePigeon.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pigeon/PigeonFlock.h"
#include "games/memory/pigeon/PigeonRules.h"
#include "games/memory/pigeon/ThePigeon.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

// Runs the practice rounds, in which right answers raise the scorer's tutorialGuideIndex and that
// count steers the rest. PigeonAssigning deals a flock, asks the question and marks the answer
// while the count is low. Right and Left go through Result, which responds and starts
// NextQuestionDelay, and then through TutorialAnswerResponse, which clears the button marks. After
// its wait the coroutine either deals again or shows the end panel.
void TutorialThePigeon::Awake() {
    totalPigeons = int(greyPigeons.size());
    if (Transform* r = responseImageObject.get())
        responseImage = Ref<Image>(r->gameObject()->GetComponent<Image>());
    if (Transform* g = greyPigeonParent.get()) {
        // The pigeons are children 0 to 3 here, and their places are kept as local positions. That
        // goes with the true passed in the flock by PigeonAssigning; the scored game keeps world
        // positions and passes false.
        for (int a = 0; a < 4 && a < g->childCount(); ++a) {
            randomNumbers[size_t(a)] = a;
            Transform* p = g->GetChild(a);
            greyPigeons[size_t(a)] = Ref<Transform>(p);
            pigeonPos[size_t(a)] = p->localPosition();
            p->gameObject()->SetActive(false);
        }
    }
    if (Transform* w = whitePigeonParent.get()) {
        for (int i = 0; i < 2 && i < w->childCount(); ++i) {
            whitePigeons[size_t(i)] = Ref<Transform>(w->GetChild(i));
            w->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    if (Image* l = leftImage.get())
        leftbuttonAnim = Ref<Animation>(l->gameObject()->GetComponent<Animation>());
    if (Image* r = rightImage.get())
        rightButtonAnim = Ref<Animation>(r->gameObject()->GetComponent<Animation>());
    if (Text* t = leftText.get()) t->set_text(PigeonText("leftText", "Left"));
    if (Text* t = rightText.get()) t->set_text(PigeonText("rightText", "Right"));
}

void TutorialThePigeon::Start() {
    selectedPosIndex = 0;
    // With the half second before the deal, the response image is hidden 0.5 + 0.75 = 1.25 seconds
    // after an answer, whatever the scorer's animation length.
    nextPigeonTime = 0.75f;
    firstDeal_ = true;
    PigeonAssigning();
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        nextAnimlength = scorer->generaicAnimLength;
}

void TutorialThePigeon::PigeonAssigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    previousPigeonIndex = selectedPigeonIndex;
    previousPosIndex = selectedPosIndex;
    std::optional<pigeon::WhitePigeon> previous;
    // On the first deal the saved indexes are just starting zeros, so no previous pigeon is
    // passed.
    if (!firstDeal_) previous = pigeon::WhitePigeon{previousPosIndex, previousPigeonIndex};
    firstDeal_ = false;
    const PigeonFlock flock{greyPigeons.data(), whitePigeons.data(), pigeonPos.data(), true};
    const pigeon::WhitePigeon w = DealFlock(flock, randomNumbers, totalPigeons, previous, draw_);
    selectedPosIndex = w.place;
    selectedPigeonIndex = w.pigeon;
    x = totalPigeons;
    Transform* white = whitePigeons[size_t(selectedPigeonIndex)].get();

    // Result hands this same text object to CommentDisplay for the response, so the question is
    // written again at each deal.
    if (Text* g = guideText.get()) {
        // The instruction takes two lines: right to left it goes through the line layout, 5 words
        // a line, so that the lines keep their order.
        const std::string line =
            PigeonText("tutorialstatment1_8", "Which way does the white pigeon face?");
        if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
            ArabicLineFixer::instance()->SetArabicText(g, line, 5);
        else
            g->set_text(line);
        if (scorer) scorer->StartCoroutine(scorer->TutorialGuideTextOff(guideText, 3.0f));
    }
    // A right answer adds one to the index and a wrong one leaves it, so a miss does not use up a
    // guided round. At 0 and 1 the deal is guided; at 2 the player answers without marks. Without
    // a scorer there is no guidance.
    guided = scorer && scorer->tutorialGuideIndex <= 1;
    if (guided) {
        if (GameObject* c = circleObj.get()) {
            // The circle is placed after DealFlock, when the white pigeon already stands on its
            // new place.
            if (white) c->transform()->set_position(white->position());
            c->SetActive(true);
        }
        // White pigeon 1 faces left: the left button; white pigeon 0: the right one.
        const bool left = selectedPigeonIndex == 1;
        if (Image* button = (left ? leftImage : rightImage).get()) button->sprite = selectedSprite;
        if (Animation* a = (left ? leftbuttonAnim : rightButtonAnim).get()) a->Play();
    }
    ++deals;
    if (GameObject* b = blocker.get()) b->SetActive(false);
}

// Result must run before TutorialAnswerResponse, which tests the count that a right answer has
// just raised.
void TutorialThePigeon::Right() {
    decisionIndex = 0;
    Result();
    TutorialAnswerResponse();
}

void TutorialThePigeon::Left() {
    decisionIndex = 1;
    Result();
    TutorialAnswerResponse();
}

void TutorialThePigeon::Result() {
    if (GameObject* b = blocker.get()) b->SetActive(true);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (GameObject* c = circleObj.get()) c->SetActive(false);
    if (scorer) {
        scorer->PlaySound(scorer->buttonSound, 0.15f, "button");
        // The tutorial's own response image: the play's is hidden with the gameplay panel.
        if (decisionIndex == pigeon::RightDecision(selectedPigeonIndex)) {
            // The count goes up before the coroutine starts, so NextQuestionDelay sees this answer
            // when it chooses between another deal and the end.
            ++scorer->tutorialGuideIndex;
            scorer->CorrectAnswerResponseImage1(responseImage.get(), nextAnimlength);
            scorer->CommentDisplay(true, guideText.get());
            scorer->StartCoroutine(scorer->TutorialGuideTextOff(guideText, 2.5f));
            scorer->PlaySound(
                scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
                "praise");
        } else {
            scorer->WrongeAnswerResponseImage1(responseImage.get(), nextAnimlength);
            scorer->CommentDisplay(false, guideText.get());
            scorer->StartCoroutine(scorer->TutorialGuideTextOff(guideText, 2.5f));
            scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
        }
    }
    if (Transform* r = responseImageObject.get()) {
        // Local coordinates are copied, so the image lands on the bird as long as both their
        // parents have the same frame. The image is shown after the move, not at its old place.
        if (Transform* white = whitePigeons[size_t(selectedPigeonIndex)].get())
            r->set_localPosition(white->localPosition());
        r->gameObject()->SetActive(true);
    }
    StartCoroutine(NextQuestionDelay());
}

void TutorialThePigeon::TutorialAnswerResponse() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Nothing is lit by then: the answer that takes the count from 2 to 3 follows an unguided
    // deal. The last guided deal is at 1, and its right answer gives 2, which still passes through
    // to the reset below.
    if (scorer && scorer->tutorialGuideIndex > 2) return;
    // The clips are stopped before the scale and picture are restored, so that a running clip does
    // not write over the reset.
    for (Animation* a : {leftbuttonAnim.get(), rightButtonAnim.get()})
        if (a) a->Stop();
    for (Image* i : {leftImage.get(), rightImage.get()}) {
        if (!i) continue;
        i->transform()->set_localScale(unitVector);
        i->sprite = normalSprite;
    }
}

// Below 3 another flock is dealt, which also opens the buttons. At 3 the end panel is started
// instead; with no deal, the blocker that Result switched on stays on.
Routine TutorialThePigeon::NextQuestionDelay() {
    co_await WaitForSeconds{0.5f};
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer && scorer->tutorialGuideIndex < 3)
        PigeonAssigning();
    else if (scorer)
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
    // The response image is hidden on both paths, after the new deal or after the end panel's
    // routine has been started.
    co_await WaitForSeconds{nextPigeonTime};
    if (Transform* r = responseImageObject.get()) r->gameObject()->SetActive(false);
}

}  // namespace kq
