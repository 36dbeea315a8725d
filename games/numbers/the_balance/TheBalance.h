// The balance: which pan's expression is heavier, or are they equal? Questions come from the
// table by the number of answers; the pause after an answer shortens with the right ones.
#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "games/numbers/the_balance/BalancePans.h"

namespace kq {

class TheBalance : public BalancePans {
  public:
    Ref<Text> queText;                          // scene: the question
    Ref<Transform> correctAnswer, wrongAnswer;  // scene: the markers
    int randomArthmatic = 0;

    void Awake() override;
    void Start() override;

    void NextQuestion();
    void ScaleDownTween();
    void ScaleUpTween();

  protected:
    void BuildQuestion() override;
    void Judged(bool right) override;

  private:
    void MarkerAnimation(Transform* marker);
    Routine AfterAnswer(float scaleDownDelay);
    TweenHandle _sequenceForward, _sequenceBackward;
};

}  // namespace kq
