/*
 * Keeps a behaviour's own switches and passes on what follows from them: enabling and processing
 * changes go to the World, routines and delayed calls to the RoutineScheduler. Requests that
 * cannot be met are logged and dropped.
 */
#include "platform/scene/NodeBehaviour.h"

#include "platform/base/Log.h"
#include "platform/scene/detail/RoutineScheduler.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/World.h"

namespace dm {

void NodeBehaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Set before the World is told, so IsActiveAndEnabled already gives the new answer during that
    // call.
    enabled_ = enabled;
    World::Get().Touch();
    if (node_ && !IsPendingDestroy()) World::Get().OnBehaviourEnabled(this, enabled);
}

void NodeBehaviour::SetProcessing(Processing processing) {
    if (processing == processing_) return;
    // processing_ still holds the old mode here, so the World can tell what it changes from.
    if (live_) World::Get().OnProcessingChanged(this, processing);
    else processing_ = processing;
}

bool NodeBehaviour::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

int NodeBehaviour::ExecutionOrder() const {
    if (!executionOrder_) executionOrder_ = Type().ExecutionOrder();
    return *executionOrder_;
}

RoutineHandle NodeBehaviour::StartRoutine(TimedRoutine routine) {
    // A behaviour without a node is refused too, and the warning then gives its own name.
    if (!node_ || !node_->ActiveInHierarchy() || IsPendingDestroy()) {
        Log::Warning("Routine not started: node \"" + (node_ ? node_->Name() : Name()) + "\" is inactive");
        return {};
    }
    scheduled_ = true;
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void NodeBehaviour::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = RoutineHandle();
}

void NodeBehaviour::StopAllRoutines() { RoutineScheduler::Get().StopAllOf(*this); }

void NodeBehaviour::Invoke(const std::string& operation, float delay) {
    // Checked now, so a wrong name is reported at the call, not after the delay. Unlike
    // StartRoutine, an inactive node is no obstacle.
    if (!Type().FindOperation(operation)) {
        Log::Error("No operation \"" + operation + "\" on " + ToString() + " to call later");
        return;
    }
    scheduled_ = true;
    RoutineScheduler::Get().Invoke(*this, operation, delay);
}

void NodeBehaviour::CancelInvoke(const std::string& operation) { RoutineScheduler::Get().CancelInvoke(*this, operation); }

bool NodeBehaviour::IsInvoking(const std::string& operation) const {
    return RoutineScheduler::Get().IsInvoking(*this, operation);
}

}  // namespace dm
