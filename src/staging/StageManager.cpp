/*
 * Keeps a position (group, event) in the current stage, moves it forwards or back and plays the
 * step it lands on. A step that ends and wants the next one calls TryPlayNextEvent, which advances
 * by itself or, while PlayEvent is still on the call stack, leaves a flag for its loop. A running
 * step blocks both playing and advancing, so walking back stops it first.
 */
#include "staging/StageManager.h"

#include "fight/FightLinks.h"

namespace dm {

void StageManager::Describe(TypeBuilder<StageManager>& t) {
    t.Field("_tuto", &StageManager::_tuto)
        .Operation("PlayTuto", &StageManager::PlayTuto)
        .Operation("TryPlayNextEvent", &StageManager::TryPlayNextEvent)
        .Operation("ReverseEvent", &StageManager::ReverseEvent)
        .Operation("EndTuto", &StageManager::EndTuto);
}

// A fight reached from the map starts its tutorial only at the enemy's request.
void StageManager::OnStart() {
    if (FightLinks::HasGameManager()) return;
    PlayTuto();
}

void StageManager::PlayTuto() {
    _curStage = _tuto;
    PlayEvent();
}

void StageManager::TryPlayNextEvent() {
    // A step that ends within its first step asks for the next one from inside PlayEvent: the
    // walk goes on in PlayEvent's loop, not one call deeper per step.
    if (playing_) {
        nextAsked_ = true;
        return;
    }
    if (SelectNextEvent()) PlayEvent();
}

void StageManager::PlayEvent() {
    if (playing_) return;
    playing_ = true;
    for (bool play = true; play;) {
        // Cleared before each step, so that a request counts only for the step about to play.
        nextAsked_ = false;
        if (!_curStage.Get() || IsEventRunning()) break;
        SkipToPlayableEvent();
        StageEvent* e = CurStageEvent();
        if (!e) break;
        // CurGroup cannot be null here, since CurStageEvent has just found a step in it.
        e->PlayEvent(CurGroup()->ObjStaged());
        // A step that waits leaves the flag false and the loop ends; its later request finds
        // playing_ false and starts a new loop.
        play = nextAsked_ && SelectNextEvent();
    }
    playing_ = false;
}

bool StageManager::IsEventRunning() const {
    if (!_curStage.Get() || _indexCurEventInGroup < 0) return false;
    StageEvent* e = CurStageEvent();
    return e && !e->IsDone();
}

void StageManager::SkipToPlayableEvent() {
    while (_curStage.Get() && _indexCurEventInGroup >= 0 && !CurStageEvent()) {
        // True at once for a stage without groups, where (0, 0) is already past the end.
        if (_indexCurGroup >= CurGroupCount()) {
            EndStage();
            return;
        }
        SelectNextEvent();
    }
}

bool StageManager::SelectNextEvent() {
    if (!_curStage.Get() || IsEventRunning()) return false;
    ++_indexCurEventInGroup;
    // With groups of 2, 0 and 1 steps, going on from (0, 1) gives (1, 0); that group is empty, so
    // SkipToPlayableEvent moves on to (2, 0).
    if (_indexCurEventInGroup < CurEventCount()) return true;
    ++_indexCurGroup;
    _indexCurEventInGroup = 0;
    if (_indexCurGroup >= CurGroupCount()) EndStage();
    // True even when the stage has just ended: PlayEvent then finds no stage and plays nothing.
    return true;
}

bool StageManager::SelectPreviousEvent() {
    if (!_curStage.Get()) return false;
    if (_indexCurGroup <= 0 && _indexCurEventInGroup <= 0) return false;
    --_indexCurEventInGroup;
    if (_indexCurEventInGroup >= 0) return true;
    // Back into the previous group that has steps.
    do {
        --_indexCurGroup;
    } while (_indexCurGroup >= 0 && CurEventCount() == 0);
    if (_indexCurGroup < 0) {
        // Only empty groups came before, so the position returns to the start and a following
        // PlayEvent skips forward to the first step.
        _indexCurGroup = 0;
        _indexCurEventInGroup = 0;
        return false;
    }
    _indexCurEventInGroup = CurEventCount() - 1;
    return true;
}

void StageManager::ReverseEvent() {
    StageEvent* e = CurStageEvent();
    if (!_curStage.Get() || !e || !e->CanBeReverse()) return;
    for (;;) {
        // Stopping also lets PlayEvent play this same step again below, which it refuses while the
        // step runs.
        e->StopEvent();
        e->Reverse(CurGroup()->ObjStaged());
        // At the first step there is nothing before to go back to: it is played again, so the
        // tutorial never stands on an undone step.
        do {
            if (!SelectPreviousEvent()) {
                PlayEvent();
                return;
            }
            e = CurStageEvent();
        } while (!e);
        // With A not auto-reversed, B auto-reversed and C current, C and B are undone, then A is
        // played again without being undone.
        if (!e->IsAutoReverse()) {
            PlayEvent();
            return;
        }
    }
}

void StageManager::EndTuto() {
    if (StageEvent* e = CurStageEvent()) e->StopEvent();
    EndStage();
}

void StageManager::EndStage() {
    _curStage.Reset();
    _indexCurGroup = 0;
    // From -1, a TryPlayNextEvent that follows a later PlayTuto steps to 0, the first event.
    _indexCurEventInGroup = -1;
}

const Stage::Group* StageManager::CurGroup() const {
    Stage* stage = _curStage.Get();
    if (!stage || _indexCurGroup < 0 || _indexCurGroup >= CurGroupCount()) return nullptr;
    return &stage->Groups()[static_cast<std::size_t>(_indexCurGroup)];
}

StageEvent* StageManager::CurStageEvent() const {
    const Stage::Group* group = CurGroup();
    // Null means either a position outside the stage or an entry with no step; SkipToPlayableEvent
    // passes over both alike.
    if (!group || _indexCurEventInGroup < 0 || _indexCurEventInGroup >= CurEventCount()) return nullptr;
    return group->StageEvents()[static_cast<std::size_t>(_indexCurEventInGroup)];
}

int StageManager::CurGroupCount() const {
    Stage* stage = _curStage.Get();
    return stage ? static_cast<int>(stage->Groups().size()) : 0;
}

int StageManager::CurEventCount() const {
    const Stage::Group* group = CurGroup();
    return group ? static_cast<int>(group->StageEvents().size()) : 0;
}

}  // namespace dm
