// What's my bill's play.
#include "games/numbers/whats_my_bill/WhatsMyBill.h"

#include "engine/core/Log.h"
#include "framework/KivoScoringSystem.h"

namespace kq {

// Keeps a play going as a chain of coroutines: TurnStart opens a turn, NextBill deals from the
// current row, and a right, wrong or timed-out answer leads to TurnEnd, which clears the till and
// starts the next turn. The time allowance and the row carry over from turn to turn and change
// only on a right answer.
void WhatsMyBill::Start() {
    if (KivoScoringSystem* s = Scorer()) s->level = 1;
    currentGameLevel = 1;
    StartCoroutine(TurnStart(0.1f));
    localTimer = levelCurrentTime = bill::kStartAllowance;
}

std::optional<bill::Bill> WhatsMyBill::NextBill() {
    return bill::DealForRow(currentGameLevel, ProcessDrawInt());
}

void WhatsMyBill::RightAnswer() {
    KivoScoringSystem* s = Scorer();
    if (s) {
        s->CorrectAnswer();
        // A completed level raises the row the bills are dealt from (to row 10).
        s->level = bill::LevelAfterRightAnswer(s->level, s->LevelControl());
    }
    SetBarColour(green);
    // The row follows the level just raised above, so the scorer's level has to be updated first;
    // without a scorer the row stays.
    if (s) currentGameLevel = bill::RowAfterRightAnswer(currentGameLevel, s->level);
    if (s) s->CorrectAnswerResponseImage(animLength);
    StartCoroutine(TurnEnd());
    Debug::Log("End animation is called");
    levelCurrentTime =
        bill::AllowanceAfterRightAnswer(levelCurrentTime, s ? s->totalCorrectAnswers : 0);
}

void WhatsMyBill::WrongAnswer() {
    SetBarColour(red);
    if (KivoScoringSystem* s = Scorer()) {
        s->WrongAnswer();
        s->WrongeAnswerResponseImage(animLength);
    }
    StartCoroutine(TurnEnd());
}

void WhatsMyBill::TimedOut() {
    if (KivoScoringSystem* s = Scorer()) s->WrongAnswer();
    StartCoroutine(TurnEnd());
}

Routine WhatsMyBill::TurnEnd() {
    TurnEndBegin();
    co_await WaitForSeconds{0.4f};
    ShowBoard();
    co_await WaitForSeconds{0.5f};
    ResetTill();
    StartCoroutine(TurnStart(0.1f));
}

}  // namespace kq
