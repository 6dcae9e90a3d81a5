#pragma once
// Runs the timed routines and delayed calls of all components, in the routine phase of the
// frame loop (after Update).
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace eng {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Start(Component& owner, Routine routine);
    void StopAll(Component& owner);
    void Invoke(Component& owner, int method, float delay);
    void CancelInvoke(Component& owner, int method);  // method < 0: all of owner's calls
    bool IsInvoking(const Component& owner, int method) const;
    void Forget(Component& owner);  // owner is being destroyed

    void Tick();
    size_t routineCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        bool stopped;
    };
    struct Call {
        Component* owner;
        int method;
        double due;
        bool pending;
    };
    static bool Ready(const Routine::promise_type& leaf);
    void Resume(size_t index);
    void Finish(size_t index);

    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    std::vector<size_t> running_;  // entry indices being resumed (innermost last)
};

}  // namespace eng
