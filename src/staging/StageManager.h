#pragma once
// Walks the scene's tutorial Stage step by step: plays the current step, advances when a step
// ends by itself or when asked, walks back undoing steps. Steps run as routines on this node.
//
// A new manager stands before group 0, event 0. Passing the last step ends the stage: no
// current stage, position (0, -1), where a later PlayTuto plays nothing.
#include "core/Singleton.h"
#include "staging/Stage.h"

namespace dm {

class StageManager : public Singleton<StageManager> {
public:
    Handle<Stage> _tuto;

    Stage* Tuto() const { return _tuto.Get(); }
    void SetTuto(Stage* stage) { _tuto = Handle<Stage>(stage); }

    // Makes the tutorial the current stage and plays the current step (the position is kept).
    void PlayTuto();
    void TryPlayNextEvent();
    // Undoes the current step and every auto-reversed one before it, then replays the first
    // earlier step that is not auto-reversed.
    void ReverseEvent();
    bool SelectNextEvent();
    bool SelectPreviousEvent();
    // Leaves the tutorial wherever it stands: the running step stops and the stage is over.
    void EndTuto();

    // The walk's position, for scene controls and tests.
    Stage* CurrentStage() const { return _curStage.Get(); }
    int IndexCurGroup() const { return _indexCurGroup; }
    int IndexCurEventInGroup() const { return _indexCurEventInGroup; }

    void OnStart() override;
    static void Describe(TypeBuilder<StageManager>& t);

private:
    void PlayEvent();
    bool IsEventRunning() const;
    // Moves past empty groups and missing steps, so the walk never halts on nothing.
    void SkipToPlayableEvent();
    void EndStage();

    const Stage::Group* CurGroup() const;
    StageEvent* CurStageEvent() const;
    int CurGroupCount() const;
    int CurEventCount() const;

    Handle<Stage> _curStage;
    int _indexCurGroup = 0;
    int _indexCurEventInGroup = 0;
    bool playing_ = false;    // inside PlayEvent, which plays a chain of steps in a loop
    bool nextAsked_ = false;  // the step being played ended and asked for the next one
};

}  // namespace dm
