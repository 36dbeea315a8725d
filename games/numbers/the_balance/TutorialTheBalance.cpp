// The balance's tutorial.
#include "games/numbers/the_balance/TutorialTheBalance.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/KivoScoringSystem.h"

namespace kq {

// Leads the player through three right answers, with answerCount as the step. A wrong answer
// leaves the count alone, so the same step is asked again. Judged hands over to AfterAnswer, which
// scores, waits out the pause and then either shows the end panel or calls NextQuestion. The
// framed button belongs to step 0, the second guide text to step 2.
void TutorialTheBalance::Start() {
    for (auto& box : dottedBox)
        if (GameObject* b = box.get()) b->SetActive(false);
    Begin(tutorialInfoText.get());
}

void TutorialTheBalance::BuildQuestion() {
    equalBool = false;
    equalBool = balance::ApplyTutorialRow(answerCount, sides, ProcessDrawInt());
    BuildSides(true);
    if (answerCount == 0) {
        if (result[0] == result[1]) {
            PlayEqualAttention();
        } else if (result[0] > result[1]) {
            // A wrong answer at step 0 brings step 0 back, perhaps with the other side heavier, so
            // the box left by the last try is hidden before the new one is framed.
            if (GameObject* b = dottedBox[1].get()) b->SetActive(false);
            Frame(0, leftButton.get());
        } else {
            if (GameObject* b = dottedBox[0].get()) b->SetActive(false);
            Frame(1, rightButton.get());
        }
    }
    clickBool = true;
}

void TutorialTheBalance::Frame(int box, GameObject* button) {
    GameObject* b = dottedBox[size_t(box)].get();
    if (!b || !button) return;
    // World positions are copied, so the box and the button need not share a parent.
    b->transform()->set_position(button->transform()->position());
    b->SetActive(true);
}

void TutorialTheBalance::PlayEqualAttention() {
    if (Animation* a = equalButtonAnim.get()) {
        a->Rewind("Attention");
        a->Play("Attention");
    }
}

void TutorialTheBalance::Judged(bool right) {
    StartCoroutine(AfterAnswer(right));
}

Routine TutorialTheBalance::AfterAnswer(bool right) {
    KivoScoringSystem* s = Scorer();
    if (right) {
        if (answerCount <= 2) {
            if (answerCount == 0)
                for (auto& box : dottedBox)
                    if (GameObject* b = box.get()) b->SetActive(false);
            ++answerCount;
        }
        if (s) {
            s->CorrectAnswer();
            s->CorrectAnswerResponseImage(theBalanceSpeed - 0.1f);
        }
        theBalanceSpeed = balance::PauseAfterRightAnswer(theBalanceSpeed);
    } else if (s) {
        s->WrongAnswer();
        s->WrongeAnswerResponseImage(theBalanceSpeed - 0.1f);
    }
    co_await WaitForSeconds{theBalanceSpeed};
    // The scorer is looked up again because the one found before the wait may be gone by now.
    s = Scorer();
    if (right && answerCount > 2) {
        endShown = true;
        if (s) s->StartCoroutine(s->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
    } else {
        NextQuestion();
    }
}

void TutorialTheBalance::NextQuestion() {
    ClearPans();
    if (answerCount == 2) {
        Write(
            tutorialInfoText.get(),
            GameText("tutorialstatment2_4", "Add up each side and tap the heavier one, or equal."),
            8);
        PlayEqualAttention();
    }
    PlaceCubes();
}

}  // namespace kq
