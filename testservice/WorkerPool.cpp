// The HTTP server's worker threads, handed work most recently idle first.
#include "testservice/WorkerPool.h"

namespace kq::service {

WorkerPool::WorkerPool(size_t threads) {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    shutdown();
}

// Work goes straight to the worker that went idle last, or waits in arrival order when none is
// idle. Popping the worker under the lock keeps two callers from choosing the same one.
void WorkerPool::enqueue(std::function<void()> work) {
    std::unique_lock hold(lock_);
    if (idle_.empty()) {
        queued_.push_back(std::move(work));
        return;
    }
    Idle* worker = idle_.back();
    idle_.pop_back();
    worker->work = std::move(work);
    hold.unlock();
    worker->wake.notify_one();
}

void WorkerPool::shutdown() {
    {
        std::lock_guard hold(lock_);
        // Lets the destructor follow an earlier shutdown without joining twice.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
        for (Idle* worker : idle_) worker->wake.notify_one();
    }
    // Joined with the lock released, since workers need it to finish.
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

size_t WorkerPool::IdleThreads() {
    std::lock_guard hold(lock_);
    return idle_.size();
}

void WorkerPool::Run() {
    Idle self;
    std::unique_lock hold(lock_);
    for (;;) {
        std::function<void()> work;
        // Checked before stopping_, so queued work still runs during a shutdown.
        if (!queued_.empty()) {
            work = std::move(queued_.front());
            queued_.pop_front();
        } else if (stopping_) {
            break;
        } else {
            idle_.push_back(&self);
            self.wake.wait(hold, [&] { return bool(self.work) || stopping_; });
            if (!self.work) {
                // Woken to stop: leave the idle list first.
                std::erase(idle_, &self);
                continue;
            }
            work = std::move(self.work);
            // A moved-from function may still test true, which would end the next wait at once.
            self.work = nullptr;
        }
        hold.unlock();
        work();
        hold.lock();
    }
}

}  // namespace kq::service
