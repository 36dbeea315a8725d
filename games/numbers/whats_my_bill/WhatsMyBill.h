// What's my bill: bills dealt from the level table, each answered before its time runs out; the
// time per answer shrinks with the right answers and the row rises with completed levels.
#pragma once

#include "games/numbers/whats_my_bill/BillCounter.h"

namespace kq {

class WhatsMyBill : public BillCounter {
  public:
    void Start() override;

  protected:
    float AnimLengthOf(float clipLength) const override { return clipLength - 0.5f; }
    std::optional<bill::Bill> NextBill() override;
    void RightAnswer() override;
    void WrongAnswer() override;
    void TimedOut() override;

  private:
    Routine TurnEnd();
};

}  // namespace kq
