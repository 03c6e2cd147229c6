#pragma once
// Timed routines: C++20 coroutines that a behaviour starts and the engine resumes once per
// frame, after the every-frame steps. Inside one:
//
//     co_await NextFrame{};          // resume on the next frame
//     co_await Seconds{0.4f};        // game seconds (scaled by Time::TimeScale)
//     co_await RealSeconds{1};       // real seconds
//     co_await Until{[&]{ return done; }};  // captures references and plain values only
//     co_await UntilEvent{[&]{ return done; }};  // the same, for what only events make true
//     const Animation fill = [&](float t) { bar->fillAmount = t / 0.5f; };
//     co_await Animate{0.5f, &fill};
//
// A condition only reads: it is asked once a frame from the next frame on, and may be asked
// more than once in a frame. A run that skips settled frames (Engine::SetSkipSettledFrames)
// asks an Until's on every frame, skipped or not, as the clocks may make it true; an
// UntilEvent's only on the frames that run and on those a sound ends in.
//
// The first step runs at once, inside StartRoutine. A routine stops when it returns, when
// stopped through its handle, or when its behaviour's node is destroyed or deactivated.
#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>

#include "platform/base/Coroutine.h"

namespace dm {

struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
// What shows while a condition is waited for, set on each frame that runs before it holds (a
// run that skips settled frames does not wait for it). A named local of the routine, as below.
using Meanwhile = std::function<void()>;
// The condition is kept by value, so it must capture only references, pointers and plain
// values: GCC 12 destroys an awaited value twice, which frees anything it owns twice.
template <class Condition>
struct Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "a condition waited for may capture only references, pointers and plain values");
    Condition condition;
    const Meanwhile* meanwhile = nullptr;
};
template <class Condition>
Until(Condition) -> Until<Condition>;
template <class Condition>
Until(Condition, const Meanwhile*) -> Until<Condition>;
// A condition that only events make true: what a frame that runs does (code, input) or a
// sound's end (a clip played out), never the clocks alone.
template <class Condition>
struct UntilEvent : Until<Condition> {};
template <class Condition>
UntilEvent(Condition) -> UntilEvent<Condition>;
template <class Condition>
UntilEvent(Condition, const Meanwhile*) -> UntilEvent<Condition>;
// An animation of what only shows: calls `frame` with the game seconds since the wait began, at
// once with 0, then once a frame with this frame's time added (as a loop that adds
// Time::DeltaTime() each frame counts), until the time reaches `seconds`; the routine then
// resumes, on that frame, without a call. Nothing when `seconds` is not above 0. A run that skips
// settled frames (Engine::SetSkipSettledFrames) calls `frame` only on the frames it runs, with
// the time it would have had, and still resumes the routine on the frame the time runs out; the
// first frame that runs after skipped ones first calls it with the time of the frame before, so
// that frame's input and steps meet what it moves where they would with every frame run.
// `frame` is a named local of the routine, so it outlives the wait; the awaited value holds
// only its address, as an awaited value must own nothing (see Until).
using Animation = std::function<void(float elapsed)>;
struct Animate {
    float seconds;
    const Animation* frame;
};

class TimedRoutine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, GameTime, RealTime, Until, Animate };
        // Suspends unless `ready`.
        struct Suspension {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(coro::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Wait wait = Wait::None;
        double resumeAt = 0;
        long suspendedFrame = 0;
        std::function<bool()> until;
        bool untilOnEvents = false;  // an UntilEvent
        const Meanwhile* meanwhile = nullptr;
        Animate animation{0, nullptr};  // the frame it calls is the routine's
        // The animation's time at animatedFrame, at most the frame before this one: brought up
        // to date whenever it is asked, so a long run of skipped frames is added up once, not
        // again on every frame of it.
        mutable float animated = 0;
        mutable long animatedFrame = 0;
        float AnimatedBefore() const;

        TimedRoutine get_return_object() { return TimedRoutine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(Seconds s);
        coro::suspend_always await_transform(RealSeconds s);
        template <class Condition>
        coro::suspend_always await_transform(const Until<Condition>& u) {
            // A copy of its own: the awaited value goes when the wait is over.
            WaitUntil(u.condition, u.meanwhile, false);
            return {};
        }
        template <class Condition>
        coro::suspend_always await_transform(const UntilEvent<Condition>& u) {
            WaitUntil(u.condition, u.meanwhile, true);
            return {};
        }
        void WaitUntil(std::function<bool()> condition, const Meanwhile* meanwhileShown, bool onEvents);
        // Whether a run that skips frames must ask, on each frame it skips, whether this wait is
        // over: a condition the clocks may make true, or an animation.
        bool AskedWhileSkipping() const { return wait == Wait::Animate || (wait == Wait::Until && !untilOnEvents); }
        Suspension await_transform(Animate a);
        // Whether the wait set by the last co_await is over at this frame.
        bool Ready() const;
        // An animation's time at this frame.
        float AnimatedNow() const;
        // On a frame that the wait is not over: an animation's frame, or what shows meanwhile.
        void ShowMeanwhile();
        // On the first frame that runs after skipped ones: an animation's frame as it was on
        // the frame before this one.
        void ShowFrameBefore();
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
