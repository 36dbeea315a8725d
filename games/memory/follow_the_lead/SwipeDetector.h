// Follow the lead's input: one-finger swipes and the arrow keys turned into a direction, compared
// with the lead plane of the game or, while the tutorial runs, of the tutorial.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kq {

class FormationPlayer;

class SwipeDetector : public Behaviour {
  public:
    bool touchMoveBool = false;
    static inline bool startSwipe = true;  // touches are read only while set
    static inline bool swipeBool = true;   // left and right swipes only while set
    float angleVector = 0;
    float followLeadAngle = 45;  // the direction answered; 45 matches no plane
    Vector2 firstPressPos, secondPressPos;
    static inline Vector2 currentSwipe;

    void Start() override;
    void Update() override;

    void SwipeDetection();
    void KeyBoardInputResponse();
    void TouchMovement();
    void FollowTheLeadAnswerCheck();
    Routine SA();

    // Answers judged (a test's count).
    int answersGiven = 0;

  private:
    // The game or the tutorial, by the shell's tutorial flag.
    static FormationPlayer* Target();
    bool touching_ = false;
};

}  // namespace kq
