// Sequences: the timeline layout and how one loop is played forwards or backwards over its items.
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace kq {
namespace {
// Positions before the start and after the end of any loop: a loop that begins from kBefore passes
// items at 0 too.
constexpr double kBefore = -1e18;
// The counterpart for a loop entered from its end, so that Backward also reaches items lying at
// the very end of the timeline.
constexpr double kAfter = 1e18;
}  // namespace

Sequence::Sequence() : Tween(0), lastPos_(kBefore) {}
Sequence::~Sequence() = default;

Sequence* Sequence::Append(Tween* tween) {
    Add(Op::Append, 0, tween, nullptr);
    return this;
}
Sequence* Sequence::Join(Tween* tween) {
    Add(Op::Join, 0, tween, nullptr);
    return this;
}
Sequence* Sequence::Insert(float seconds, Tween* tween) {
    Add(Op::Insert, seconds, tween, nullptr);
    return this;
}
Sequence* Sequence::AppendInterval(float seconds) {
    Add(Op::AppendInterval, seconds, nullptr, nullptr);
    return this;
}
Sequence* Sequence::PrependInterval(float seconds) {
    Add(Op::PrependInterval, seconds, nullptr, nullptr);
    return this;
}
Sequence* Sequence::AppendCallback(Callback callback) {
    Add(Op::AppendCallback, 0, nullptr, std::move(callback));
    return this;
}
Sequence* Sequence::InsertCallback(float seconds, Callback callback) {
    Add(Op::InsertCallback, seconds, nullptr, std::move(callback));
    return this;
}

// Takes the tween over only after the checks have passed. A refused call leaves the timeline as it
// was and returns false, which the public methods do not pass on.
bool Sequence::Add(Op op, float seconds, Tween* tween, Callback callback) {
    if (locked_ || killed_) {
        Debug::LogError("Sequence: cannot add to a sequence that has started or was killed");
        return false;
    }
    if (!(seconds >= 0)) seconds = 0;  // negative and NaN times mean the start
    Item item{op, seconds, nullptr, std::move(callback)};
    bool needsTween = op == Op::Append || op == Op::Join || op == Op::Insert;
    if (needsTween) {
        // The parent_ test keeps a tween from being owned by two sequences.
        if (!tween || tween == this || tween->killed_ || tween->startedUp_ || tween->parent_) {
            Debug::LogError("Sequence: only a live tween that has not started can be added");
            return false;
        }
        item.tween = TweenManager::Release(tween);
        if (!item.tween) {
            Debug::LogError("Sequence: the tween is not one of the tween manager's");
            return false;
        }
        tween->parent_ = this;
        // An endless tween has an infinite Span, which would make the timeline infinite and leave
        // no place for whatever is appended next.
        if (tween->loops_ < 0) {
            Debug::LogWarning(
                "Sequence: a tween without end of loops plays once inside a sequence");
            tween->loops_ = 1;
        }
        if (tween->speedBased_)
            Debug::LogWarning(
                "Sequence: speed-based tweens use their speed as "
                "seconds inside a sequence");
    }
    items_.push_back(std::move(item));
    // Needed after every push_back: order_ points into items_, whose elements may just have moved,
    // and duration_ must be current in case this sequence is itself added to another.
    Layout();
    return true;
}

// Replays the operations in order, with `length` as the end so far and `last` as the start of the
// latest item. Append of 1 s, Join of 0.5 s and AppendInterval(2) start at 0, 0 and 1 and give a
// length of 3, where the next Append goes.
void Sequence::Layout() {
    double length = 0, last = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        double span = it.tween ? it.tween->Span() : 0;
        switch (it.op) {
            case Op::Append:
                it.start = length;
                break;
            case Op::Join:
                it.start = last;
                break;
            case Op::Insert:
                it.start = it.seconds;
                break;
            case Op::AppendInterval:
                it.start = length;
                span = it.seconds;
                break;
            case Op::PrependInterval:
                // Only items added earlier shift; an Insert that comes later still counts its
                // seconds from the new start of the timeline.
                for (size_t j = 0; j < i; ++j) items_[j].start += it.seconds;
                length += it.seconds;
                last += it.seconds;
                it.start = 0;
                span = 0;
                break;
            case Op::AppendCallback:
                it.start = length;
                break;
            case Op::InsertCallback:
                it.start = it.seconds;
                break;
        }
        if (it.op != Op::PrependInterval) last = it.start;
        length = std::max(length, it.start + span);
    }
    duration_ = float(length);
    order_.clear();
    for (Item& it : items_)
        if (it.tween || it.callback) order_.push_back(&it);
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Item* a, const Item* b) { return a->start < b->start; });
}

// Lays out once more to pick up settings changed on the tweens since they were added, then locks,
// so the starts and the pointers in order_ stay valid while playing.
void Sequence::Startup() {
    Layout();
    locked_ = true;
    if (loopType_ == LoopType::Incremental) loopType_ = LoopType::Restart;
}

void Sequence::Rewind() {
    // Latest first, so that when several tweens drive the same value, the start value of the
    // earliest is written last and remains.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->tween) (*it)->tween->Rewind();
    lastLoop_ = 0;
    lastPos_ = kBefore;
    ResetClock();
}

void Sequence::ApplyAt(int loop, double seconds, bool fire) {
    if (!startedUp_) return;
    // Finish the loops passed since the last frame, one by one, so that their callbacks run.
    while (lastLoop_ < loop) {
        // With loops of 1 s, going from 0.9 in loop 0 to 0.1 in loop 2 plays 0.9 to 1, then the
        // whole of loop 1, then 0 to 0.1. A false result means the sequence died on the way.
        if (!Run(lastLoop_, lastPos_, duration_, fire)) return;
        ++lastLoop_;
        lastPos_ = kBefore;
        // A yoyo loop skips this because the next loop plays back from the end values.
        if (loopType_ == LoopType::Restart)
            for (auto it = order_.rbegin(); it != order_.rend(); ++it)
                if ((*it)->tween) (*it)->tween->Rewind();
    }
    while (lastLoop_ > loop) {  // played backwards by an outer sequence
        if (!Run(lastLoop_, lastPos_, 0, false)) return;
        --lastLoop_;
        lastPos_ = kAfter;
    }
    if (!Run(loop, lastPos_, seconds, fire)) return;
    lastPos_ = seconds;
}

bool Sequence::Run(int loop, double from, double to, bool fire) {
    // Odd yoyo loops run the same timeline mirrored. With a length of 3, going from 0 to 0.5
    // becomes 3 to 2.5 and is played by Backward.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        from = duration_ - from;
        to = duration_ - to;
    }
    return to >= from ? Forward(from, to, fire) : Backward(from, to);
}

bool Sequence::Forward(double from, double to, bool fire) {
    for (Item* it : order_) {
        if (it->start > to) break;
        if (it->tween) {
            double end = it->start + it->tween->Span();
            // Tweens that ended at or before `from` are left alone. One passed in a single step is
            // clamped to its end: starting at 1 with a span of 0.5, a step from 0.9 to 2 sends it
            // to 0.5.
            if (from < end)
                it->tween->GotoFull(std::clamp(to - it->start, 0.0, it->tween->Span()), fire);
        } else if (fire && from < it->start) {
            // `from` is excluded and `to` included, so a callback at 1.0 runs in the step that
            // lands on 1.0 and not again in the step that leaves it.
            if (!Call(it->callback)) return false;
        }
        // Asks about the sequence, not the child: a callback inside the child may have killed the
        // sequence, while a dead child does not stop the others.
        if (!Alive()) return false;
    }
    return true;
}

bool Sequence::Backward(double from, double to) {
    for (auto rit = order_.rbegin(); rit != order_.rend(); ++rit) {
        Item* it = *rit;
        if (!it->tween) continue;
        double end = it->start + it->tween->Span();
        // Skips tweens still finished at `to` and those not yet entered at `from`. For a tween
        // from 1 to 1.5, a step from 2 to 1.2 sends it to 0.2, and a step from 2 to 0 sends it to
        // its start.
        if (to <= end && from > it->start)
            it->tween->GotoFull(std::clamp(to - it->start, 0.0, it->tween->Span()), false);
        if (!Alive()) return false;
    }
    return true;
}

}  // namespace kq
