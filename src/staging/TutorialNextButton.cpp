/*
 * Advances the tutorial through its StageManager and detects a press that had no effect by
 * comparing the position before and after. Next arms the second try and OnUpdate spends it, with
 * retryFrame_ and the processing mode changed together.
 */
#include "staging/TutorialNextButton.h"

#include "platform/base/Time.h"

namespace dm {

void TutorialNextButton::Describe(TypeBuilder<TutorialNextButton>& t) {
    t.Field("manager", &TutorialNextButton::manager).Operation("Next", &TutorialNextButton::Next);
}

void TutorialNextButton::Next() {
    StageManager* m = manager.Get();
    if (!m) return;
    const Stage* stage = m->CurrentStage();
    const int group = m->IndexCurGroup(), event = m->IndexCurEventInGroup();
    m->TryPlayNextEvent();
    const bool moved = m->CurrentStage() != stage || m->IndexCurGroup() != group || m->IndexCurEventInGroup() != event;
    retryFrame_ = moved ? -1 : Time::FrameCount() + 1;
    SetProcessing(moved ? Processing::kOff : Processing::kEveryFrame);
}

void TutorialNextButton::OnUpdate() {
    // After a fruitless Next on frame 100, retryFrame_ is 101: an update still on frame 100 waits.
    if (retryFrame_ >= 0 && Time::FrameCount() < retryFrame_) return;
    SetProcessing(Processing::kOff);
    if (retryFrame_ < 0) return;
    retryFrame_ = -1;
    if (StageManager* m = manager.Get()) m->TryPlayNextEvent();
}

}  // namespace dm
