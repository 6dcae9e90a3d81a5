#pragma once
// A few threads that share out the items of a job and return when all are done: the
// software renderer's bands. The caller's thread works too; with one thread the job simply
// runs in order on the caller's. Threads start once and wait between jobs.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    explicit WorkerPool(int threads);  // counting the caller's
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // job(i) for every i in [0, count); items must not depend on each other.
    void Run(int count, const std::function<void(int)>& job);
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // The machine's cores, capped: more threads than bands of work only wait on each other.
    static int DefaultThreads(int cap);

private:
    void Work();
    void TakeItems();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;
    unsigned generation_ = 0;
    bool stop_ = false;
};

}  // namespace eng
