#include "platform/scene/detail/RoutineScheduler.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {
namespace {
constexpr double kEpsilon = 1e-6;  // accumulated frame times must not miss a due frame

// The owner of a routine or call, or null once it has been destroyed or is about to be. Owners
// are behaviours and identifiers are never reused (a registry slot is, under a new one), so a live
// object of this one is the owner.
NodeBehaviour* LiveOwner(ObjectId owner) {
    auto* b = static_cast<NodeBehaviour*>(Object::FindLive(owner));
    return b && !b->IsPendingDestroy() ? b : nullptr;
}
}  // namespace

std::size_t RoutineScheduler::OwnerIndex::Add(ObjectId owner, long id) {
    auto& list = lists_[owner];
    list.push_back(id);
    return list.size() - 1;
}

long RoutineScheduler::OwnerIndex::Remove(ObjectId owner, std::size_t slot) {
    auto it = lists_.find(owner);
    auto& list = it->second;
    long moved = 0;
    if (slot + 1 < list.size()) {
        moved = list.back();
        list[slot] = moved;
    }
    list.pop_back();
    if (list.empty()) lists_.erase(it);
    return moved;
}

const std::vector<long>* RoutineScheduler::OwnerIndex::Of(ObjectId owner) const {
    // Asked for every behaviour a scene switches off or destroys, mostly of an empty index.
    if (lists_.empty()) return nullptr;
    auto it = lists_.find(owner);
    return it == lists_.end() ? nullptr : &it->second;
}

void RoutineScheduler::WakeQueue::Push(double at, long id) {
    heap_.push_back({at, id});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

template <class Live>
void RoutineScheduler::WakeQueue::TakeDue(double now, const Live& live, std::vector<long>& out) {
    while (!heap_.empty() && heap_.front().at <= now + kEpsilon) {
        long id = heap_.front().id;
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        heap_.pop_back();
        if (live(id)) out.push_back(id);
    }
}

bool RoutineScheduler::WakeQueue::AnyDue(double now) const { return !heap_.empty() && heap_.front().at <= now + kEpsilon; }

template <class Live>
void RoutineScheduler::WakeQueue::Prune(std::size_t liveCount, const Live& live) {
    if (heap_.size() <= 2 * liveCount + 64) return;
    std::erase_if(heap_, [&](const Entry& e) { return !live(e.id); });
    std::make_heap(heap_.begin(), heap_.end(), Later);
}

RoutineHandle RoutineScheduler::Start(NodeBehaviour& owner, TimedRoutine routine) {
    TimedRoutine::Handle h = routine.Release();
    if (!h) return {};
    const long id = nextId_++;
    Running& r = routines_.emplace(id, Running{owner.GetInstanceID(), h}).first->second;
    r.ownerSlot = routineOwners_.Add(r.owner, id);
    Resume(r);  // may start and stop others: elements of the map keep their address
    if (r.stopped) {
        Finish(id);
        return {};
    }
    Place(id, r);
    return RoutineHandle(id);
}

void RoutineScheduler::Resume(Running& r) {
    r.resuming = true;
    r.h.resume();
    r.resuming = false;
    if (r.h.done()) r.stopped = true;
}

void RoutineScheduler::Show(Running& r, void (TimedRoutine::promise_type::*step)()) {
    // What shows is the routine's own step: one that stops its routine ends it once it is over.
    r.resuming = true;
    (r.h.promise().*step)();
    r.resuming = false;
}

void RoutineScheduler::Place(long id, const Running& r) {
    const auto& promise = r.h.promise();
    using Wait = TimedRoutine::promise_type::Wait;
    if (promise.wait == Wait::GameTime) gameTimeWaits_.Push(promise.resumeAt, id);
    else if (promise.wait == Wait::RealTime) realTimeWaits_.Push(promise.resumeAt, id);
    else {
        polled_.push_back(id);
        if (promise.AskedWhileSkipping()) askedWhileSkipping_.push_back(id);
    }
}

void RoutineScheduler::Finish(long id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    Running r = it->second;
    routines_.erase(it);
    if (long moved = routineOwners_.Remove(r.owner, r.ownerSlot)) routines_.at(moved).ownerSlot = r.ownerSlot;
    r.h.destroy();  // last: the routine's locals may stop other routines as they go
}

bool RoutineScheduler::IsRunning(long id) const {
    auto it = routines_.find(id);
    return it != routines_.end() && !it->second.stopped;
}

void RoutineScheduler::Stop(long id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.resuming) it->second.stopped = true;
    else Finish(id);
}

void RoutineScheduler::StopAllOf(const NodeBehaviour& owner) {
    const std::vector<long>* list = routineOwners_.Of(owner.GetInstanceID());
    if (!list) return;
    std::vector<long> ids = *list;
    for (long id : ids) Stop(id);
}

void RoutineScheduler::Invoke(NodeBehaviour& owner, const std::string& op, float delay) {
    const long id = nextCall_++;
    Delayed& d = delayed_.emplace(id, Delayed{owner.GetInstanceID(), op, Time::GameTime() + delay}).first->second;
    d.ownerSlot = delayedOwners_.Add(d.owner, id);
    delayedWaits_.Push(d.due, id);
}

void RoutineScheduler::CancelInvoke(const NodeBehaviour& owner, const std::string& op) {
    const std::vector<long>* list = delayedOwners_.Of(owner.GetInstanceID());
    if (!list) return;
    std::vector<long> ids = *list;
    for (long id : ids) {
        Delayed& d = delayed_.at(id);
        if (!op.empty() && d.op != op) continue;
        if (long moved = delayedOwners_.Remove(d.owner, d.ownerSlot)) delayed_.at(moved).ownerSlot = d.ownerSlot;
        delayed_.erase(id);
    }
}

bool RoutineScheduler::IsInvoking(const NodeBehaviour& owner, const std::string& op) const {
    const std::vector<long>* list = delayedOwners_.Of(owner.GetInstanceID());
    return list && std::any_of(list->begin(), list->end(), [&](long id) { return delayed_.at(id).op == op; });
}

void RoutineScheduler::RunDue() {
    RunDueCalls();
    RunDueRoutines();
}

void RoutineScheduler::RunDueCalls() {
    // Calls scheduled while these run wait for a later frame, even when due now.
    auto live = [this](long id) { return delayed_.contains(id); };
    delayedWaits_.Prune(delayed_.size(), live);
    delayedWaits_.TakeDue(Time::GameTime(), live, dueIds_);
    for (long id : dueIds_) {
        auto it = delayed_.find(id);
        Delayed& d = it->second;
        if (long moved = delayedOwners_.Remove(d.owner, d.ownerSlot)) delayed_.at(moved).ownerSlot = d.ownerSlot;
        dueCalls_.push_back(std::move(d));
        delayed_.erase(it);
    }
    dueIds_.clear();
    for (auto& d : dueCalls_)
        if (NodeBehaviour* owner = LiveOwner(d.owner)) TypeRegistry::Call(*owner, d.op);
    dueCalls_.clear();
}

void RoutineScheduler::RunDueRoutines() {
    // Routines started meanwhile wait for the next frame: their first wait began in this one.
    auto live = [this](long id) { return routines_.contains(id); };
    gameTimeWaits_.Prune(routines_.size(), live);
    realTimeWaits_.Prune(routines_.size(), live);
    candidates_.swap(polled_);
    polled_.clear();
    askedWhileSkipping_.clear();  // every routine left waiting is placed again
    gameTimeWaits_.TakeDue(Time::GameTime(), live, candidates_);
    realTimeWaits_.TakeDue(Time::RealTime(), live, candidates_);
    std::sort(candidates_.begin(), candidates_.end());  // identifiers follow the starting order
    for (long id : candidates_) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;  // stopped by a routine that ran before it
        Running& r = it->second;
        if (!LiveOwner(r.owner)) {
            Finish(id);
            continue;
        }
        if (r.h.promise().Ready()) Resume(r);
        else Show(r, &TimedRoutine::promise_type::ShowMeanwhile);
        if (r.stopped) Finish(id);
        else Place(id, r);
    }
    candidates_.clear();
}

bool RoutineScheduler::ShowSkippedAnimations() {
    bool shown = false;
    candidates_.assign(polled_.begin(), polled_.end());
    std::sort(candidates_.begin(), candidates_.end());  // in the order they were started
    using Wait = TimedRoutine::promise_type::Wait;
    for (long id : candidates_) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        Running& r = it->second;
        if (!LiveOwner(r.owner) || r.h.promise().wait != Wait::Animate) continue;
        shown = true;
        Show(r, &TimedRoutine::promise_type::ShowFrameBefore);
        if (r.stopped) Finish(id);
    }
    candidates_.clear();
    return shown;
}

bool RoutineScheduler::NothingDue() const {
    if (!NothingDueSinceSkipped()) return false;
    using Wait = TimedRoutine::promise_type::Wait;
    for (long id : polled_) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        const Running& r = it->second;
        // A routine of an owner that is gone is finished by RunDue: that is something to do.
        const auto& promise = r.h.promise();
        if (!LiveOwner(r.owner) || (promise.wait != Wait::Until && promise.wait != Wait::Animate) || promise.Ready())
            return false;
    }
    return true;
}

bool RoutineScheduler::NothingDueSinceSkipped() const {
    if (delayedWaits_.AnyDue(Time::GameTime()) || gameTimeWaits_.AnyDue(Time::GameTime()) ||
        realTimeWaits_.AnyDue(Time::RealTime()))
        return false;
    for (long id : askedWhileSkipping_)
        if (auto it = routines_.find(id); it != routines_.end() && it->second.h.promise().Ready()) return false;
    return true;
}

std::size_t RoutineScheduler::HeldForGoneOwners() const {
    std::size_t n = 0;
    for (auto& [id, r] : routines_) n += !r.stopped && !Object::IsLive(r.owner);
    for (auto& [id, d] : delayed_) n += !Object::IsLive(d.owner);
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& [id, r] : routines_) r.h.destroy();
    routines_.clear();
    routineOwners_.Clear();
    gameTimeWaits_.Clear();
    realTimeWaits_.Clear();
    polled_.clear();
    askedWhileSkipping_.clear();
    delayed_.clear();
    delayedOwners_.Clear();
    delayedWaits_.Clear();
}

}  // namespace dm
