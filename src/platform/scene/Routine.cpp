/*
 * Records what each suspended routine waits for and decides when that wait is over. Each co_await
 * stores its kind of wait, a deadline, condition or animation, and the frame it began on; Ready
 * later weighs these against the clocks, while ShowMeanwhile and ShowFrameBefore show what belongs
 * to the frames in between. A TimedRoutine owns its coroutine until Release hands it over, whereas
 * a RoutineHandle holds just an id to look up in the scheduler.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Log.h"
#include "platform/scene/detail/RoutineScheduler.h"
#include "platform/base/Time.h"

namespace dm {

// Logs the exception and lets it go no further: the routine moves on to its final suspend and ends
// as if it had returned.
void TimedRoutine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("A timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A timed routine failed");
    }
}

coro::suspend_always TimedRoutine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    suspendedFrame = Time::FrameCount();
    return {};
}
coro::suspend_always TimedRoutine::promise_type::await_transform(Seconds s) {
    wait = Wait::GameTime;
    resumeAt = Time::GameTime() + s.seconds;
    suspendedFrame = Time::FrameCount();
    return {};
}
coro::suspend_always TimedRoutine::promise_type::await_transform(RealSeconds s) {
    wait = Wait::RealTime;
    resumeAt = Time::RealTime() + s.seconds;
    suspendedFrame = Time::FrameCount();
    return {};
}
void TimedRoutine::promise_type::WaitUntil(std::function<bool()> condition, const Meanwhile* meanwhileShown,
                                          bool onEvents) {
    wait = Wait::Until;
    until = std::move(condition);
    untilOnEvents = onEvents;
    meanwhile = meanwhileShown;
    suspendedFrame = Time::FrameCount();
}

TimedRoutine::promise_type::Suspension TimedRoutine::promise_type::await_transform(Animate a) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(a.seconds > 0)) return {true};
    wait = Wait::Animate;
    // Both frames start equal, so the time of the frame that suspends is not counted.
    suspendedFrame = animatedFrame = Time::FrameCount();
    animated = 0;
    animation = a;
    if (animation.frame) (*animation.frame)(0);
    return {false};
}

// Begun on frame 10 and asked on frame 13, it adds two steps, for frames 11 and 12; asked again on
// frame 13, it adds none.
float TimedRoutine::promise_type::AnimatedBefore() const {
    // Frame by frame, as the loop it stands for would add them: frames skipped as settled all
    // had this frame's time, since only a frame that runs can change it.
    for (; animatedFrame < Time::FrameCount() - 1; ++animatedFrame) animated += Time::DeltaTime();
    return animated;
}

float TimedRoutine::promise_type::AnimatedNow() const {
    const float before = AnimatedBefore();
    // This frame's time goes into the result but not into animated, so asking twice in a frame
    // counts it once.
    return animatedFrame < Time::FrameCount() ? before + Time::DeltaTime() : before;
}

void TimedRoutine::promise_type::ShowMeanwhile() {
    if (Time::FrameCount() <= suspendedFrame) return;
    if (wait == Wait::Until && meanwhile) (*meanwhile)();
    if (wait != Wait::Animate) return;
    const float elapsed = AnimatedNow();
    if (animation.frame) (*animation.frame)(elapsed);
}

void TimedRoutine::promise_type::ShowFrameBefore() {
    // When the frame before is the one that suspended, the call with 0 has already shown it.
    if (wait != Wait::Animate || Time::FrameCount() - 1 <= suspendedFrame) return;
    const float elapsed = AnimatedBefore();
    if (animation.frame) (*animation.frame)(elapsed);
}

bool TimedRoutine::promise_type::Ready() const {
    // Never resume in the frame that suspended: every wait lasts at least until the next frame.
    if (Time::FrameCount() <= suspendedFrame) return false;
    constexpr double kEpsilon = 1e-6;  // accumulated frame times must not miss a due frame
    switch (wait) {
        case Wait::None:
        case Wait::NextFrame: return true;
        case Wait::GameTime: return Time::GameTime() + kEpsilon >= resumeAt;
        case Wait::RealTime: return Time::RealTime() + kEpsilon >= resumeAt;
        // An empty condition counts as met, so it cannot hold the routine for ever.
        case Wait::Until: return !until || until();
        case Wait::Animate: return AnimatedNow() >= animation.seconds;
    }
    return true;
}

TimedRoutine& TimedRoutine::operator=(TimedRoutine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

TimedRoutine::~TimedRoutine() {
    if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::Get().IsRunning(id_); }

void RoutineHandle::Stop() {
    if (id_ != 0) RoutineScheduler::Get().Stop(id_);
}

std::size_t RoutinesHeldForGoneOwners() { return RoutineScheduler::Get().HeldForGoneOwners(); }

}  // namespace dm
