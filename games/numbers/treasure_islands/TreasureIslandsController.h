// The play of treasure islands: each round from the generator, submit with its two attempts, the
// solution panel, the next round, and the level won at the third solved round in a row (the chest
// opens, the scorer's level end unlocks, uploads and brings back the map).
#pragma once

#include "games/numbers/treasure_islands/TreasureRound.h"

namespace kq {

class TreasureIslandsController : public TreasureRound {
  public:
    static inline int totalFoundNum = 0;
    static inline int correctAnswerColorIndex = -1;

    bool correctAnswerBool = false;
    Ref<Text> roundText;         // scene
    Ref<GameObject> nextButton;  // scene
    // Set once the won level's end (unlock, upload) has run.
    bool levelEndDone = false;

    void Awake() override;
    void OnEnable() override;
    int FeedbackIndex() const override { return correctAnswerColorIndex; }

    void Submit();
    void Next();
    void RandomNumberGeneration();
    // The round label from the game texts, aligned for the reading direction.
    void WriteTexts();

  private:
    Routine SolvedSequence();
    Routine RoundResult();
    Routine FailedSequence();
    void ShowNext(bool shown);
};

}  // namespace kq
