#pragma once
// Runs the timed routines and the delayed calls of every behaviour (engine internal).
//
// What waits for a time sits in a queue ordered by wake time, so a frame costs nothing for
// routines and calls that are not due; routines that wait for the next frame or a condition
// are looked at every frame. Each owner's routines and calls are indexed, so stopping or
// cancelling those of one behaviour (as its destruction does) costs only what it has.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Routine.h"

namespace dm {

class NodeBehaviour;

class RoutineScheduler {
public:
    static RoutineScheduler& Get() {
        static RoutineScheduler s;
        return s;
    }

    RoutineHandle Start(NodeBehaviour& owner, TimedRoutine routine);
    bool IsRunning(long id) const;
    void Stop(long id);
    void StopAllOf(const NodeBehaviour& owner);

    void Invoke(NodeBehaviour& owner, const std::string& op, float delay);
    void CancelInvoke(const NodeBehaviour& owner, const std::string& op);  // empty op: all
    bool IsInvoking(const NodeBehaviour& owner, const std::string& op) const;

    // Frame phase: delayed calls that are due (earliest first), then routines that are due (in
    // the order they were started).
    void RunDue();
    // First on a frame that runs after skipped ones: each animation shows as it stood on the
    // frame before, as it would had that frame run, so what reads what it moves (a hit test, a
    // behaviour's step) reads the same either way. Whether there was one to show.
    bool ShowSkippedAnimations();
    // Whether RunDue would run nothing at this frame's time but animations: no call or timed
    // routine is due, no routine waits for the next frame, every condition waited for is false
    // and no animation's time runs out.
    bool NothingDue() const;
    // The same for a frame after one that was skipped, in which only the clocks moved: what
    // only events make true (UntilEvent) is not asked again, and a waiting routine cannot have
    // lost its owner. Costs nothing for what waits for a time (ordered queues) or an event.
    bool NothingDueSinceSkipped() const;
    void Clear();
    // Routines and delayed calls still held for an owner that is gone: none, as destruction
    // stops and cancels them (checked by the soak run).
    std::size_t HeldForGoneOwners() const;

private:
    // The identifiers each owner has scheduled; an entry leaves in constant time given its slot.
    class OwnerIndex {
    public:
        std::size_t Add(ObjectId owner, long id);
        // Removes the entry at `slot`; returns the identifier moved into that slot (0 if none).
        long Remove(ObjectId owner, std::size_t slot);
        const std::vector<long>* Of(ObjectId owner) const;
        void Clear() { lists_.clear(); }

    private:
        std::unordered_map<ObjectId, std::vector<long>> lists_;
    };
    struct Running {
        ObjectId owner;
        TimedRoutine::Handle h;
        std::size_t ownerSlot = 0;
        bool stopped = false;  // asked to stop while running its step: destroyed once it suspends
        bool resuming = false;
    };
    struct Delayed {
        ObjectId owner;
        std::string op;
        double due;
        std::size_t ownerSlot = 0;
    };
    // Identifiers ordered by wake time, earliest first (then smallest identifier). Entries of
    // routines and calls that are gone stay until they come up or are pruned.
    class WakeQueue {
    public:
        void Push(double at, long id);
        // Moves the identifiers due at `now` for which `live` holds to `out`, in order.
        template <class Live>
        void TakeDue(double now, const Live& live, std::vector<long>& out);
        // Drops the entries that are gone once they outnumber the `liveCount` that are not.
        template <class Live>
        void Prune(std::size_t liveCount, const Live& live);
        // Whether an entry, gone or not, comes up at `now`.
        bool AnyDue(double now) const;
        void Clear() { heap_.clear(); }

    private:
        struct Entry {
            double at;
            long id;
        };
        static bool Later(const Entry& a, const Entry& b) { return a.at != b.at ? a.at > b.at : a.id > b.id; }
        std::vector<Entry> heap_;
    };

    void Resume(Running& r);
    // Runs one of the promise's what-shows steps (ShowMeanwhile, ShowFrameBefore).
    void Show(Running& r, void (TimedRoutine::promise_type::*step)());
    // Files a suspended routine under what it waits for.
    void Place(long id, const Running& r);
    void Finish(long id);
    void RunDueCalls();
    void RunDueRoutines();

    std::unordered_map<long, Running> routines_;
    OwnerIndex routineOwners_;
    WakeQueue gameTimeWaits_;  // routines waiting for game seconds
    WakeQueue realTimeWaits_;  // routines waiting for real seconds
    std::vector<long> polled_;  // routines waiting for the next frame or a condition
    std::vector<long> askedWhileSkipping_;  // those of polled_ that clocks may end (AskedWhileSkipping)
    std::vector<long> candidates_;
    long nextId_ = 1;

    std::unordered_map<long, Delayed> delayed_;
    OwnerIndex delayedOwners_;
    WakeQueue delayedWaits_;
    std::vector<long> dueIds_;
    std::vector<Delayed> dueCalls_;
    long nextCall_ = 1;
};

}  // namespace dm
