// The HTTP server's worker threads, handed work most recently idle first.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kq::service {

// A request goes to the thread that finished one last: that thread's caches (and often its core)
// still hold the store's pages and statements, where a round over every thread would find them
// cold each time. Work that finds every thread busy waits in arrival order.
class WorkerPool : public httplib::TaskQueue {
  public:
    explicit WorkerPool(size_t threads);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> work) override;
    // Runs what is queued, then ends every thread.
    void shutdown() override;
    // Threads waiting for work.
    size_t IdleThreads();

  private:
    struct Idle {
        std::condition_variable wake;
        std::function<void()> work;
    };
    void Run();

    std::mutex lock_;
    std::vector<Idle*> idle_;  // the last one went idle last
    std::deque<std::function<void()>> queued_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kq::service
