#pragma once
// What a tap on a locked island says: a small shake of the island and, for a moment, a line that
// names the islands whose win opens it ("Win Greenhollow to open this island").
#include <string>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace dm {

class TerritoryStateMachine;

class LockedIslandHint final : public NodeBehaviour {
public:
    Handle<SceneNode> line;  // shown while the hint stands
    Handle<Text> text;
    float shownFor = 2.5f;   // seconds
    float shakeFor = 0.4f;   // seconds
    float shakeDegrees = 4;  // the island's turn to each side

    void Show(TerritoryStateMachine* locked);
    // "Win A or B to open this island", from the territories that open it.
    static std::string LineFor(const TerritoryStateMachine& locked);

    static void Describe(TypeBuilder<LockedIslandHint>& t);

private:
    TimedRoutine Hint(Handle<SceneNode> island);

    RoutineHandle _running;
};

}  // namespace dm
