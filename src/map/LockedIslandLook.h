#pragma once
// Shows on the map, before any tap, that an island cannot be entered yet: while its territory is
// closed its island is drawn darker, its name plate dimmed and a lock shown on the plate. When it
// opens, the island brightens back to its own colours.
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/scene/Routine.h"

namespace dm {

class TerritoryStateMachine;

class LockedIslandLook final : public NodeBehaviour {
public:
    Handle<SceneNode> island;    // its meshes are darkened (the territory's child "Island" if empty)
    Handle<SceneNode> plate;     // its images and texts are dimmed, the lock's excepted
    Handle<SceneNode> lockIcon;  // shown while the territory is closed
    float dim = 0.5f;            // the share of its colours a closed island keeps
    float plateDim = 0.75f;      // and its plate: its name must stay readable
    float brightenFor = 0.6f;    // seconds

    void OnStart() override;
    static void Describe(TypeBuilder<LockedIslandLook>& t);

    bool ShownLocked() const { return darkness_ > 0; }

private:
    void ShowState(TerritoryStateMachine* territory);
    // 1 shows it closed, 0 in its own colours.
    void Darken(float amount);
    bool OnTheLock(const SceneNode* node) const;
    TimedRoutine Brighten();

    // Everything it tints, with its own colour.
    struct Tinted {
        Handle<NodeBehaviour> widget;
        Rgba color;
        float dim;  // the share of its colour it keeps when closed
    };
    std::vector<Tinted> tinted_;
    float darkness_ = 0;
    RoutineHandle brightening_;
};

}  // namespace dm
