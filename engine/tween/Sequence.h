// Sequence: a timeline of tweens and callbacks played as one tween, owning the tweens in it.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace kq {

// Build it before it starts (changes after that are refused with an error in the log):
//   Sequence* s = Tweens::Sequence(this);
//   s->Append(Tweens::Scale(mark, 1, 0.3f))->AppendInterval(2)->AppendCallback([this] { Next(); });
// A tween given to a sequence leaves the tween manager; it must not have started yet. Tweens with
// loops = -1 play once inside a sequence. Callbacks inside fire when played forwards (not on the
// backward half of a yoyo loop); Incremental loops of a sequence play as Restart.
class Sequence : public Tween {
  public:
    Sequence();
    ~Sequence() override;

    // At the end of the timeline so far.
    Sequence* Append(Tween* tween);
    // At the same start as the last tween, interval or callback added.
    Sequence* Join(Tween* tween);
    // At `seconds` from the start of the timeline.
    Sequence* Insert(float seconds, Tween* tween);
    Sequence* AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(Callback callback);
    Sequence* InsertCallback(float seconds, Callback callback);

  protected:
    void Startup() override;
    void ApplyAt(int loop, double seconds, bool fire) override;
    void Rewind() override;

  private:
    enum class Op {
        Append,
        Join,
        Insert,
        AppendInterval,
        PrependInterval,
        AppendCallback,
        InsertCallback
    };
    struct Item {
        Op op;
        float seconds = 0;             // Insert time or interval length
        std::unique_ptr<Tween> tween;  // null for intervals and callbacks
        Callback callback;
        double start = 0;  // resolved by Layout
    };

    bool Add(Op op, float seconds, Tween* tween, Callback callback);
    // Resolves every item's start from the operations in the order they were given, and the length
    // of one loop, so that settings made on a tween after it was added still count.
    void Layout();
    // Plays one loop from `from` to `to` (seconds of that loop).
    bool Run(int loop, double from, double to, bool fire);
    bool Forward(double from, double to, bool fire);
    bool Backward(double from, double to);

    std::vector<Item> items_;
    std::vector<Item*> order_;  // items by start time, ties in the order they were added
    bool locked_ = false;
    int lastLoop_ = 0;
    double lastPos_;
};

}  // namespace kq
