// Follow the lead's tutorial: the game's formations with the lead ringed and a hand showing the
// swipe for the first two questions, longer waits, and the end panel after three right answers.
#pragma once

#include <array>

#include "games/memory/follow_the_lead/FormationPlayer.h"

namespace kq {

class TutorialFollowTheLead : public FormationPlayer {
  public:
    static TutorialFollowTheLead* instance() { return _instance.get(); }

    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene
    Ref<GameObject> circleObject;                     // scene: the ring put on the lead
    std::array<Ref<GameObject>, 4> handAnim;          // scene: right, up, left, down
    Ref<GameObject> currentAnimObject;
    int handIndex = 0;  // which of handAnim is current

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float LeadPlanDirection() override;
    Routine CorrectAnswer() override;
    Routine WrongAnswer() override;
    Routine NextQuestion();

  private:
    static inline Ref<TutorialFollowTheLead> _instance;
};

}  // namespace kq
