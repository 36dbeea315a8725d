// BackgroundJob: a pure function run on a thread of its own. Its result and done flag live in a
// record that the caller and the thread share, so a caller that is gone (its scene unloaded) leaves
// nothing dangling; the thread only ever writes that record. Threads are asked to stop and joined
// at Engine::Reset and at process exit, never left running unjoined.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace kq {

namespace detail {
// Starts `body` on a new thread that the engine joins later; `stop` is what Reset requests.
void LaunchBackgroundThread(std::function<void(std::stop_token)> body, std::stop_source stop);
}  // namespace detail

class BackgroundJobs {
  public:
    // Asks every running job to stop and waits for its thread.
    static void JoinAll();
    // Threads started and not yet joined.
    static std::size_t Running();
};

template <class R>
class BackgroundJob {
  public:
    BackgroundJob() = default;

    // Runs work(stop_token) -> R on a new thread. The work must not touch engine objects.
    template <class F>
    static BackgroundJob Run(F work) {
        BackgroundJob job;
        job.record_ = std::make_shared<Record>();
        std::stop_source stop;
        job.stop_ = stop;
        detail::LaunchBackgroundThread(
            [record = job.record_, work = std::move(work)](std::stop_token token) mutable {
                std::optional<R> result;
                try {
                    result = work(token);
                } catch (...) {
                    // Done without a result: an exception must not end the process.
                }
                std::lock_guard<std::mutex> hold(record->lock);
                record->result = std::move(result);
                record->done = true;
            },
            stop);
        return job;
    }

    bool valid() const { return record_ != nullptr; }
    // The thread has stored its result.
    bool done() const {
        if (!record_) return false;
        std::lock_guard<std::mutex> hold(record_->lock);
        return record_->done;
    }
    // The result, once done (read under the lock, so it is complete); none as well when the work
    // threw.
    std::optional<R> result() const {
        if (!record_) return std::nullopt;
        std::lock_guard<std::mutex> hold(record_->lock);
        if (!record_->done) return std::nullopt;
        return record_->result;
    }
    // Asks the work to stop early; its result then no longer matters.
    void Abandon() { stop_.request_stop(); }

  private:
    struct Record {
        std::mutex lock;
        bool done = false;
        std::optional<R> result;
    };
    std::shared_ptr<Record> record_;
    std::stop_source stop_{std::nostopstate};
};

}  // namespace kq
