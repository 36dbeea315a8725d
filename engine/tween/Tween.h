// Tween: the timeline shared by every tween and sequence, and TweenHandle to keep one safely.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace kq {

class Tween;
class Sequence;

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop starts where the last one ended (value tweens only)
};

// "restart"/"loop", "yoyo"/"pingPong", "incremental", any case. False when unknown.
bool TryParseLoopType(std::string_view name, LoopType& out);

// Names a tween by a slot and a generation: reads null once the tween is killed or freed, so it can
// be kept in a component across frames (a raw Tween* is only valid until the tween is killed).
class TweenHandle {
  public:
    TweenHandle() = default;
    Tween* get() const;
    Tween* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsActive() const { return get() != nullptr; }
    // Safe on a dead handle.
    void Kill(bool complete = false) const;

  private:
    friend class Tween;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

class Tween {
  public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // ---- settings: chainable; set them before the tween starts (or is added to a sequence) ----
    Tween* SetDelay(float seconds);
    Tween* SetEase(Ease ease);
    Tween* SetEase(std::string_view name);  // unknown names fall back to Easing::Default
    Tween* SetEase(std::function<float(float)> curve);  // a custom curve on [0, 1]
    // loops: how many times the tween runs (-1 = without end); a delay is waited only once.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real time, ignoring Time::timeScale (a pause at scale 0 does not hold it).
    Tween* SetUpdate(bool realTime);
    Tween* SetId(int id);
    Tween* SetId(std::string id);
    // The object the tween lives with: once it is destroyed the tween stops and runs no callback.
    Tween* SetTarget(Object* target);
    // true (default): killed when complete. false: stays, paused at the end, for Restart.
    Tween* SetAutoKill(bool autoKill);
    // The duration given at creation is a speed (units per second); the duration becomes
    // distance / speed when the tween starts. Not for tweens inside a sequence.
    Tween* SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value.
    Tween* SetRelative(bool relative = true);

    Tween* OnStart(Callback callback);         // once, when it first starts after its delay
    Tween* OnUpdate(Callback callback);        // every time it moves
    Tween* OnStepComplete(Callback callback);  // at the end of every loop
    Tween* OnComplete(Callback callback);      // at the end of the last loop

    // ---- control (Play, Pause, Restart and Complete are ignored on a tween inside a sequence:
    // the sequence drives it; Kill there drops it from the sequence) ----
    void Play();
    void Pause();
    // Back to the start values, playing again.
    void Restart(bool includeDelay = true);
    // Jumps to the end, with the callbacks it passes; no effect with loops = -1.
    void Complete();
    // Stops it for good; with `complete`, it first jumps to the end. No callbacks otherwise.
    void Kill(bool complete = false);

    // ---- state ----
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool isRealTime() const { return realTime_; }
    bool isNested() const { return parent_ != nullptr; }
    // Seconds played after the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or every loop (infinity with loops = -1). Speed-based tweens know it once started.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    Object* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    int intId() const { return intId_; }
    bool hasIntId() const { return hasIntId_; }
    const std::string& stringId() const { return stringId_; }
    TweenHandle handle() const;

    // Advances a playing root tween by `seconds`; the tween manager calls it once a frame.
    void Advance(double seconds);
    // Delay plus all loops: the time this tween takes inside a sequence.
    double Span() const;

  protected:
    explicit Tween(float duration);

    // Reads start values, the first time the tween starts.
    virtual void Startup() {}
    // Puts the tween at `seconds` into loop `loop`; a sequence fires what it passes when `fire`.
    virtual void ApplyAt(int loop, double seconds, bool fire) = 0;
    // Puts the tween back at its start values.
    virtual void Rewind();
    void ResetClock();
    // Distance covered by one loop, for speed-based tweens.
    virtual float Distance() const { return 0; }

    // Eased progress through a loop, with yoyo loops mirrored.
    float Progress(int loop, double seconds) const;
    // Moves to `t` seconds since the tween was started (delay included), applying values and, when
    // `fire`, calling back. False when the tween is dead afterwards.
    bool GotoFull(double t, bool fire);
    // Runs a callback, logging what it throws. False when the tween died during it.
    bool Call(const Callback& callback);
    bool Alive();

    friend class Sequence;
    friend class TweenHandle;
    friend class TweenManager;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::Default;
    std::function<float(float)> curve_;
    bool realTime_ = false;
    bool autoKill_ = true;
    bool speedBased_ = false;
    bool relative_ = false;

    bool playing_ = true;
    bool killed_ = false;
    bool complete_ = false;
    bool startedUp_ = false;
    bool startFired_ = false;
    double position_ = 0;  // seconds since started, delay included
    int completedLoops_ = 0;
    Tween* parent_ = nullptr;

    Ref<Object> target_;
    bool hasTarget_ = false;
    int intId_ = 0;
    bool hasIntId_ = false;
    std::string stringId_;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_;

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace kq
