// The follow-the-lead play.
#include "games/memory/follow_the_lead/FollowTheLead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/follow_the_lead/SwipeDetector.h"

namespace kq {

// Runs the scored play as a loop of coroutines: Start shows the first formation, an answer
// coroutine scores it and starts NextQuestion, and that shows the next one. The loop then rests
// until the input brings another answer. SwipeDetector finds this object through `_instance`,
// which Awake fills.
void FollowTheLead::Awake() {
    _instance = Ref<FollowTheLead>(this);
}

void FollowTheLead::OnDestroy() {
    // Clears the reference only while it is this object's own, so a newer instance stays
    // registered.
    if (_instance.get() == this) _instance = {};
}

void FollowTheLead::Start() {
    for (auto& bird : birds)
        if (GameObject* b = bird.get()) b->SetActive(true);
    nextQuestionTime = 0.2f;
    CombinationPlacements();
}

Routine FollowTheLead::CorrectAnswer() {
    Media::PlaySound(gameObject(), nullptr, 0.15f, "jet");
    co_await WaitForSeconds{0.05f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->CorrectAnswer();
        scorer->CorrectAnswerResponseImage(0.15f);
    }
    StartCoroutine(NextQuestion());
}

Routine FollowTheLead::WrongAnswer() {
    Media::PlaySound(gameObject(), nullptr, 0.15f, "jet");
    co_await WaitForSeconds{0.05f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->WrongAnswer();
        scorer->WrongeAnswerResponseImage(0.15f);
    }
    StartCoroutine(NextQuestion());
}

Routine FollowTheLead::NextQuestion() {
    LeaveFormation();
    SwipeDetector::startSwipe = true;
    SwipeDetector::swipeBool = true;
    co_await WaitForSeconds{nextQuestionTime};
    // Hide before the next draw, which overwrites currentComb and would lose the old formation.
    if (GameObject* f = currentComb.get()) f->SetActive(false);
    // The clock may have ended the play meanwhile: no new formation behind the board.
    if (PlayOver()) co_return;
    CombinationDisplay();
}

}  // namespace kq
