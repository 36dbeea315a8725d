// Follow the lead's swipe and arrow-key input.
#include "games/memory/follow_the_lead/SwipeDetector.h"

#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "games/memory/follow_the_lead/FollowLeadRules.h"
#include "games/memory/follow_the_lead/FollowTheLead.h"
#include "games/memory/follow_the_lead/TutorialFollowTheLead.h"

namespace kq {

// Reads arrow keys and one-finger swipes each frame, turns them into followLeadAngle and has SA
// judge it against the formation on show. Target chooses between tutorial and game afresh at each
// call, so one detector serves both. Two gates limit input: startSwipe holds back touches for a
// while after an answer, and the target's TakeAnswer admits one answer per formation, for keys as
// well.
FormationPlayer* SwipeDetector::Target() {
    if (GamePlayUIController::tutorialBool) return TutorialFollowTheLead::instance();
    return FollowTheLead::instance();
}

void SwipeDetector::Start() {
    // Both flags are static and outlive a scene, so they are set again here.
    swipeBool = true;
    startSwipe = true;
    touchMoveBool = false;
}

void SwipeDetector::Update() {
    SwipeDetection();
}

void SwipeDetector::SwipeDetection() {
    const auto key = follow_lead::KeyDirection(
        GameInput::GetKeyDown(KeyCode::LeftArrow), GameInput::GetKeyDown(KeyCode::RightArrow),
        GameInput::GetKeyDown(KeyCode::UpArrow), GameInput::GetKeyDown(KeyCode::DownArrow));
    // Tests for presence, since the right arrow gives 0. Keys are handled ahead of the touch gate,
    // so startSwipe doesn't hold them back.
    if (key) {
        followLeadAngle = *key;
        KeyBoardInputResponse();
    }
    // Touches: exactly one finger, while swipes are read and the play takes input.
    if (Input::touchCount() != 1 || !startSwipe || !GameInput::Open()) {
        // A second finger drops the swipe under way; lifting one of the two doesn't resume it.
        if (Input::touchCount() != 1) touching_ = false;
        return;
    }
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        firstPressPos = secondPressPos = t.position;
        touching_ = true;
    } else if (t.phase == TouchPhase::Ended && touching_) {
        touching_ = false;
        secondPressPos = t.position;
        currentSwipe = secondPressPos - firstPressPos;
        angleVector = std::atan2(currentSwipe.y, currentSwipe.x) / 3.142f;
        if (currentSwipe.x < -2 || currentSwipe.x > 2 || currentSwipe.y < -2 || currentSwipe.y > 2)
            TouchMovement();
        touchMoveBool = false;
    } else if (t.phase == TouchPhase::Canceled) {
        touching_ = false;  // a cancelled touch gives no answer
    }
}

void SwipeDetector::KeyBoardInputResponse() {
    swipeBool = false;
    StartCoroutine(SA());
}

void SwipeDetector::TouchMovement() {
    const auto direction = follow_lead::SwipeDirection(currentSwipe.x, currentSwipe.y, swipeBool);
    // An unclear swipe costs nothing: the formation stays open for another try.
    if (!direction) return;
    if (*direction == follow_lead::kLeft || *direction == follow_lead::kRight) swipeBool = false;
    followLeadAngle = *direction;
    StartCoroutine(SA());
}

void SwipeDetector::FollowTheLeadAnswerCheck() {
    FormationPlayer* target = Target();
    // One answer per formation: from its drawing to its first answer.
    if (!target || !target->TakeAnswer()) return;
    ++answersGiven;
    // Exact comparison: the lead's angle must read back as precisely 0, 90, 180 or 270.
    if (followLeadAngle == target->currentAngle)
        target->StartCoroutine(target->CorrectAnswer());
    else
        target->StartCoroutine(target->WrongAnswer());
}

Routine SwipeDetector::SA() {
    FollowTheLeadAnswerCheck();
    startSwipe = false;
    FormationPlayer* target = Target();
    const float wait = target ? target->nextQuestionTime : 0.2f;
    // The reset below runs even when the check refused the answer.
    co_await WaitForSeconds{wait};
    angleVector = 0;
    followLeadAngle = follow_lead::kNoDirection;
    startSwipe = true;
    swipeBool = true;
    touchMoveBool = false;
}

}  // namespace kq
