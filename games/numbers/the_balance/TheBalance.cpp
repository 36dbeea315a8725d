// The balance's play.
#include "games/numbers/the_balance/TheBalance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/KivoScoringSystem.h"

namespace kq {

// Turns each verdict into score, marker movement and the next question. Judged updates answerCount
// and the pause, then AfterAnswer has the cubes shrink, waits and asks for NextQuestion, which
// clears the pans and has the cubes grow back. BuildQuestion picks its row by answerCount, so the
// count must be settled before the next build. The names registered in Awake must match the
// strings given to Invoke.
void TheBalance::Awake() {
    DefineMethod("NextQuestion", [this] { NextQuestion(); });
    DefineMethod("ScaleDownTween", [this] { ScaleDownTween(); });
    DefineMethod("ScaleUpTween", [this] { ScaleUpTween(); });
}

void TheBalance::Start() {
    Begin(queText.get());
}

void TheBalance::BuildQuestion() {
    equalBool = balance::ApplyRow(answerCount, sides, ProcessDrawInt());
    BuildSides(false);
}

void TheBalance::Judged(bool right) {
    KivoScoringSystem* s = Scorer();
    const bool equalValues = result[0] == result[1];
    if (right) {
        MarkerAnimation(correctAnswer.get());
        if (s) {
            s->CorrectAnswer();
            s->CorrectAnswerResponseImage(theBalanceSpeed - 0.1f);
        }
        answerCount = balance::AnswerCountAfter(answerCount, true, equalValues);
        theBalanceSpeed = balance::PauseAfterRightAnswer(theBalanceSpeed);
        StartCoroutine(AfterAnswer(0.1f));
    } else {
        MarkerAnimation(wrongAnswer.get());
        if (s) s->WrongeAnswerResponseImage(theBalanceSpeed - 0.1f);
        answerCount = balance::AnswerCountAfter(answerCount, false, equalValues);
        if (s) s->WrongAnswer();
        StartCoroutine(AfterAnswer(0.5f));
    }
}

Routine TheBalance::AfterAnswer(float scaleDownDelay) {
    Invoke("ScaleDownTween", scaleDownDelay);
    // Judged has already shortened the pause after a right answer, so this waits the new value.
    // With a pause of 2 and a right answer, the cubes shrink from 0.1 to 0.7 s and the question
    // changes at 2.5 s.
    co_await WaitForSeconds{theBalanceSpeed};
    Invoke("NextQuestion", 0.5f);
}

void TheBalance::MarkerAnimation(Transform* m) {
    if (!m) return;
    // A marker still moving from the last answer would have two tweens setting its rotation, scale
    // and height. The handles stop both sequences, even on the other marker.
    _sequenceForward.Kill();
    _sequenceBackward.Kill();
    Tweens::Kill(m);
    kq::Sequence* forward = Tweens::Sequence(m);
    forward->Append(Tweens::LocalRotate(m, {0, 0, 0}, 0.5f)->SetEase(Ease::InOutSine));
    forward->Join(Tweens::Scale(m, 1.5f, 0.6f)->SetEase(Ease::OutBack));
    forward->Join(Tweens::LocalMoveY(m, 450.0f, 0.6f)->SetEase(Ease::OutBack));
    _sequenceForward = forward->handle();
    kq::Sequence* backward = Tweens::Sequence(m);
    // Both sequences start together, so this interval holds the return until the forward moves
    // have ended at 0.6 s; the marker is back at 1.2 s.
    backward->AppendInterval(0.7f);
    backward->Append(Tweens::LocalRotate(m, {0, 0, 45}, 0.5f)->SetEase(Ease::InSine));
    backward->Join(Tweens::Scale(m, 0.0f, 0.5f)->SetEase(Ease::InSine));
    backward->Join(Tweens::LocalMoveY(m, 0.0f, 0.5f)->SetEase(Ease::InSine));
    _sequenceBackward = backward->handle();
}

void TheBalance::ScaleDownTween() {
    for (auto& c : cube)
        if (Transform* t = c.get()) {
            Tweens::Kill(t);
            Tweens::Scale(t, 0.0f, 0.6f)->SetEase(Ease::InBack);
        }
}

void TheBalance::ScaleUpTween() {
    for (auto& c : cube)
        if (Transform* t = c.get()) {
            Tweens::Kill(t);
            Tweens::Scale(t, 1.0f, 0.6f)->SetEase(Ease::OutElastic);
        }
}

void TheBalance::NextQuestion() {
    ClearPans();
    clickBool = true;
    Invoke("ScaleUpTween", 0.4f);
    PlaceCubes();
}

}  // namespace kq
