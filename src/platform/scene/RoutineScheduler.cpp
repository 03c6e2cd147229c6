/*
 * Keeps started coroutines and delayed operation calls in two lists and advances whatever is due
 * each time RunDue is called. Owners are stored by object id and looked up again before use, so an
 * entry never holds a pointer to a destroyed behaviour. Stopping only marks a routine; Collect
 * then frees the marked ones, except one that is executing at that moment. This lets routines
 * start or stop others, or themselves, while the scheduler is working.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/NodeBehaviour.h"
#include "platform/base/Time.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler s;
    return s;
}

RoutineHandle RoutineScheduler::Start(NodeBehaviour& owner, TimedRoutine routine) {
    // From here the scheduler must destroy the coroutine itself, as the parameter no longer owns
    // it.
    TimedRoutine::Handle h = routine.Release();
    if (!h) return {};
    auto r = std::make_unique<Running>(Running{nextId_++, owner.GetInstanceID(), h});
    // Stays valid if the first step starts further routines: the vector may reallocate, but the
    // Running object it points to does not move.
    Running& ref = *r;
    routines_.push_back(std::move(r));
    Resume(ref);
    // The routine ended, or was stopped, during its first step, so there is nothing left for a
    // handle to name.
    if (ref.stopped) {
        Collect();
        return {};
    }
    return RoutineHandle(ref.id);
}

void RoutineScheduler::Resume(Running& r) {
    // While this is set, Collect leaves the entry alone; destroying a coroutine that is executing
    // is undefined behaviour.
    r.resuming = true;
    r.h.resume();
    r.resuming = false;
    if (r.h.done()) r.stopped = true;
}

bool RoutineScheduler::IsRunning(long id) const {
    for (auto& r : routines_)
        if (r->id == id) return !r->stopped;
    return false;
}

void RoutineScheduler::Stop(long id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
    Collect();
}

void RoutineScheduler::StopAllOf(const NodeBehaviour& owner) {
    // Marking comes first and erasing after, so the loop never walks a list that is changing.
    for (auto& r : routines_)
        if (r->owner == owner.GetInstanceID()) r->stopped = true;
    Collect();
}

void RoutineScheduler::Collect() {
    // A routine that stops itself is destroyed once it has suspended again.
    for (auto it = routines_.begin(); it != routines_.end();) {
        Running& r = **it;
        if (r.stopped && !r.resuming) {
            r.h.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

void RoutineScheduler::Invoke(NodeBehaviour& owner, const std::string& op, float delay) {
    delayed_.push_back({owner.GetInstanceID(), op, Time::GameTime() + delay});
}

void RoutineScheduler::CancelInvoke(const NodeBehaviour& owner, const std::string& op) {
    std::erase_if(delayed_, [&](const Delayed& d) {
        // An empty name matches each delayed call of this owner.
        return d.owner == owner.GetInstanceID() && (op.empty() || d.op == op);
    });
}

bool RoutineScheduler::IsInvoking(const NodeBehaviour& owner, const std::string& op) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const Delayed& d) { return d.owner == owner.GetInstanceID() && d.op == op; });
}

void RoutineScheduler::RunDue() {
    constexpr double kEpsilon = 1e-6;
    // Delayed calls, earliest first; calls scheduled while running wait for a later frame.
    std::vector<Delayed> due;
    // Due calls leave the list before any runs, so an operation may schedule or cancel without
    // upsetting this loop. One that schedules itself with delay 0 runs at the next RunDue, not
    // endlessly in this one.
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= Time::GameTime() + kEpsilon) {
            due.push_back(*it);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // Stable, so calls with the same due time run in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    for (auto& d : due) {
        // Looked up just before each call, because an earlier call in this batch may have
        // destroyed the owner.
        auto* owner = dynamic_cast<NodeBehaviour*>(Object::FindLive(d.owner));
        if (owner && !owner->IsPendingDestroy()) TypeRegistry::Call(*owner, d.op);
    }

    // Routines in the order they were started; those started meanwhile wait for the next frame.
    std::vector<long> ids;
    // Ids rather than pointers or iterators: a resumed routine can stop others, which erases their
    // entries, or start new ones, which can reallocate the list.
    for (auto& r : routines_) ids.push_back(r->id);
    for (long id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r->id == id; });
        if (it == routines_.end()) continue;
        Running& r = **it;
        if (r.stopped) continue;
        auto* owner = dynamic_cast<NodeBehaviour*>(Object::FindLive(r.owner));
        if (!owner || owner->IsPendingDestroy()) {
            r.stopped = true;
            continue;
        }
        if (!r.h.promise().Ready()) continue;
        Resume(r);
    }
    Collect();
}

// Must not run from inside a routine, since it destroys coroutines without checking `resuming`.
// nextId_ is not reset, so handles from before never match a later routine.
void RoutineScheduler::Clear() {
    for (auto& r : routines_) r->h.destroy();
    routines_.clear();
    delayed_.clear();
}

}  // namespace dm
