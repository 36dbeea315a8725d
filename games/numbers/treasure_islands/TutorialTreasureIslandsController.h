// The guided tutorial of treasure islands: three small rounds on the tutorial's own board with
// guide lines, the first one with a frame around the tile to drag; the third solved round opens
// the chest, runs the level end (level 2 opens) and shows the scorer's tutorial end panel.
#pragma once

#include "games/numbers/treasure_islands/TreasureRound.h"

namespace kq {

class TutorialTreasureIslandsController : public TreasureRound {
  public:
    static inline int tutorialCorrectAnswerColorIndex = -1;

    Ref<Animation> correctAnswerAnim;   // scene
    Ref<GameObject> tutorialPlayPanel;  // scene
    Ref<GameObject> tutorialEndPanel;   // scene
    Ref<GameObject> rectangleObj;       // scene: the frame over the first tile to drag
    Ref<Text> guideText;                // scene
    Vector3 size1{1, 1, 1};
    int totalFoundNum = 0;

    void OnEnable() override;
    int FeedbackIndex() const override { return tutorialCorrectAnswerColorIndex; }

    void Submit();
    void Next();

  private:
    void Generate();
    void FirstRoundGuide();
    void GuideText(const std::string& text, float seconds);
    void TutorialLevelEnd();
    void SubmitResponse();
    Routine SolvedSequence();
    Routine RoundResult();
    Routine FailedSequence();
};

}  // namespace kq
