// Background jobs: results handed over under the lock, abandoned work, and threads joined at
// Engine::Reset whatever their caller did.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/BackgroundJob.h"
#include "engine/core/Engine.h"

namespace kq {
namespace {

// Real threads: the one place a test waits on the wall clock, briefly.
template <class R>
bool WaitDone(const BackgroundJob<R>& job) {
    for (int i = 0; i < 2000 && !job.done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return job.done();
}

TEST(BackgroundJob, HandsOverTheResultOnceDone) {
    std::atomic<bool> release{false};
    auto job = BackgroundJob<std::vector<int>>::Run([&](std::stop_token) {
        while (!release.load()) std::this_thread::yield();
        return std::vector<int>{1, 2, 3};
    });
    EXPECT_FALSE(job.done());
    EXPECT_FALSE(job.result());
    release = true;
    ASSERT_TRUE(WaitDone(job));
    EXPECT_EQ(job.result(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(BackgroundJob<int>().valid());
    EXPECT_FALSE(BackgroundJob<int>().done());
}

TEST(BackgroundJob, WorkThatThrowsEndsDoneWithoutAResult) {
    auto job = BackgroundJob<int>::Run(
        [](std::stop_token) -> int { throw std::runtime_error("out of boards"); });
    ASSERT_TRUE(WaitDone(job));
    EXPECT_FALSE(job.result());
}

TEST(BackgroundJob, ResetStopsAndJoinsWorkWhoseCallerIsGone) {
    std::atomic<int> stoppedEarly{0};
    {
        // The callers drop their handles at once, as a scene unloaded mid-search does.
        for (int i = 0; i < 4; ++i)
            BackgroundJob<int>::Run([&](std::stop_token stop) {
                while (!stop.stop_requested()) std::this_thread::yield();
                ++stoppedEarly;
                return 0;
            });
    }
    EXPECT_GE(BackgroundJobs::Running(), 4u);
    Engine::Reset();
    EXPECT_EQ(stoppedEarly.load(), 4);
    EXPECT_EQ(BackgroundJobs::Running(), 0u);
}

TEST(BackgroundJob, AbandonAsksTheWorkToStop) {
    auto job = BackgroundJob<bool>::Run([](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        return true;
    });
    job.Abandon();
    ASSERT_TRUE(WaitDone(job));
    EXPECT_EQ(job.result(), true);
    // Finished threads are joined as they are counted.
    EXPECT_EQ(BackgroundJobs::Running(), 0u);
}

}  // namespace
}  // namespace kq
