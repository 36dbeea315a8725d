// The routine scheduler: starts routines on their owner, checks their waits once per frame and ends
// them silently when their owner's object is destroyed or deactivated.
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kq {

namespace {
using Awaiter = Routine::promise_type::Awaiter;

// Runs coroutines in segments between waits. Each co_await goes through an await_transform
// overload, which records the kind of wait and its data in the routine's RoutineState; the
// scheduler's passes later test that record and resume the coroutine when it is met. Start takes
// the coroutine frame from the Routine, and Finish destroys it on normal end, stop, exception or
// loss of the owner. Scheduler list and Coroutine handles share the state, so a handle can still
// be asked about a routine that has ended.
void Suspend(RoutineState* s, Routine::WaitKind kind) {
    s->wait = kind;
    s->suspendFrame = Time::frameCount;
}
}  // namespace

// Covers a state released without Finish, which nulls the handle after destroying the frame.
RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

bool Coroutine::isRunning() const {
    return state_ && !state_->done;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

// Frees a frame that was not released to the scheduler. Its body has not run at all, because the
// coroutine starts suspended.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Awaiter Routine::promise_type::await_transform(std::nullptr_t) {
    Suspend(state, WaitKind::NextFrame);
    return {};
}

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // A zero or negative wait still gives up one frame, so a loop around it cannot spin within a
    // single frame.
    if (w.seconds <= 0) {
        Suspend(state, WaitKind::NextFrame);
        return {};
    }
    Suspend(state, WaitKind::ScaledTime);
    // Stored as a point on the scaled clock: waiting 0.5 at time 10.0 gives 10.5.
    state->until = Time::timeAsDouble + double(w.seconds);
    return {};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    if (w.seconds <= 0) {
        Suspend(state, WaitKind::NextFrame);
        return {};
    }
    Suspend(state, WaitKind::RealTime);
    state->until = Time::realtimeAsDouble + double(w.seconds);
    return {};
}

Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Suspend(state, WaitKind::EndOfFrame);
    return {};
}

Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    Suspend(state, WaitKind::FixedStep);
    return {};
}

// The predicate is not tested here but by Ready from the next frame on, so a condition that
// already holds still costs a frame.
Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Suspend(state, WaitKind::Until);
    state->predicate = std::move(w.predicate);
    return {};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    Suspend(state, WaitKind::While);
    state->predicate = std::move(w.predicate);
    return {};
}

Awaiter Routine::promise_type::await_transform(Coroutine child) {
    // A ready awaiter means no suspension: the parent runs straight on when the child has ended or
    // the handle is empty.
    if (!child.isRunning()) return {true};
    Suspend(state, WaitKind::Child);
    state->child = child.state();
    return {};
}

Awaiter Routine::promise_type::await_transform(Routine child) {
    // A routine awaited directly runs as a child on the same owner.
    Coroutine started(RoutineScheduler::Instance().Start(state->owner, std::move(child)));
    // Start has already run the child's first segment, nested inside the parent's. If the child
    // ended there, the parent continues without suspending.
    return await_transform(started);
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<YieldInstruction> instruction) {
    if (!instruction) {
        Suspend(state, WaitKind::NextFrame);
        return {};
    }
    Suspend(state, WaitKind::Instruction);
    state->instruction = std::move(instruction);
    return {};
}

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid() || !owner) return nullptr;
    auto state = std::make_shared<RoutineState>();
    // Ownership moves to the state; otherwise the Routine parameter's destructor would destroy the
    // frame too.
    state->handle = routine.release();
    // Must be set before Resume, because await_transform writes the wait through this pointer.
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->ownerSlot = owner->slot();
    state->ownerGeneration = owner->generation();
    state->ownerEpoch = owner->routineEpoch();
    routines_.push_back(state);
    // The first segment runs inside StartCoroutine.
    Resume(state);
    return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    // A frame cannot be destroyed while its own code is executing, so a routine that stops itself
    // is marked and Resume finishes it at its next suspension.
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

bool RoutineScheduler::OwnerGone(const RoutineState& s) const {
    // Checked before owner is dereferenced, since the pointer may dangle once the slot's
    // generation no longer matches.
    if (!ObjectSlots::Alive(s.ownerSlot, s.ownerGeneration)) return true;
    // A changed epoch on the owner ends the routines started under the earlier value.
    if (s.owner->routineEpoch() != s.ownerEpoch) return true;
    GameObject* go = s.owner->gameObject();
    return !go || !go->activeInHierarchy();
}

bool RoutineScheduler::Ready(RoutineState& s, bool endOfFrame, bool fixedStep) {
    using K = Routine::WaitKind;
    if (s.wait == K::EndOfFrame) return endOfFrame;
    if (s.wait == K::FixedStep) return fixedStep;
    if (endOfFrame || fixedStep) return false;
    // A wait begun in frame 12 is first tested in frame 13. Child and Instruction waits are exempt
    // and may end in the frame they began.
    if (Time::frameCount <= s.suspendFrame && s.wait != K::Child && s.wait != K::Instruction)
        return false;
    switch (s.wait) {
        case K::NextFrame:
        case K::None:
            return true;
        case K::ScaledTime:
            // A small tolerance so that sums of frame times that should reach the wait do.
            return Time::timeAsDouble + 1e-9 >= s.until;
        case K::RealTime:
            return Time::realtimeAsDouble + 1e-9 >= s.until;
        case K::Until:
        case K::While: {
            bool value = false;
            try {
                value = s.predicate ? s.predicate() : true;
            } catch (const std::exception& e) {
                Debug::LogError(std::string("exception in a routine's wait condition: ") +
                                e.what());
                // Picks the value that ends the wait for either kind: true for Until, and false
                // for While, which the return below negates. The routine then resumes instead of
                // throwing and logging every frame.
                value = s.wait == K::Until;
            }
            return s.wait == K::Until ? value : !value;
        }
        case K::Child:
            return !s.child || s.child->done;
        case K::Instruction:
            return !s.instruction || !s.instruction->keepWaiting();
        default:
            return true;
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    // The old wait is cleared before resuming because the body's next co_await fills these same
    // fields; clearing afterwards would wipe the new wait.
    s->wait = Routine::WaitKind::None;
    s->predicate = nullptr;
    s->child = nullptr;
    s->instruction = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The promise is still readable after the body has ended, because final_suspend keeps the
    // frame until Finish destroys it.
    auto& promise = s->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("routine ended by an exception: ") + e.what());
        } catch (...) {
            Debug::LogError("routine ended by an unknown exception");
        }
        promise.error = nullptr;
        Finish(*s);
        return;
    }
    if (s->handle.done() || s->stopRequested) Finish(*s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    // Set before the frame is destroyed: destructors of the coroutine's locals run then, and a
    // Stop call from one of them returns early.
    s.done = true;
    s.predicate = nullptr;
    // Drops the reference without stopping the child, which has its own entry in the list and
    // keeps running.
    s.child = nullptr;
    s.instruction = nullptr;
    if (s.handle) {
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void RoutineScheduler::ResumeAll(bool endOfFrame) {
    size_t count = routines_.size();  // routines started while resuming wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        // Copied, and reached by index, because a resumed routine may start another and make the
        // vector reallocate.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        if (Ready(*s, endOfFrame, false)) Resume(s);
    }
    if (!endOfFrame) {
        // Ended entries are removed after the loop, so indexes stay valid during it. Those that
        // end in the other passes stay in Count() until this runs.
        std::erase_if(routines_, [](const auto& s) { return s->done; });
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        // The wait kind is the whole condition, with no frame check, so a routine that waits again
        // can resume at several fixed steps within one frame.
        if (s->done || s->wait != Routine::WaitKind::FixedStep) continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        Resume(s);
    }
}

void RoutineScheduler::Clear() {
    // Finishing each state first makes Coroutine handles still held elsewhere report that they are
    // not running.
    for (auto& s : routines_) Finish(*s);
    routines_.clear();
}

}  // namespace kq
