#pragma once
// On a point: shows the discovery panel the first time, in the whole run, that a point is seen
// discovered, and the capture panel the first time one is seen captured. While a panel is up the
// map takes no clicks; the panel's own controls give them back.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class PointStateMachine;

class PanelTuto2and3 : public NodeBehaviour {
public:
    static inline bool firstTuto2 = false;
    static inline bool firstTuto3 = false;
    Handle<SceneNode> tutoPanel2;
    Handle<SceneNode> tutoPanel3;

    void OnStart() override;
    static void Describe(TypeBuilder<PanelTuto2and3>& t);

private:
    void LaunchTutoOnDiscover(PointStateMachine* point);
};

}  // namespace dm
