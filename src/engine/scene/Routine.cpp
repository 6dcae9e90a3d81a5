/*
 * Links nested routines and records what a suspended one waits for. Each wait writes its kind,
 * limit and frame to the awaiting promise, while entering or leaving a nested routine passes
 * control straight to the other coroutine and updates the child link.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto parent = h.promise().parent;
    if (parent) {
        // The parent handle is stored without its type; rebuilding it is valid because
        // Routine::await_suspend sets it from a handle to the same promise type.
        auto p = Routine::Handle::from_address(parent.address());
        p.promise().child = nullptr;
        return parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
    awaiting.promise().child = &h_.promise();
    // Clears the parent's previous wait, which would otherwise linger while the child runs.
    awaiting.promise().wait = WaitKind::None;
    h_.promise().parent = awaiting;
    return h_;  // start the nested routine now; it runs up to its first wait
}

namespace {
void Record(Routine::Handle h, WaitKind kind, double until) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = until;
    p.issuedFrame = Time::frameCount();
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    // Stored as a point in time: 2 seconds awaited at time 10 gives 12.
    Record(h, WaitKind::GameTime, Time::time() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Record(h, WaitKind::RealTime, Time::unscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Record(h, WaitKind::Frame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Record(h, WaitKind::Until, 0);
    h.promise().predicate = std::move(predicate);
}

}  // namespace eng
