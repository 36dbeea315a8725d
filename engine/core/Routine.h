// Routines: C++20 coroutines owned by a component and resumed by the frame loop, with the
// awaitables scripts use (next frame, end of frame, scaled and real waits, predicates, other
// routines, requests).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/YieldInstruction.h"

namespace kq {

class Component;
struct RoutineState;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// A handle to a started routine: stop it, or co_await it to wait until it has ended.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool isRunning() const;
    bool valid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind {
        None,
        NextFrame,
        EndOfFrame,
        FixedStep,
        ScaledTime,
        RealTime,
        Until,
        While,
        Child,
        Instruction
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(std::nullptr_t);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(Coroutine child);
        Awaiter await_transform(Routine child);
        Awaiter await_transform(std::shared_ptr<YieldInstruction> instruction);
        template <class T, class = std::enable_if_t<std::is_base_of_v<YieldInstruction, T>>>
        Awaiter await_transform(std::shared_ptr<T> instruction) {
            return await_transform(std::shared_ptr<YieldInstruction>(std::move(instruction)));
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over (to the scheduler).
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return bool(handle_); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

// What the scheduler knows of one running routine.
struct RoutineState {
    Routine::Handle handle = nullptr;
    Component* owner = nullptr;
    uint32_t ownerSlot = 0, ownerGeneration = 0, ownerEpoch = 0;
    bool done = false;
    bool running = false;
    bool stopRequested = false;

    Routine::WaitKind wait = Routine::WaitKind::None;
    int64_t suspendFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::shared_ptr<YieldInstruction> instruction;
    ~RoutineState();
};

// The scheduler of all routines; owned by the engine, exposed for the frame loop and tests.
class RoutineScheduler {
  public:
    static RoutineScheduler& Instance();
    std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    // Resumes every routine whose wait is over; `endOfFrame` selects end-of-frame waiters.
    void ResumeAll(bool endOfFrame);
    void ResumeAfterFixedStep();
    void Clear();
    size_t Count() const { return routines_.size(); }

  private:
    bool OwnerGone(const RoutineState& s) const;
    bool Ready(RoutineState& s, bool endOfFrame, bool fixedStep);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace kq
