// What the follow-the-lead game and its tutorial share: the formations of the two groups, the
// draw of the next one (group, index never the same twice running, one of three places), the
// lead plane's angle that answers it, and the one answer each formation takes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Image;
class Transform;

// One formation's planes, in child order (child 0 is the lead).
struct Combinations {
    std::array<Ref<Transform>, 5> Combination{};
};

class FormationPlayer : public Behaviour {
  public:
    std::array<Ref<Transform>, 2> combinations;  // scene: the group parents, horizontal, vertical
    std::array<std::vector<Ref<Transform>>, 2> currentCombination;
    std::array<Combinations, 5> verticalPlans{}, horizontalPlans{};
    int totalHorizontalCombination = 0, totalVerticalCombination = 0;
    int currentCombinationNum = 0;
    int combinationDirection = 0;  // 0 horizontal, 1 vertical
    float currentAngle = 0;        // the answer: the lead plane's angle
    Ref<GameObject> currentComb;
    Ref<Transform> currentObject;
    std::array<std::vector<Ref<Transform>>, 2>
        showPositions;         // scene: horizontalPosition, verticalPosition
    Ref<Image> responseImage;  // scene
    float nextQuestionTime = 0.2f;
    int previousHorizontalComb = 0, previousVerticalComb = 0;

    // Collects the two groups' formations once and shows the first.
    void CombinationPlacements();
    // Shows the next formation.
    void CombinationDisplay();
    // The lead plane's local angle about z, as authored (0, 90, 180 or 270).
    virtual float LeadPlanDirection();

    // The input's answer for the formation on show, once: false when this formation was answered
    // already (or none is on show), so a quick second key or swipe is ignored.
    bool TakeAnswer();
    bool answerOpen() const { return answerOpen_; }

    virtual Routine CorrectAnswer() = 0;
    virtual Routine WrongAnswer() = 0;

  protected:
    // Moves the response image onto the formation and hides the formation shown.
    void LeaveFormation();
    bool PlayOver() const;

  private:
    bool answerOpen_ = false;
};

}  // namespace kq
