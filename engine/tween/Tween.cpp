// The shared tween timeline: settings, callbacks, controls, loop arithmetic and handles.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kq {
namespace {

// Rounding slack when a loop or the whole tween is checked for its end.
constexpr double kEpsilon = 1e-6;

// One entry per tween, reused after the tween is destroyed. A handle stores slot and generation,
// so if slot 5 goes from generation 1 to 2, handles made for the old tween stop matching even when
// a new tween occupies the slot.
struct HandleSlot {
    Tween* tween = nullptr;
    uint32_t generation = 1;
};
// Never freed: tweens still held by the manager are destroyed at exit after function statics.
std::vector<HandleSlot>& HandleSlots() {
    static auto* slots = new std::vector<HandleSlot>(1);  // slot 0 unused: a default handle is null
    return *slots;
}
std::vector<uint32_t>& FreeSlots() {
    // Kept alive for the same reason as the slots: the tween destructor pushes to it, possibly
    // during exit.
    static auto* free = new std::vector<uint32_t>;
    return *free;
}

}  // namespace

bool TryParseLoopType(std::string_view name, LoopType& out) {
    std::string s;
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char c : name) s += char(std::tolower(static_cast<unsigned char>(c)));
    if (s == "restart" || s == "loop")
        out = LoopType::Restart;
    else if (s == "yoyo" || s == "pingpong")
        out = LoopType::Yoyo;
    else if (s == "incremental")
        out = LoopType::Incremental;
    else
        return false;
    return true;
}

// ---- handles ------------------------------------------------------------------------------------

Tween* TweenHandle::get() const {
    auto& slots = HandleSlots();
    if (slot_ == 0 || slot_ >= slots.size() || slots[slot_].generation != generation_)
        return nullptr;
    Tween* t = slots[slot_].tween;
    // A killed tween may still exist for a while, so a matching slot is not enough; the handle
    // reads as null from the moment the tween is dead.
    return t && t->Alive() ? t : nullptr;
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = get()) t->Kill(complete);
}

TweenHandle Tween::handle() const {
    TweenHandle h;
    h.slot_ = slot_;
    h.generation_ = generation_;
    return h;
}

// With 0 as the first argument, std::max turns a NaN duration into 0 as well as a negative one.
// The slot is kept as an index because the vector may move its elements when it grows.
Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {
    auto& slots = HandleSlots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = uint32_t(slots.size());
        slots.emplace_back();
    }
    slots[slot_].tween = this;
    generation_ = slots[slot_].generation;
}

Tween::~Tween() {
    auto& slot = HandleSlots()[slot_];
    slot.tween = nullptr;
    // Raised before the slot is offered for reuse, so handles to this tween can never match its
    // next occupant.
    ++slot.generation;
    FreeSlots().push_back(slot_);
}

// ---- settings -----------------------------------------------------------------------------------

Tween* Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return this;
}
Tween* Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Progress prefers a custom curve, so it must be cleared for the named ease to take effect.
    curve_ = nullptr;
    return this;
}
Tween* Tween::SetEase(std::string_view name) {
    return SetEase(Easing::Parse(name));
}
Tween* Tween::SetEase(std::function<float(float)> curve) {
    curve_ = std::move(curve);
    return this;
}
Tween* Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, endless, and 0 becomes a single loop.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return this;
}
Tween* Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return this;
}
Tween* Tween::SetId(int id) {
    intId_ = id;
    hasIntId_ = true;
    return this;
}
Tween* Tween::SetId(std::string id) {
    stringId_ = std::move(id);
    return this;
}
Tween* Tween::SetTarget(Object* target) {
    target_ = target;
    // Remembers that a target was given, so that Alive can tell a target that has gone from a
    // tween that never had one.
    hasTarget_ = target != nullptr;
    return this;
}
Tween* Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return this;
}
Tween* Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return this;
}
Tween* Tween::SetRelative(bool relative) {
    relative_ = relative;
    return this;
}
Tween* Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return this;
}
Tween* Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return this;
}
Tween* Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return this;
}
Tween* Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return this;
}

// ---- control ------------------------------------------------------------------------------------

void Tween::Play() {
    if (!parent_) playing_ = true;
}

void Tween::Pause() {
    if (!parent_) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    // A tween inside a sequence is driven by that sequence alone, so the controls leave it
    // untouched.
    if (killed_ || parent_) return;
    Rewind();
    // Starting at delay_ makes the next Advance begin directly in the first loop.
    position_ = includeDelay ? 0 : delay_;
    playing_ = true;
}

void Tween::Complete() {
    // Endless tweens have no end to go to. For others, GotoFull cuts the infinite time down to
    // Span, and this works on paused tweens too.
    if (killed_ || parent_ || loops_ < 0) return;
    GotoFull(std::numeric_limits<double>::infinity(), true);
    if (Alive() && autoKill_) killed_ = true;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    // Only marks the tween; nothing is destroyed here, so Kill can be called from one of the
    // tween's own callbacks.
    killed_ = true;
}

// ---- state --------------------------------------------------------------------------------------

float Tween::Elapsed(bool includeLoops) const {
    double local = std::max(0.0, position_ - delay_);
    if (includeLoops || duration_ <= 0) return float(local);
    // At the end the remainder below would come out as 0 instead of a full loop.
    if (complete_) return duration_;
    // With delay 1, duration 2 and position 4.5, 3.5 s have been played, which is 1.5 s into the
    // second loop.
    return float(local - std::floor((local + kEpsilon) / duration_) * duration_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * loops_;
}

double Tween::Span() const {
    // An endless tween of zero length counts as done as soon as its delay is over, as in GotoFull,
    // so its span is finite.
    if (loops_ < 0) return duration_ > 0 ? std::numeric_limits<double>::infinity() : delay_;
    return double(delay_) + double(duration_) * loops_;
}

// ---- playing ------------------------------------------------------------------------------------

bool Tween::Alive() {
    if (killed_) return false;
    if (hasTarget_ && !target_.get()) killed_ = true;  // the target went: stop without a word
    return !killed_;
}

// The result says whether the tween survived the callback; callers must stop on false.
bool Tween::Call(const Callback& callback) {
    if (callback) {
        Callback run = callback;  // the callback may replace itself while it runs
        Engine::Guarded("a tween callback", nullptr, run);
    }
    return Alive();
}

float Tween::Progress(int loop, double seconds) const {
    float t = duration_ > 0 ? float(std::clamp(seconds / duration_, 0.0, 1.0)) : 1.0f;
    // Time is mirrored before easing, so the way back retraces the way out. At 0.5 s of a 2 s
    // loop, t turns from 0.25 into 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return curve_ ? curve_(t) : Easing::Evaluate(ease_, t);
}

void Tween::Rewind() {
    // Before Startup there is no start value to put back, so only the clock is reset.
    if (startedUp_ && Alive()) ApplyAt(0, 0, false);
    ResetClock();
}

void Tween::ResetClock() {
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
}

void Tween::Advance(double seconds) {
    if (!playing_ || complete_ || !Alive()) return;
    GotoFull(position_ + seconds, true);
    // Looked at after the callbacks: an OnComplete that calls Restart clears complete_ and so
    // keeps the tween alive.
    if (Alive() && complete_ && autoKill_) killed_ = true;
}

bool Tween::GotoFull(double t, bool fire) {
    if (!Alive()) return false;
    // Written this way round so that NaN becomes 0 too.
    if (!(t > 0)) t = 0;
    // Waits for the delay to pass, so the start value is the one current at that moment and not
    // the one at creation.
    if (t >= delay_ && !startedUp_) {
        startedUp_ = true;
        Startup();
        // Until now duration_ held the speed: a distance of 10 at speed 5 gives 2 s. Distance
        // needs the start value, hence after Startup, and Span below needs the result. A sequence
        // has already laid out its timeline, so there the number stays as seconds.
        if (speedBased_ && !parent_) {
            float speed = duration_;
            duration_ = speed > 0 ? Distance() / speed : 0.0f;
        }
        if (!Alive()) return false;
    }
    t = std::min(t, Span());
    double previous = position_;
    position_ = t;
    if (t < delay_) {
        // Sent back before its start (by a sequence playing backwards or a restart).
        if (startedUp_ && previous > t) ApplyAt(0, 0, false);
        completedLoops_ = 0;
        complete_ = false;
        return Alive();
    }
    // Kept apart from startedUp_ because a silent pass may start the tween; OnStart then waits for
    // the first pass that fires.
    if (fire && !startFired_) {
        startFired_ = true;
        if (!Call(onStart_)) return false;
    }

    double local = t - delay_;
    int loop;
    double pos;
    bool done;
    if (duration_ <= 0) {
        // A tween without length goes straight to its last loop, which for yoyo decides whether it
        // ends on the start or the end value.
        loop = std::max(loops_, 1) - 1;
        pos = 0;
        done = true;
    } else if (loops_ > 0 && local >= double(duration_) * loops_ - kEpsilon) {
        loop = loops_ - 1;
        // The end is the full length of the last loop, not second 0 of a loop that does not exist.
        pos = duration_;
        done = true;
    } else {
        // With duration 0.5, local 1.2 is loop 2 at 0.2 s. A time a hair short of a boundary
        // counts as the next loop, and the max keeps its position from going below 0.
        loop = int(std::floor((local + kEpsilon) / duration_));
        pos = std::max(0.0, local - double(loop) * duration_);
        done = false;
    }
    int completed = done ? std::max(loops_, 1) : loop;

    // The value is written first, so the callbacks below already see it.
    ApplyAt(loop, pos, fire);
    if (!Alive()) return false;
    if (fire && !Call(onUpdate_)) return false;
    if (completed < completedLoops_) completedLoops_ = completed;  // moved backwards
    // A long frame can pass several loops; going from 1 to 3 completed loops calls OnStepComplete
    // twice.
    while (completedLoops_ < completed) {
        ++completedLoops_;
        if (fire && !Call(onStepComplete_)) return false;
    }
    if (!done) {
        // Moving back from the end clears the flag, so reaching the end again can fire OnComplete
        // again.
        complete_ = false;
    } else if (!complete_) {
        complete_ = true;
        if (fire && !Call(onComplete_)) return false;
    }
    return true;
}

}  // namespace kq
