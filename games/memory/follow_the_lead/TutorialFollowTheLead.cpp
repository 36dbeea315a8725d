// Follow the lead's tutorial.
#include "games/memory/follow_the_lead/TutorialFollowTheLead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/follow_the_lead/FollowLeadRules.h"
#include "games/memory/follow_the_lead/SwipeDetector.h"

namespace kq {

// Teaches the play on its own formations, marking the lead with a ring and a moving hand at first.
// A correct answer raises the scorer's tutorialGuideIndex: at 0 or 1 the ring and hand appear, at
// 2 the formation comes without them, and above 2 NextQuestion shows the end panel instead of
// drawing. A wrong answer leaves the index alone, so the same stage repeats. Neither answer calls
// the scorer's own CorrectAnswer or WrongAnswer; only its response image and sound are used.
void TutorialFollowTheLead::Awake() {
    _instance = Ref<TutorialFollowTheLead>(this);
}

void TutorialFollowTheLead::OnDestroy() {
    if (_instance.get() == this) _instance = {};
}

void TutorialFollowTheLead::Start() {
    // Hidden first, because showing the first formation may switch the ring on again.
    if (GameObject* c = circleObject.get()) c->SetActive(false);
    CombinationPlacements();
    // Sends SwipeDetector's answers here rather than to the game.
    GamePlayUIController::tutorialBool = true;
    nextQuestionTime = 0.5f;
}

float TutorialFollowTheLead::LeadPlanDirection() {
    // The base call sets currentAngle, which the hand is chosen by.
    FormationPlayer::LeadPlanDirection();
    Media::PlaySound(gameObject(), nullptr, 0.15f, "jet");
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer && scorer->tutorialGuideIndex <= 1) {
        if (GameObject* c = circleObject.get()) {
            if (Transform* lead = currentObject.get())
                c->transform()->set_position(lead->position());
            c->SetActive(true);
        }
        handIndex = follow_lead::HandForAngle(currentAngle, handIndex);
        currentAnimObject = handAnim[std::size_t(handIndex)];
        if (GameObject* hand = currentAnimObject.get()) hand->SetActive(true);
    }
    return currentAngle;
}

Routine TutorialFollowTheLead::CorrectAnswer() {
    Media::PlaySound(gameObject(), nullptr, 0.15f, "jet");
    co_await WaitForSeconds{0.4f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->CorrectAnswerResponseImage(nextQuestionTime);
        // Shortened after the image has had the old value: the first time, the image gets 0.5, the
        // wait becomes 0.48, and the next formation follows about 0.88 s after the answer.
        nextQuestionTime = follow_lead::NextTutorialWait(nextQuestionTime);
        scorer->tutorialGuideIndex += 1;
        if (!scorer->correctAnswerSound.empty())
            scorer->PlaySound(scorer->correctAnswerSound[0], 0.15f, "praise");
    }
    StartCoroutine(NextQuestion());
}

Routine TutorialFollowTheLead::WrongAnswer() {
    Media::PlaySound(gameObject(), nullptr, 0.15f, "jet");
    co_await WaitForSeconds{0.4f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->WrongeAnswerResponseImage(nextQuestionTime);
        scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
    }
    StartCoroutine(NextQuestion());
}

Routine TutorialFollowTheLead::NextQuestion() {
    LeaveFormation();
    if (GameObject* hand = currentAnimObject.get()) hand->SetActive(false);
    if (GameObject* c = circleObject.get()) c->SetActive(false);
    SwipeDetector::startSwipe = true;
    SwipeDetector::swipeBool = true;
    co_await WaitForSeconds{nextQuestionTime};
    if (GameObject* f = currentComb.get()) f->SetActive(false);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer && scorer->tutorialGuideIndex > 2) {
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
        // The answer stays closed, as nothing is drawn.
        co_return;
    }
    CombinationDisplay();
}

}  // namespace kq
