/*
 * Runs a job's items on the waiting workers and the calling thread. Run publishes the job under
 * the mutex and raises generation_ to wake the workers; everyone then draws indices from next_.
 * The job fields are shared, so only one Run may be active at a time.
 */
#include "engine/internal/WorkerPool.h"

#include <algorithm>

namespace eng {

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

int WorkerPool::DefaultThreads(int cap) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1.
    return std::clamp(cores, 1, std::max(cap, 1));
}

void WorkerPool::TakeItems() {
    // Each fetch_add hands out an index once; those at or past count_ end the loop.
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*job_)(i);
}

void WorkerPool::Run(int count, const std::function<void(int)>& job) {
    if (workers_.empty()) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        busy_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    TakeItems();
    std::unique_lock lock(mutex_);
    // Waits for every worker, even one that got no item, because job_ points at the caller's
    // function.
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void WorkerPool::Work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
        }
        TakeItems();
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

}  // namespace eng
