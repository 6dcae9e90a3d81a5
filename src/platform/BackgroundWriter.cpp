/*
 * Takes file writes off the frame. Write queues a job, one worker thread stores it, and LateFrame,
 * Flush or the destructor calls the outcomes, never the worker. The mutex guards the queue, the
 * finished list and both flags. With no writer registered, as in the browser, Write stores at once
 * and calls the outcome before returning.
 */
#include "platform/BackgroundWriter.h"

#include <utility>

namespace platform {
namespace {

BackgroundWriter* g_writer = nullptr;

// In the browser a new thread would take one of the page's fixed pool, which the renderer's
// bands wait on (docs/web.md): writes stay on the frame there.
constexpr bool kThreads =
#if defined(__EMSCRIPTEN__)
    false;
#else
    true;
#endif

}  // namespace

BackgroundWriter::BackgroundWriter() {
    if (!kThreads) return;
    thread_ = std::thread([this] { Work(); });
    g_writer = this;
}

BackgroundWriter::~BackgroundWriter() {
    // Cleared first, so an outcome that writes again during the last delivery stores directly
    // instead of joining a queue nobody serves.
    if (g_writer == this) g_writer = nullptr;
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        // Returns once the queue is drained: stopping loses no write.
        thread_.join();
    }
    Deliver();
}

void BackgroundWriter::Write(std::filesystem::path path, std::string bytes, Outcome outcome) {
    if (g_writer == nullptr) {
        const StorageStatus status = Storage::WriteAll(path, bytes);
        if (outcome) outcome(status);
        return;
    }
    Job job{std::move(path), std::move(bytes), {}};
    if (outcome) job.outcomes.push_back(std::move(outcome));
    g_writer->Queue(std::move(job));
}

void BackgroundWriter::Queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        for (Job& queued : waiting_) {
            if (queued.path != job.path) continue;
            // Later bytes replace those still waiting, and every outcome gets the one result. A
            // job being written has left the queue, so a new write to its path follows it.
            queued.bytes = std::move(job.bytes);
            for (Outcome& o : job.outcomes) queued.outcomes.push_back(std::move(o));
            return;
        }
        waiting_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and every write is done
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Set under the lock that took the job, so Idle cannot miss a write in progress.
        writing_ = true;
        lock.unlock();
        StorageStatus status = Storage::WriteAll(job.path, job.bytes);
        lock.lock();
        writing_ = false;
        done_.push_back({std::move(status), std::move(job.outcomes)});
        changed_.notify_all();
    }
}

void BackgroundWriter::Flush() {
    if (g_writer == nullptr) return;
    g_writer->WaitIdle();
    // Writes queued by these outcomes are not waited for.
    g_writer->Deliver();
}

bool BackgroundWriter::Idle() {
    if (g_writer == nullptr) return true;
    std::lock_guard lock(g_writer->mutex_);
    return g_writer->waiting_.empty() && !g_writer->writing_;
}

void BackgroundWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void BackgroundWriter::LateFrame() { Deliver(); }

// The outcomes are called without the lock: one may write again.
void BackgroundWriter::Deliver() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (const Done& d : done) {
        for (const Outcome& outcome : d.outcomes) outcome(d.status);
    }
}

}  // namespace platform
