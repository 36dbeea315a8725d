// The follow-the-lead play: a formation at one of three places, answered by the direction of its
// lead plane; each answer is scored and the next formation follows 0.25 s later. The scene's
// clock ends the play.
#pragma once

#include <vector>

#include "games/memory/follow_the_lead/FormationPlayer.h"

namespace kq {

class FollowTheLead : public FormationPlayer {
  public:
    static FollowTheLead* instance() { return _instance.get(); }

    std::vector<Ref<GameObject>> birds;  // scene: switched on at the first frame

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine CorrectAnswer() override;
    Routine WrongAnswer() override;
    Routine NextQuestion();

  private:
    static inline Ref<FollowTheLead> _instance;
};

}  // namespace kq
