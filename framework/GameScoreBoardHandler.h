// The score board at the end of a play: game name, points, the user's best three scores of this
// game with the play among them, a new-top-score screen first when the play is the best, one
// advertisement per board, and buttons that act through the shell's callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/records/PlayRecords.h"

namespace kq {

class Text;
class Image;

struct PointData {
    Ref<Text> numberText, scoreText, ptsText;
    Ref<Image> scoreBg;
};

class GameScoreBoardHandler : public Behaviour {
  public:
    std::vector<PointData> pointDatas;  // scene: three rows, top first
    std::vector<TopScores> topScores;
    int currentScore = 0;
    Ref<GameObject> FinalScoreBoard, LegendScoreBoard;  // scene
    Ref<Text> gameName_Text, earnedPoint_Text, earnedPoint_Lable_Text;
    Ref<Image> PlayerAvtar;
    Ref<Text> legendText, newTopScoreLable_Text, newTopScoreLegendText, continueLegendText,
        legendPtsText;
    Ref<Text> replayButtonText, change_Text;
    Ref<GameObject> changeGameBtn;
    Ref<Text> resultWaitingText;  // shown while the play's result waits in the outbox
    std::vector<Ref<GameObject>> legendScreenElements, finalScreenElements;  // scene
    bool currentScoreDone = false;
    bool legendScoreAppear = false;
    bool adDisplayed = false;

    // Tests' way in: shows an advertisement of the type and runs the continuation once it closes.
    // Unset: the ads manager shows it; without one the continuation runs at once.
    static inline std::function<void(const std::string& adType, std::function<void()>)> showAd;

    void Start() override;
    void Update() override;
    void OpenScreen(int score);

    void ClickToReplay();
    void ClickToChangeGame();
    void ClickToContinue();

  private:
    void Captions();
    void ShowAd(std::function<void()> continuation);
    // Runs the shell's callback in `slot`, after this board's one advertisement when none showed
    // yet.
    void ActAfterAd(const std::function<void()>* slot);
    void OpenPart(bool legend);
    Routine AdTimer();
    bool captionsDone_ = false;
};

}  // namespace kq
