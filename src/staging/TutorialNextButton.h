#pragma once
// What a tutorial's NEXT button calls: the walk moves on a step. A tap pressed and released
// within one frame reaches the button before the step that waits for a press has seen that
// press (the step ends later in the same frame), so when the walk did not move, the button
// tries once more on the next frame: a quick tap moves one topic on, as a slow one does.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "staging/StageManager.h"

namespace dm {

class TutorialNextButton : public NodeBehaviour {
public:
    Handle<StageManager> manager;

    TutorialNextButton() { SetProcessing(Processing::kOff); }
    void Next();
    // Only while a second try waits for its frame.
    void OnUpdate() override;
    static void Describe(TypeBuilder<TutorialNextButton>& t);

private:
    long retryFrame_ = -1;  // the frame of the second try, -1 for none
};

}  // namespace dm
