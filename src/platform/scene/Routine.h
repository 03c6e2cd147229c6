#pragma once
// Timed routines: C++20 coroutines that a behaviour starts and the engine resumes once per
// frame, after the every-frame steps. Inside one:
//
//     co_await NextFrame{};          // resume on the next frame
//     co_await Seconds{0.4f};        // game seconds (scaled by Time::TimeScale)
//     co_await RealSeconds{1};       // real seconds
//     co_await Until{[&]{ return done; }};
//
// The first step runs at once, inside StartRoutine. A routine stops when it returns, when
// stopped through its handle, or when its behaviour's node is destroyed or deactivated.
#include <cstddef>
#include <exception>
#include <functional>

#include "platform/base/Coroutine.h"

namespace dm {

struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> condition;
};

class TimedRoutine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, GameTime, RealTime, Until };
        Wait wait = Wait::None;
        double resumeAt = 0;
        long suspendedFrame = 0;
        std::function<bool()> until;

        TimedRoutine get_return_object() { return TimedRoutine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(Seconds s);
        coro::suspend_always await_transform(RealSeconds s);
        coro::suspend_always await_transform(Until u);
        // Whether the wait set by the last co_await is over at this frame.
        bool Ready() const;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    TimedRoutine(TimedRoutine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    TimedRoutine& operator=(TimedRoutine&& o) noexcept;
    ~TimedRoutine();
    TimedRoutine(const TimedRoutine&) = delete;

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit TimedRoutine(Handle h) : h_(h) {}
    Handle h_;
};

// A weak handle to a running routine; empty for a routine that ended in its first step.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(long id) : id_(id) {}
    bool IsRunning() const;
    // Stops the routine; does nothing when it has already ended.
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    long Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    long id_ = 0;
};

// Routines and delayed calls still held for an owner that is gone: none, as destruction stops and
// cancels them; the monkey and soak runs check it after every frame.
std::size_t RoutinesHeldForGoneOwners();

}  // namespace dm
