/*
 * Resumes coroutines and fires delayed calls on behalf of components. Start runs a routine at once
 * until it first suspends; from then on Tick resumes it whenever Ready finds its wait met, and
 * afterwards makes the calls that are due. Entries are addressed by index because resumed code may
 * start more routines and grow the vector, and they are erased only after Tick's loop.
 */
#include "engine/internal/Scheduler.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/scene/Component.h"

namespace eng {

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

void Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    entries_.push_back({routine.release(), &owner, false});
    ++owner.routineCount_;
    Resume(entries_.size() - 1);
}

void Scheduler::Resume(size_t index) {
    running_.push_back(index);
    // A routine waiting on another has it as its child, so the innermost one is resumed.
    Routine::promise_type* leaf = &entries_[index].handle.promise();
    while (leaf->child != nullptr) leaf = leaf->child;
    Routine::Handle::from_promise(*leaf).resume();
    running_.pop_back();
    Entry& e = entries_[index];  // re-read: the routine may have started others
    // A routine stopped during its own run was only marked by StopAll; it is destroyed here, now
    // that it has suspended.
    if (e.stopped || e.handle.done()) Finish(index);
}

void Scheduler::Finish(size_t index) {
    Entry& e = entries_[index];
    if (!e.handle) return;
    e.handle.destroy();
    e.handle = {};
    if (!e.stopped) {
        e.stopped = true;
    }
    --e.owner->routineCount_;
}

void Scheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner != &owner || !e.handle || e.stopped) continue;
        e.stopped = true;
        // A routine cannot be destroyed while it runs; it ends when it next suspends.
        bool running = std::find(running_.begin(), running_.end(), i) != running_.end();
        if (!running) Finish(i);
    }
}

bool Scheduler::Ready(const Routine::promise_type& leaf) {
    // Whatever the wait, it holds until a frame later than the one that issued it, even if its
    // time has already come.
    if (leaf.issuedFrame >= Time::frameCount()) return false;
    switch (leaf.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::GameTime:
            return Time::time() >= leaf.until - 1e-9;
        case WaitKind::RealTime:
            return Time::unscaledTime() >= leaf.until - 1e-9;
        case WaitKind::Until:
            return leaf.predicate && leaf.predicate();
    }
    return false;
}

void Scheduler::Tick() {
    // Routines started during the loop lie beyond this count; Start has already run them once.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || !entries_[i].handle) continue;
        const Routine::promise_type* leaf = &entries_[i].handle.promise();
        while (leaf->child != nullptr) leaf = leaf->child;
        if (Ready(*leaf)) Resume(i);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });

    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (!calls_[i].pending || Time::time() < calls_[i].due - 1e-9) continue;
        // Cleared before the call, so IsInvoking no longer reports it inside the method, and a
        // repeat Invoke from there adds a new call that waits for a later Tick.
        calls_[i].pending = false;
        Component* owner = calls_[i].owner;
        owner->methods_[calls_[i].method].second();
    }
    std::erase_if(calls_, [](const Call& c) { return !c.pending; });
}

void Scheduler::Invoke(Component& owner, int method, float delay) {
    calls_.push_back({&owner, method, Time::time() + std::max(0.0f, delay), true});
}

void Scheduler::CancelInvoke(Component& owner, int method) {
    for (auto& c : calls_) {
        if (c.owner == &owner && (method < 0 || c.method == method)) c.pending = false;
    }
}

bool Scheduler::IsInvoking(const Component& owner, int method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.pending && c.owner == &owner && (method < 0 || c.method == method);
    });
}

void Scheduler::Forget(Component& owner) {
    StopAll(owner);
    CancelInvoke(owner, -1);
}

size_t Scheduler::routineCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

}  // namespace eng
