// The HTTP server's worker threads: work goes to the thread that finished last, and work queued
// when the pool stops is still done.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "testservice/WorkerPool.h"

namespace kq::testing {
namespace {

using service::WorkerPool;

// Runs `work` on the pool and waits until it is done.
void RunAndWait(WorkerPool& pool, const std::function<void()>& work) {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    pool.enqueue([&] {
        work();
        std::lock_guard hold(lock);
        done = true;
        finished.notify_one();
    });
    std::unique_lock hold(lock);
    finished.wait(hold, [&] { return done; });
}

TEST(WorkerPoolTest, OneRequestAfterAnotherStaysOnOneThread) {
    WorkerPool pool(8);
    std::set<std::thread::id> threads;
    for (int i = 0; i < 50; ++i) {
        // Every thread, and the one that ran the last piece, is idle before the next comes.
        while (pool.IdleThreads() < 8) std::this_thread::yield();
        RunAndWait(pool, [&] { threads.insert(std::this_thread::get_id()); });
    }
    EXPECT_EQ(threads.size(), 1u);
}

TEST(WorkerPoolTest, WorkBeyondTheThreadsWaitsAndIsAllDoneAtShutdown) {
    std::atomic<int> done{0};
    std::set<std::thread::id> threads;
    std::mutex threadsLock;
    std::mutex gate;
    std::unique_lock closed(gate);
    WorkerPool pool(4);
    for (int i = 0; i < 40; ++i)
        pool.enqueue([&] {
            {
                std::lock_guard hold(threadsLock);
                threads.insert(std::this_thread::get_id());
            }
            std::lock_guard wait(gate);  // held shut until every piece is queued
            ++done;
        });
    closed.unlock();
    pool.shutdown();
    EXPECT_EQ(done.load(), 40);
    EXPECT_LE(threads.size(), 4u);
    pool.shutdown();  // a second stop is harmless
}

}  // namespace
}  // namespace kq::testing
