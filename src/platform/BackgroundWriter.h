#pragma once
// Whole files written off the frame. Each write is Storage::WriteAll as ever — a temporary
// file, flushed to disk, renamed over the target, so the file on disk is the old one or the
// whole new one — but while a BackgroundWriter lives (the program adds one to its engine) it
// is done on a thread of its own: a save's two flushes to disk take a millisecond on a quiet
// disk and up to 80 ms while other programs write, and on the frame thread that was a hitch
// at every stage's end (docs/performance.md). Writes of one file are done in the order given;
// one still waiting when a newer one comes is dropped for it, the newer holding all of it.
// Each write's outcome is handed to its caller on the frame thread, in the writer's LateFrame
// (or in Flush). Without a writer (tests, tools), and in the browser, a write is done at once
// and its outcome handed over before Write returns. The writer's end waits for every write it
// was given: nothing is lost on quit.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "platform/Storage.h"

namespace platform {

class BackgroundWriter : public eng::EngineSystem {
public:
    using Outcome = std::function<void(const StorageStatus&)>;

    BackgroundWriter();
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    static void Write(std::filesystem::path path, std::string bytes, Outcome outcome);
    // Waits until every write given so far is on the disk, then hands over the outcomes (the
    // program going to the background, or ending).
    static void Flush();
    // Whether every write given so far is done (true without a writer): a scene that shows
    // what was saved waits for it behind its cover, without holding up the frame.
    static bool Idle();

    void LateFrame() override;

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::vector<Outcome> outcomes;  // of this write and of those it replaced
    };
    struct Done {
        StorageStatus status;
        std::vector<Outcome> outcomes;
    };
    void Queue(Job job);
    void Work();
    void WaitIdle();
    void Deliver();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<Done> done_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
