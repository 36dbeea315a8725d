// What's my bill's tutorial: two small bills of two items (whole part 1, then 3); the first shows
// a frame and a plus sign on the right option; two right answers end it.
#pragma once

#include "games/numbers/whats_my_bill/BillCounter.h"

namespace kq {

class TutorialWhatsMyBill : public BillCounter {
  public:
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel;  // scene
    Ref<GameObject> rectangleObj;                         // scene: the frame
    Ref<GameObject> positiveSign;                         // scene
    Ref<Text> guideText;                                  // scene

    void Start() override;

    // Tests: the tutorial's end panel was asked for.
    bool endShown = false;

  protected:
    float AnimLengthOf(float clipLength) const override { return clipLength; }
    std::optional<bill::Bill> NextBill() override;
    void RightAnswer() override;
    void WrongAnswer() override;
    void TimedOut() override;

  private:
    Routine Guide();
    Routine TurnEnd();
    void ShowFrame(bool shown);
};

}  // namespace kq
