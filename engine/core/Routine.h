#pragma once

#include "engine/core/CoroutineSupport.h"
#include <exception>
#include <utility>

namespace tw {

// What a suspended routine is waiting for.
enum class WaitKind { None, GameSeconds, RealSeconds, EndOfFrame, NextFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
};

// A multi-frame routine: a coroutine that the engine resumes when its wait is over.
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds{0.5f}; } }
class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        bool failed = false;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Game time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds}}; }
};

// Real time: runs on while the game is paused by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds}}; }
};

// After this frame's late updates, before destroyed objects are removed and the frame is drawn.
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0}}; }
};

// The routine phase of the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0}}; }
};

} // namespace tw
