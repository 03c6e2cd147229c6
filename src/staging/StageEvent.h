#pragma once
// One step of a tutorial: an authored asset that acts on its group's staged node, as a timed
// routine on the stage manager's node, and then ends, at once or after a wait. Its running
// state lives on the asset, so every use of the same asset shares it.
#include "platform/assets/DataAsset.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"

namespace dm {

class StageEvent : public DataAsset {
public:
    // What a walk back of the tutorial does with this step.
    enum class ReverseType { notReversable = 0, canBeReverse = 1, autoReverse = 2 };

    bool _autoPlayNextStageEvent = false;
    ReverseType _reverseBehaviour = ReverseType::notReversable;

    bool CanBeReverse() const { return _reverseBehaviour != ReverseType::notReversable; }
    bool IsAutoReverse() const { return _reverseBehaviour == ReverseType::autoReverse; }
    bool IsDone() const { return !_currentStageEvent.IsRunning(); }
    const RoutineHandle& CurrentStageEvent() const { return _currentStageEvent; }

    void PlayEvent(SceneNode* objStaged);
    // Stops this step's routine, if it runs (an undone step must not end later and move the
    // tutorial on from wherever it has been walked back to).
    void StopEvent();
    // Undoes the step's effect on `objStaged`.
    virtual void Reverse(SceneNode* objStaged) { (void)objStaged; }

    static void Describe(TypeBuilder<StageEvent>& t);

protected:
    // The body of the step's routine; the staged node is held weakly, since a step may wait.
    virtual TimedRoutine Staging(Handle<SceneNode> objStaged);
    void EndEvent();
    void SetCurrentStageEvent(RoutineHandle handle) { _currentStageEvent = handle; }

private:
    RoutineHandle _currentStageEvent;
};

}  // namespace dm
