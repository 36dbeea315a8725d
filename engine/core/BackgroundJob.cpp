// The engine's list of background threads: reaped when finished, joined at Reset and at exit.
#include "engine/core/BackgroundJob.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace kq {

namespace {

// Keeps the background threads in one list under a mutex, each with its stop source and a flag it
// raises when its body has returned. Starting a job or asking for the count first clears out the
// finished ones. Stopping is a request, so a body that ignores its token holds up JoinAll until it
// returns.
struct Worker {
    std::thread thread;
    std::stop_source stop;
    std::shared_ptr<std::atomic<bool>> finished;
};

class Registry {
  public:
    ~Registry() { JoinAll(); }

    void Add(Worker worker) {
        std::lock_guard<std::mutex> hold(lock_);
        ReapLocked();
        workers_.push_back(std::move(worker));
    }

    void JoinAll() {
        std::vector<Worker> workers;
        {
            std::lock_guard<std::mutex> hold(lock_);
            // The list is taken out under the lock and waited on without it; otherwise a body that
            // starts another job would block on the lock while this waits for that body.
            workers.swap(workers_);
        }
        // All are asked before any is joined, so they wind down side by side.
        for (Worker& w : workers) w.stop.request_stop();
        for (Worker& w : workers)
            if (w.thread.joinable()) w.thread.join();
    }

    std::size_t Running() {
        std::lock_guard<std::mutex> hold(lock_);
        ReapLocked();
        return workers_.size();
    }

  private:
    // Joins threads whose body has returned (the join then only waits for the thread's exit).
    void ReapLocked() {
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->finished->load()) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex lock_;
    std::vector<Worker> workers_;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void detail::LaunchBackgroundThread(std::function<void(std::stop_token)> body,
                                    std::stop_source stop) {
    // A static local, so the hook is added once, at the first launch.
    static const int resetHook =
        Engine::AddHook(FramePhase::Reset, [] { BackgroundJobs::JoinAll(); });
    (void)resetHook;
    // Shared, because the thread writes the flag while the list reads it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The token is taken here, before `stop` is moved into the Worker.
    std::thread thread([body = std::move(body), token = stop.get_token(), finished] {
        body(token);
        finished->store(true);
    });
    TheRegistry().Add(Worker{std::move(thread), std::move(stop), std::move(finished)});
}

void BackgroundJobs::JoinAll() {
    TheRegistry().JoinAll();
}

std::size_t BackgroundJobs::Running() {
    return TheRegistry().Running();
}

}  // namespace kq
