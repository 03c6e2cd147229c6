#pragma once
// Runs the timed routines and the delayed calls of every behaviour (engine internal).
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Routine.h"

namespace dm {

class NodeBehaviour;

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(NodeBehaviour& owner, TimedRoutine routine);
    bool IsRunning(long id) const;
    void Stop(long id);
    void StopAllOf(const NodeBehaviour& owner);

    void Invoke(NodeBehaviour& owner, const std::string& op, float delay);
    void CancelInvoke(const NodeBehaviour& owner, const std::string& op);  // empty op: all
    bool IsInvoking(const NodeBehaviour& owner, const std::string& op) const;

    // Frame phase: delayed calls that are due, then routines that are due.
    void RunDue();
    void Clear();

private:
    struct Running {
        long id;
        ObjectId owner;
        TimedRoutine::Handle h;
        bool stopped = false;
        bool resuming = false;
    };
    struct Delayed {
        ObjectId owner;
        std::string op;
        double due;
    };
    void Resume(Running& r);
    void Collect();

    std::vector<std::unique_ptr<Running>> routines_;
    std::vector<Delayed> delayed_;
    long nextId_ = 1;
};

}  // namespace dm
