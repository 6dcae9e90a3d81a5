#pragma once
// Timed routines as C++20 coroutines. A function returning Routine may co_await
//   WaitSeconds{t}      game time (frozen while the time scale is 0)
//   WaitRealSeconds{t}  real time
//   NextFrame{}         the next frame's routine phase
//   WaitUntil{pred}     the first routine phase in which pred() is true
//   another Routine     runs it to its end, then continues (nested routine)
// A routine is started by a component (Component::StartRoutine), runs synchronously up to
// its first wait, and from then on resumes in the routine phase of the frame loop, after
// Update. It ends with its owner: StopAllRoutines, deactivating the owner's object, or
// destroying it. A wait is never satisfied in the frame it was issued.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/internal/StdCompat.h"  // <coroutine>

namespace eng {

class Component;

enum class WaitKind : uint8_t { None, Frame, GameTime, RealTime, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        uint64_t issuedFrame = 0;
        std::function<bool()> predicate;
        promise_type* child = nullptr;   // innermost running routine is the leaf
        std::coroutine_handle<> parent;  // resumed when this nested routine ends

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine from another runs it nested.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
    void await_resume() noexcept {}

private:
    Handle h_;
};

// Waits record themselves on the awaiting routine's promise; the scheduler checks them.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
