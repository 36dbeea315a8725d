// The balance's tutorial: two questions of lone numbers (the first with the right button framed,
// or the equal button calling attention), then a balanced pair under a second guide text; three
// right answers end it.
#pragma once

#include "engine/core/Routine.h"
#include "games/numbers/the_balance/BalancePans.h"

namespace kq {

class Animation;

class TutorialTheBalance : public BalancePans {
  public:
    std::array<Ref<GameObject>, 2> dottedBox{};           // scene: 0 left button, 1 right button
    Ref<Text> tutorialInfoText;                           // scene
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel;  // scene
    Ref<Animation> equalButtonAnim;                       // scene: "Attention"
    Ref<GameObject> leftButton, rightButton;              // scene

    void Start() override;
    void NextQuestion();

    // Tests: the tutorial's end panel was asked for.
    bool endShown = false;

  protected:
    void BuildQuestion() override;
    void Judged(bool right) override;

  private:
    void PlayEqualAttention();
    void Frame(int box, GameObject* button);
    Routine AfterAnswer(bool right);
};

}  // namespace kq
